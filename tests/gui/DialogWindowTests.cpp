/*
 * Checks dialog windows through captured pictures, simulated mouse and key input, and the signals
 * that a dialog emits. The fixture adds a dialog to the editor, children name it or a group inside
 * it as their parent, and open() then gives it a window on the desktop. Closing is not finished
 * when closeWindow() returns: the element leaves the editor later, so the tests wait for that
 * before they go on. Receivers and counters are locals that the connected lambdas capture by
 * reference, so they have to outlive the events that reach them.
 */
#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIDialogWindow.h"
#include "tests/gui/BasicWidgetTest.h"

namespace
{
using namespace OV;
using namespace OV::BasicWidgets;
using namespace TestDesktop;

class DialogWindows : public BasicWidgetTest
{
protected:
    GUIDialogWindow& addDialog (const juce::String& name = "dialog")
    {
        return *editor().addAndInit (DialogWindowDescriptor {
            { .name = name, .layout = fixedLayout ({ 240, 120 }) }, juce::Colour (0xff202428), "Title" });
    }

    // Gives the dialog the keyboard focus by a click on its content, since the key presses that
    // follow depend on it. ASSERT_TRUE returns only from this helper, so a dialog without focus is
    // reported here while the calling test runs on.
    void openAndFocus (GUIDialogWindow& dialog, bool modal)
    {
        dialog.open (modal);
        capture (dialog.content);
        window->click (dialog.content);
        ASSERT_TRUE (waitUntil ([&] { return dialog.getWindow()->getPeer()->isFocused(); }));
    }
};

TEST_F (DialogWindows, ADialogIsPaintedByJuceAtTheEditorsScale)
{
    for (const auto scale : { 1, 2 })
    {
        open (addLayers, (float) scale);
        auto& dialog = addDialog();
        editor().addAndInit (group ("panel", { 240, 120 }, "dialog"));
        editor().addAndInit (image ("picture", { 10, 10, 20, 20 }, redSprite, "panel"));
        editor().addAndInit (label ("label", { 40, 10, 190, 20 }, { "Sharp text in a dialog" }, "panel"));
        dialog.open (false);
        editor().resized();

        // Children of a dialog are painted by JUCE, even those nested in a group.
        EXPECT_FALSE (get ("label").usesOpenGL || get ("picture").usesOpenGL);
        EXPECT_EQ (dialog.content.getY(), dialog.getWindow()->getContentComponentBorder().getTop());

        const auto picture = capture (dialog.content);
        EXPECT_EQ (picture.getBounds(), Rect (240, 120) * scale);
        // Places count from the corner of the content, because the panel starts there: (10, 10,
        // 20, 20) becomes (20, 20, 40, 40) at scale 2.
        EXPECT_EQ (findColour (picture, Colours::red, 100), Rect (10, 10, 20, 20) * scale);
        EXPECT_GT (findColour (picture, Colours::white, textTolerance).getWidth(), 90 * scale);
        waitUntilPlaced (*dialog.getWindow());
        EXPECT_LT (dialog.getWindow()->getPeer()->getBounds().getCentre().getDistanceFrom (window->toScreen (editor())),
                   4);

        // The text is held as an image of the physical size, 380 by 40 pixels at scale 2. An image
        // of 190 by 20 stretched to fit could pass the width check above and still look blurred.
        const auto* text = dynamic_cast<juce::ImageComponent*> (get<GUILabel> ("label").myLabel.getChildComponent (0));
        EXPECT_EQ (text->getImage().getBounds(), Rect (190, 20) * scale);
        savePicture (capture (*dialog.getWindow()), "dialog-" + juce::String (scale));
    }
}

TEST_F (DialogWindows, ADialogClosesOnceWithItsChildren)
{
    open (addLayers);
    Receiver receiver;
    int closed = 0;

    const std::function<void (GUIDialogWindow&)> ways[] { [] (auto&) { pressKey ("Escape"); },
                                                          [this] (auto& dialog)
                                                          { window->click (*dialog.getWindow()->getCloseButton()); },
                                                          [] (auto& dialog)
                                                          {
                                                              // With the flag off, Escape is still expected to end
                                                              // in exactly one close.
                                                              dialog.escapeKeyCloses = false;
                                                              pressKey ("Escape");
                                                          },
                                                          [] (auto& dialog)
                                                          {
                                                              dialog.keyCallback = [&dialog] (const juce::KeyPress& key,
                                                                                              juce::Component*)
                                                              {
                                                                  // Two requests within one key press must still give
                                                                  // a single onClosed.
                                                                  dialog.closeWindow();
                                                                  dialog.closeWindow();
                                                                  return key == juce::KeyPress::returnKey;
                                                              };
                                                              pressKey ("Return");
                                                          } };

    for (const auto& closeIt : ways)
    {
        auto& dialog = addDialog();
        editor().addAndInit (label ("label", { 100, 20 }, { "Text" }, "dialog"));
        dialog.onClosed.connect (&receiver, [&] { ++closed; });
        openAndFocus (dialog, true);

        closeIt (dialog);
        // An empty list means that the label went along with its dialog. The removal comes later
        // than the key or click, hence the wait, and the next round can then use both names again.
        EXPECT_TRUE (waitUntil ([this] { return editor().getElements().empty(); }, 3000)) << closed;
    }

    EXPECT_EQ (closed, 4);

    // The editor goes while the removal is still on its way.
    auto& last = addDialog();
    last.onClosed.connect (&receiver, [&] { ++closed; });
    last.open (true);
    last.closeWindow();
    // No events are handled between closeWindow() and close(), so the pending removal finds its
    // editor gone. It must then neither emit onClosed, which keeps the count at 4, nor leave a
    // modal component behind.
    close();
    handlePendingEvents();
    EXPECT_EQ (closed, 4);
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

TEST_F (DialogWindows, APressThatClosesADialogLeavesTheNextClickWhole)
{
    const auto button = [] (const juce::String& name, const juce::String& parent) {
        return ButtonDescriptor { { .name = name, .layout = fixedLayout ({ 20, 20, 40, 20 }), .parent = parent } };
    };

    // Away from the editor, so that the release goes to no window of ours once the press has closed the dialog.
    const auto openAway = [this] (GUIDialogWindow& dialog)
    {
        dialog.open (false);
        dialog.getWindow()->setTopLeftPosition (window->toScreen (editor()) + juce::Point (800, 0));
        capture (dialog.content);
    };

    // The next click lands in the editor after a movement, or without one where the press was, in a dialog that
    // has opened there.
    for (const auto moving : { true, false })
    {
        open (addLayers);
        auto& first = addDialog ("first");
        editor().addAndInit (button ("answer", "first"));
        editor().addAndInit (button ("next", {}));

        Receiver receiver;
        int clicks = 0;
        get<GUIButton> ("answer").clicked.connect (&receiver, [&] (const auto&) { first.closeWindow(); });
        get<GUIButton> ("next").clicked.connect (&receiver, [&] (const auto&) { ++clicks; });

        openAway (first);
        // Read before the press, because the button goes with its dialog.
        const auto pressed = window->toScreen ("answer");
        moveMouse (pressed);
        pressMouse();
        // The button has to act on the press itself: the dialog must vanish while the mouse is
        // still down.
        ASSERT_TRUE (waitUntil ([this] { return editor().findElement ("first") == nullptr; }));
        releaseMouse();

        if (moving)
        {
            window->click ("next");
        }
        else
        {
            auto& second = addDialog ("second");
            editor().addAndInit (button ("again", "second"));
            get<GUIButton> ("again").clicked.connect (&receiver, [&] (const auto&) { ++clicks; });
            openAway (second);
            // Both dialogs have the same size, offset and button layout, so a click without any
            // movement hits "again". If the points differed, the case of an unmoved mouse would
            // not be tested.
            ASSERT_EQ (window->toScreen ("again"), pressed);
            click();
        }

        // Only one of the counting buttons is clicked in each round, so a click lost to the
        // earlier press would give 0.
        EXPECT_EQ (clicks, 1) << (moving ? "after a movement" : "without one");
    }
}

TEST_F (DialogWindows, ResizingADialogLaysItsChildrenOutAgain)
{
    open ({});
    auto& dialog = addDialog();
    editor().addAndInit (
        GroupComponentDescriptor { { .name = "fill",
                                     .layout = [&] (int, auto&) { return dialog.content.getLocalBounds(); },
                                     .parent = "dialog" } });
    dialog.open (false);

    Receiver receiver;
    int resizes = 0;
    // Connected after open(), so that a resize during the opening is not counted.
    dialog.onResized.connect (&receiver, [&] { ++resizes; });

    auto* opened = dialog.getWindow();
    // Opening an open dialog keeps its window, and the modal flag of this second call has no
    // effect.
    dialog.open (true);
    EXPECT_EQ (dialog.getWindow(), opened);
    EXPECT_FALSE (opened->isCurrentlyModal());

    opened->setTopLeftPosition (700, 500);
    // Moving is no resize. A new content size is signalled once, and "fill" takes its bounds from
    // the content again.
    EXPECT_EQ (resizes, 0);
    opened->setContentComponentSize (300, 200);
    EXPECT_EQ (resizes, 1);
    EXPECT_EQ (get ("fill").getBounds(), Rect (300, 200));
}
} // namespace
