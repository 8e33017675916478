/*
 * Runs the preset menu, the file dialogs and the alerts against a real folder on disk, with the
 * fixture itself as the source of preset data. A preset file carries its own relative path as id
 * and loadPreset collects these ids, so a test can tell which file was loaded. Tests usually write
 * files, open the editor and then act through key presses, waiting for modal components to appear
 * and vanish. The folder is shared state and is deleted after each test.
 */
#include "framework/PresetHandler.h"
#include "gui/base/LookAndFeelCommons.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/presets/PresetHandlerGUI.h"
#include "gui/text/GUILabel.h"
#include "platform/SystemFolders.h"
#include "tests/support/GuiTest.h"

using namespace OV;
using namespace TestDesktop;

namespace
{
constexpr auto alertName = "dialogWindow_nopresetfile";

class PresetMenuTest : public GuiTest, public PresetDataSource
{
protected:
    void loadPreset (const juce::XmlElement& preset) override { loaded.add (preset.getStringAttribute ("id")); }
    // A saved preset has no id, so a file that was overwritten can be told from one made by
    // writePresets.
    juce::XmlElement createPreset() override { return juce::XmlElement ("preset"); }

    // The editor closes before its files are deleted. The parent of the folder goes too, so the
    // next test starts without either.
    void TearDown() override
    {
        closeEditor();
        folder.getParentDirectory().deleteRecursively();
    }

    void writePresets (std::initializer_list<const char*> paths)
    {
        for (const juce::String path : paths)
        {
            // Creating the file also makes its missing parent folders, which a path such as
            // B/deep/d.xml needs.
            folder.getChildFile (path).create();
            folder.getChildFile (path).replaceWithText ("<preset id=\"" + path + "\"/>");
        }
    }

    void openEditor()
    {
        open (
            [] (Description& description) {
                description.add (GroupComponentDescriptor { { .name = "button", .layout = fixedLayout ({ 40, 20 }) } });
            });
        handler = std::make_unique<PresetHandler> (this, "Presets", "preset", false, "", "Menu Maker");
        presets = std::make_unique<PresetHandlerGUI> (handler.get(), &editor(),
                                                      editor().getGUIDescription()->lookAndFeel.get());
        window->click ({ 390, 290 });
    }

    // The preset GUI holds a raw pointer to the editor and must go first. TearDown calls this
    // again after tests that closed the editor themselves, so it has to work with presets already
    // empty.
    void closeEditor()
    {
        presets.reset();
        close();
    }

    // Waits for a modal component that is really on screen, or for there to be none at all. The
    // two cases are not exact opposites: a modal component that is not showing yet satisfies
    // neither.
    static bool waitForModal (bool expected)
    {
        return waitUntil (
            [expected]
            {
                const auto* modal = juce::Component::getCurrentlyModalComponent();
                return expected ? modal != nullptr && modal->isShowing() : modal == nullptr;
            });
    }

    // Opens the menu at the button, sends the keys and waits until it has closed. The last key
    // must therefore close the menu, as Return and Escape do. A failed ASSERT leaves this helper
    // only, and the calling test goes on.
    void pressInMenu (std::initializer_list<const char*> keys)
    {
        presets->loadFromPresetList (get ("button").getComponent(), [this] { ++loadsReported; });
        ASSERT_TRUE (waitForModal (true));

        const auto picture = capture (*juce::Component::getCurrentlyModalComponent());
        EXPECT_TRUE (findColour (picture, juce::Colours::white).isEmpty()) << "at the rounded corners";
        savePicture (picture, "preset-menu");

        for (const auto* key : keys)
            pressKey (key);

        ASSERT_TRUE (waitForModal (false));
        // Lets the result of the choice arrive before the caller looks at loaded or loadsReported.
        handlePendingEvents();
    }

    /// Returns what the alert said.
    juce::String dismissAlert (const juce::String& pictureName)
    {
        auto& alert = get<GUIDialogWindow> (alertName);
        // Copied before Escape, which removes the label together with the alert.
        const auto firstLine = get<GUILabel> ("label_sourceSetup_msg").getText().front();
        const auto picture = capture (*alert.getComponent());
        savePicture (capture (*alert.getComponent()->getTopLevelComponent()), pictureName);

        // The text must be wider than 300 pixels and centred to within 3, which shows that it was
        // really laid out in the alert.
        const auto text = findColour (picture, juce::Colours::white, 60);
        EXPECT_GT (text.getWidth(), 300);
        EXPECT_NEAR (text.getCentreX(), picture.getWidth() / 2.0, 3);

        pressKey ("Escape");
        // Only the button is left once the alert and its parts are gone, so a second alert on top
        // would make this time out.
        EXPECT_TRUE (waitUntil ([this] { return editor().getElements().size() == 1; }));
        return firstLine;
    }

    const juce::File folder = getSharedDataFolder().getChildFile ("Menu Maker/Presets");
    // presets uses the raw pointer of handler. Members are destroyed in reverse order, so handler
    // has to be declared first.
    std::unique_ptr<PresetHandler> handler;
    std::unique_ptr<PresetHandlerGUI> presets;
    juce::StringArray loaded;
    int loadsReported = 0;
};
} // namespace

TEST_F (PresetMenuTest, ListsFoldersFirstInNaturalOrder)
{
    writePresets ({ "x10.xml", "x9.xml", "readme.txt", "B/deep/d.xml", "B/b.xml", "a/a.xml" });
    folder.getChildFile ("Empty").createDirectory();
    openEditor();

    // The menu starts with a and B, so two steps down reach B; the first Right enters it at deep,
    // and the second enters deep at d.xml.
    pressInMenu ({ "Down", "Down", "Right", "Right", "Return" });
    pressInMenu ({ "Down", "Right", "Return" });
    // Up from the start wraps to the last entry. That is x10.xml, because natural order puts 9
    // before 10.
    pressInMenu ({ "Up", "Return" });
    pressInMenu ({ "Escape" });

    // With x10.xml disabled, the same Up has to skip it and land on x9.xml.
    presets->isPresetEnabled = [] (const juce::File& file) { return file.getFileName() != "x10.xml"; };
    pressInMenu ({ "Up", "Return" });

    EXPECT_EQ (loaded.joinIntoString (" "), "B/deep/d.xml a/a.xml x10.xml x9.xml");
    // Five menus were opened, but the one left with Escape reports no load.
    EXPECT_EQ (loadsReported, 4);
}

TEST_F (PresetMenuTest, MenuAndQuestionCloseWithTheEditor)
{
    writePresets ({ "only.xml" });

    // The first opener shows the menu, the second the overwrite question, since only.xml exists
    // already. Both look up presets when called, because it is created anew in each round.
    const std::function<void()> openers[] { [this]
                                            { presets->loadFromPresetList (&editor(), [this] { ++loadsReported; }); },
                                            [this] { presets->saveChosenFile (folder.getChildFile ("only")); } };

    for (const auto& openSomething : openers)
    {
        openEditor();
        openSomething();
        ASSERT_TRUE (waitForModal (true));
        closeEditor();
        EXPECT_TRUE (waitForModal (false));
        handlePendingEvents();
    }

    EXPECT_EQ (loadsReported, 0);
    EXPECT_TRUE (loaded.isEmpty());
}

TEST_F (PresetMenuTest, SavingAddsTheExtensionAndStillAsksBeforeOverwriting)
{
    writePresets ({ "Taken.xml" });
    openEditor();

    // The ".1" must not pass for an extension, so this becomes Bus 5.1.xml, while Vocal.xml below
    // keeps its name.
    presets->saveChosenFile (folder.getChildFile ("Bus 5.1"));
    presets->saveChosenFile (folder.getChildFile ("Vocal.xml"));
    EXPECT_TRUE (folder.getChildFile ("Bus 5.1.xml").existsAsFile());
    EXPECT_TRUE (folder.getChildFile ("Vocal.xml").existsAsFile());

    // Refusing has to come first, because after the overwrite the word Taken is no longer in the
    // file and there would be nothing left to protect.
    for (const auto overwrite : { false, true })
    {
        presets->saveChosenFile (folder.getChildFile ("Taken"));
        ASSERT_TRUE (waitForModal (true));
        savePicture (capture (*juce::Component::getCurrentlyModalComponent()), "overwrite-question");
        pressKey (overwrite ? "Return" : "Escape");
        ASSERT_TRUE (waitForModal (false));
        window->settle();
        EXPECT_EQ (folder.getChildFile ("Taken.xml").loadFileAsString().contains ("Taken"), ! overwrite);
    }
}

TEST_F (PresetMenuTest, WhatIsSavedUnderAnyNameIsListed)
{
    // No preset is written beforehand, so the folder has to be made here.
    ASSERT_TRUE (folder.createDirectory());
    openEditor();

    for (const auto* name : { "Drums.Bright", "Loud.XML", "Bus 5.1" })
        presets->saveChosenFile (folder.getChildFile (name));

    juce::StringArray files;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
        files.addIfNotAlreadyThere (file.getFileName());

    // The order in which a directory is searched is not fixed, so the names are sorted before they
    // are compared.
    files.sort (false);
    EXPECT_EQ (files.joinIntoString (", "), "Bus 5.1.xml, Drums.Bright.xml, Loud.XML");

    juce::StringArray chosen;

    // The keys pick the first, the second and the last of the three entries.
    for (const auto& keys : { std::vector { "Down", "Return" }, { "Down", "Down", "Return" }, { "Up", "Return" } })
    {
        presets->loadFromPresetList (get ("button").getComponent());
        ASSERT_TRUE (waitForModal (true));

        for (const auto* key : keys)
            pressKey (key);

        ASSERT_TRUE (waitForModal (false));
        handlePendingEvents();
        chosen.add (handler->getPresetName());
    }

    // Only the final extension is dropped: Drums.Bright.xml gives Drums.Bright, and Loud.XML loses
    // its upper-case one as well.
    EXPECT_EQ (chosen.joinIntoString (", "), "Bus 5.1, Drums.Bright, Loud");
}

TEST_F (PresetMenuTest, TheDialogsSaveLoadAndCloseWithTheEditor)
{
    writePresets ({ "Warm.xml" });
    openEditor();
    presets->useSystemDialogs = false; // They run in another process.

    // Plays the user in JUCE's own file dialog: finds the browser inside it, waits until the
    // directory has been read, enters the name and ends the dialog with 1, the result for
    // acceptance.
    const auto enterName = [] (const char* name)
    {
        ASSERT_TRUE (waitForModal (true));
        auto& dialog = *juce::Component::getCurrentlyModalComponent();
        auto* browser = dynamic_cast<juce::FileBrowserComponent*> (
            dynamic_cast<juce::ResizableWindow&> (dialog).getContentComponent()->getChildComponent (0));

        ASSERT_NE (browser, nullptr);
        ASSERT_TRUE (
            waitUntil ([&] { return ! browser->getDisplayComponent()->directoryContentsList.isStillLoading(); }));
        savePicture (capture (dialog), juce::String ("chooser-") + name);
        browser->setFileName (name);
        dialog.exitModalState (1);
    };

    presets->openSaveDialog();
    enterName ("Bright");
    EXPECT_TRUE (waitUntil ([this] { return folder.getChildFile ("Bright.xml").existsAsFile(); }));

    presets->openLoadDialog();
    enterName ("Warm.xml");
    EXPECT_TRUE (waitUntil ([this] { return loaded.contains ("Warm.xml"); }));

    presets->openSaveDialog();
    ASSERT_TRUE (waitForModal (true));
    closeEditor();
    EXPECT_TRUE (waitForModal (false));
}

TEST_F (PresetMenuTest, AFailedSaveRaisesOneAlert)
{
    writePresets ({ "file.xml" });
    openEditor();

    // The path runs through file.xml, which is a regular file and not a folder, so both saves must
    // fail. They share one alert.
    for (int attempt = 0; attempt < 2; ++attempt)
        presets->saveChosenFile (folder.getChildFile ("file.xml/inside a file.xml"));

    EXPECT_EQ (dismissAlert ("alert-not-written"),
               "Preset file could not be written. Please check if you have sufficient");
}

TEST_F (PresetMenuTest, WithoutAFolderEveryEntryRaisesTheAlert)
{
    openEditor();

    // No presets were written, so the folder is missing for each of the three entries.
    const std::function<void()> entries[] { [this] { presets->loadFromPresetList (nullptr); },
                                            [this] { presets->openLoadDialog(); },
                                            [this] { presets->openSaveDialog(); } };

    for (const auto& enter : entries)
    {
        enter();
        EXPECT_EQ (dismissAlert ("alert-no-folder"),
                   "Preset folder does not exist! Please reinstall the software properly");
    }
}
