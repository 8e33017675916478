/*
 * Checks the help pages and the About window by driving an editor window with clicks, the wheel
 * and keys. Pages are recognised by comparing captures of the screen with the pictures built into
 * the program. Whether help opens with the editor depends on the settings file, so the fixture can
 * delete that file to imitate a first start. Help keeps returning with new editors until its close
 * button is used.
 */
#include "BinaryData.h"
#include "dialogs/QPDialogs.h"
#include "gui/containers/GUIDialogWindow.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
/// How far the screen is from a picture of the same or twice the size: the mean difference in red, from 0 to 255, at a
/// grid of points above the pages' buttons.
double measureDifference (const juce::Image& screen, const juce::Image& picture)
{
    constexpr int step = 7;
    // 1 or 2, by integer division. A screen wider than the picture would give 0 and leave no
    // pixels to average.
    const auto factor = picture.getWidth() / screen.getWidth();
    juce::StatisticsAccumulator<double> differences;

    for (int y = 0; y < screen.getHeight() * 9 / 10; y += step)
    {
        for (int x = 0; x < screen.getWidth(); x += step)
        {
            double sum = 0.0;

            // Averages the square of picture pixels under one screen pixel. For a factor of 2, i =
            // 0 to 3 visits the offsets (0, 0), (1, 0), (0, 1) and (1, 1).
            for (int i = 0; i < factor * factor; ++i)
                sum += picture.getPixelAt (x * factor + i % factor, y * factor + i / factor).getRed();

            differences.addValue (std::abs (screen.getPixelAt (x, y).getRed() - sum / (factor * factor)));
        }
    }

    return differences.getAverage();
}

/// The picture of a page, at twice the editor's size.
juce::Image loadPagePicture (int page)
{
    const auto name = "pg" + juce::String (page) + "_jpg";
    int size = 0;
    const auto* data = BinaryData::getNamedResource (name.toRawUTF8(), size);
    return juce::ImageCache::getFromMemory (data, size);
}

/// Whether a part of a page, in the editor's pixels, shows nothing but the darkened editor: no lit panel, no card, no
/// text and no line. Darkened, no channel comes above 41; a card's red is 56.
bool isDarkened (const juce::Image& picture, juce::Rectangle<int> area)
{
    // Lies between the two values above, 41 and 56, with room on both sides.
    constexpr int brightestDarkened = 48;
    // The picture has twice the editor's size, so position and extent both double.
    const auto pixels = area * 2;

    for (int y = pixels.getY(); y < pixels.getBottom(); ++y)
        for (int x = pixels.getX(); x < pixels.getRight(); ++x)
            if (const auto pixel = picture.getPixelAt (x, y);
                std::max ({ pixel.getRed(), pixel.getGreen(), pixel.getBlue() }) > brightestDarkened)
                return false;

    return true;
}

struct Help : testing::Test, EditorRig
{
    void startForTheFirstTime()
    {
        // The file must be gone before the new editor opens. `deleteFile` also succeeds when there
        // is none.
        closeEditor();
        ASSERT_TRUE (settingsFile.deleteFile());
        openEditor();
    }

    bool showsHelp() const { return editor().findElement ("viewport_srcOver") != nullptr; }
    bool showsAbout() const { return editor().findElement ("viewport_about") != nullptr; }

    void expectPageOnScreen (int page)
    {
        const auto picture = loadPagePicture (page);
        const auto screen = window->capture();

        // Comes before the comparison, because a picture that failed to load would give it a
        // factor of 0.
        ASSERT_EQ (picture.getBounds(), juce::Rectangle (2000, 1120));
        EXPECT_LT (measureDifference (screen, picture), 0.5) << page;
        TestDesktop::savePicture (screen, "help-" + juce::String (page) + "-" + juce::String (screen.getWidth()));
    }

    void closeHelp()
    {
        window->click ("button_overClose");
        EXPECT_TRUE (TestDesktop::waitUntil ([this] { return ! showsHelp(); }));
    }

    void openAbout (const char* button = "button_logo")
    {
        window->click (button);
        ASSERT_TRUE (showsAbout());
        window->settle();
    }

    /// Whether the wheel reaches a fader at the editor's edge.
    bool editorTakesTheMouse()
    {
        // Has a side effect: when the wheel does get through, the input gain stays changed.
        const auto before = get (QPParam::ingain);
        window->turnWheel ("slider_ingain", 1);
        return ! juce::exactlyEqual (get (QPParam::ingain), before);
    }

    const juce::File settingsFile = QPOverlays::getSettingsOptions().getDefaultFile();
};
} // namespace

TEST_F (Help, CoversTheEditorAtTheFirstStartAndHasSixPages)
{
    startForTheFirstTime();
    EXPECT_FALSE (editorTakesTheMouse());

    window->click ("button_overBack");
    expectPageOnScreen (1);

    // The second 6 shows that the forward button stays on the last page, as the back button stayed
    // on the first.
    for (const auto page : { 2, 3, 4, 5, 6, 6 })
    {
        window->click ("button_overFwd");
        expectPageOnScreen (page);
    }

    window->click ("button_overBack");
    expectPageOnScreen (5);

    window->setScale (2.0f);
    expectPageOnScreen (5);
    window->click ("button_overFwd");
    expectPageOnScreen (6);
}

TEST_F (Help, ThePageButtonsCoverNothingThatAPageShows)
{
    startForTheFirstTime();

    for (int page = 1; page <= QPOverlays::numPages; ++page)
    {
        const auto picture = loadPagePicture (page);

        for (const auto* name : { "button_overBack", "button_overFwd", "button_overClose" })
            EXPECT_TRUE (isDarkened (picture, areaOf (name).expanded (4))) << name << " on page " << page;

        // Moves on so that the buttons are measured on the page whose picture is loaded next. On
        // the last page it has no effect.
        window->click ("button_overFwd");
    }
}

TEST_F (Help, ReturnsUntilItsCloseButtonIsUsed)
{
    // Taken before help is shown, to prove later that closing it leaves nothing on the screen.
    const auto bareEditor = window->capture();

    startForTheFirstTime();
    // Leaves page 1, then opens a new editor without closing help: help must return, and at page
    // 1.
    window->click ("button_overFwd");
    openEditor();
    expectPageOnScreen (1);

    closeHelp();
    EXPECT_LT (measureDifference (window->capture(), bareEditor), 0.5);
    EXPECT_TRUE (editorTakesTheMouse());

    openEditor();
    EXPECT_FALSE (showsHelp());
    EXPECT_EQ (settingsFile.getRelativePathFrom (juce::File ("~")), "Orvane Audio/Brontel.globalsettings");
    EXPECT_TRUE (settingsFile.loadFileAsString().contains (R"(<VALUE name="Overlays" val="0"/>)"));

    closeEditor();
    // Cut off in the middle of a tag, the file cannot be parsed, and help must appear as at a
    // first start.
    ASSERT_TRUE (settingsFile.replaceWithText ("<PROPER"));
    openEditor();
    EXPECT_TRUE (showsHelp());
}

TEST_F (Help, AboutBringsItBackOnThePageWhereItWasClosed)
{
    startForTheFirstTime();
    window->click ("button_overFwd");
    closeHelp();

    openAbout();
    window->click ("button_quicktut");
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return ! showsAbout(); }));
    expectPageOnScreen (2);

    window->click ("button_overFwd");
    expectPageOnScreen (3);

    // Help called up from About was not closed this time, so it must come back with the next
    // editor.
    openEditor();
    EXPECT_TRUE (showsHelp());
}

TEST_F (Help, AboutIsModalUntilEscapeOrTheEditorsEnd)
{
    openAbout ("button_aboutWindow2");
    TestDesktop::savePicture (TestDesktop::capture (*window->get<OV::GUIDialogWindow> ("viewport_about").getWindow()),
                              "about");
    EXPECT_EQ (textOf ("label_about11"), "Orvane Audio");
    EXPECT_TRUE (textOf ("label_about_version").startsWith ("Version:  1.0.5a"));
    EXPECT_FALSE (editorTakesTheMouse());

    TestDesktop::pressKey ("Escape");
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return ! showsAbout(); }));
    EXPECT_TRUE (editorTakesTheMouse());

    // Now the editor goes while the window is open. Once the pending events have been handled, no
    // component and no modal state may remain.
    openAbout();
    closeEditor();
    TestDesktop::handlePendingEvents();
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}
