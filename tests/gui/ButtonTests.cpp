/*
 * Checks how buttons choose and fade their frames, report presses, edit parameters and draw
 * labels, nine-slices and tick boxes. openButton builds an editor around one descriptor and
 * connects the button's signals to a shared event list, which takeEvents reads and empties. Tests
 * then drive the mouse and compare that list, the watched parameters and the pixel at the button's
 * centre. Each frame has a colour of its own, so the pixel tells which frame is on show.
 */
#include "gui/buttons/ButtonFrames.h"
#include "gui/buttons/GUIButton.h"
#include "gui/buttons/GUITickBoxes.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/text/GUILabel.h"
#include "tests/gui/WatchedParameter.h"

using namespace OV;
using namespace TestDesktop;
namespace Colours = juce::Colours;

namespace
{
using Area = juce::Rectangle<int>;

constexpr int cell = 40;
const Area buttonArea { 100, 100, 20, 20 };
// The index is the frame number, which showsFrame relies on and which makeButtonSheet turns into
// the position from top to bottom.
const std::array frameColours { Colours::red, Colours::lime, Colours::blue, Colours::yellow };
const Area plate { cell, 0, cell, cell };

/// Four frames stacked at the left, and beside them a red plate with a lime centre.
juce::Image makeButtonSheet()
{
    juce::Image sheet (juce::Image::ARGB, 2 * cell, 4 * cell, true);

    // The frames start at y = 0, 40, 80 and 120 in the left column, so the full strip is 40 by
    // 160.
    for (size_t frame = 0; frame < frameColours.size(); ++frame)
        sheet.clear ({ 0, (int) frame * cell, cell, cell }, frameColours[frame]);

    sheet.clear (plate, Colours::red);
    // The lime is painted over the red and leaves a rim of 10 pixels, the same rim that the
    // nine-slice test names with { 10, 10, 20, 20 }.
    sheet.clear (plate.reduced (10), Colours::lime);
    return sheet;
}

ButtonDescriptor describeButton (bool toggles, Configurator<GUIButton> configure = {})
{
    // The 1 marks the region as a strip of frames. With 0 in its place the selection stays at
    // frame 0, as the frame selection test shows.
    return { { .name = "button", .layout = fixedLayout (buttonArea), .images = { { "sheet", { cell, 4 * cell }, 1 } } },
             toggles,
             ButtonFrames::offOverDownOn,
             {},
             {},
             std::move (configure) };
}

class Buttons : public GuiTest
{
protected:
    // The body of this destructor runs before the members below are destroyed, so the editor is
    // closed while the parameters and the receiver still exist. Leaving that to the base class
    // would be too late, since its destructor runs after them.
    ~Buttons() override { close(); }

    GUIButton& openButton (const ButtonDescriptor& record)
    {
        // The record is copied into the closure. A parent name also adds a dialog of that name,
        // which is opened before the button is used.
        open (
            [=] (Description& gui)
            {
                gui.addSheet ("sheet", makeButtonSheet()).useReplacementColour = true;
                gui.addDrawing ("fill", "color = floatV4;").useFloatVec4 = true;
                gui.addTarget ("texts");
                gui.add (record);

                if (record.parent.isNotEmpty())
                    gui.add (
                        DialogWindowDescriptor { { .name = record.parent, .layout = fixedLayout ({ 300, 200 }) } });
            });

        if (record.parent.isNotEmpty())
            get<GUIDialogWindow> (record.parent).open (false);

        auto& button = get<GUIButton> ("button");
        button.mousePressed.connect (&receiver, [this] (const auto&) { events.add ("pressed"); });
        button.clicked.connect (&receiver, [this] (const auto&) { events.add ("clicked"); });
        button.toggleClicked.connect (&receiver, [this] (bool on, const auto&) { events.add (on ? "on" : "off"); });
        button.mouseReleased.connect (&receiver, [this] { events.add ("released"); });
        return button;
    }

    // Exchanging the list for an empty one makes each check see just the events since the previous
    // call.
    juce::String takeEvents() { return std::exchange (events, {}).joinIntoString (" "); }

    /// Waits for the end of the cross-fade.
    bool showsFrame (size_t frame)
    {
        // The comparison is exact, so the blended colours in the middle of a fade do not pass.
        return waitUntil ([&] { return window->getPixel (buttonArea.getCentre()) == frameColours[frame]; }, 5000);
    }

    WatchedParameter bypass { processor, "bypass", { .numSteps = 1 } };
    WatchedParameter bare { processor, "bare", { .numSteps = 1, .withUndo = false } };
    juce::StringArray events;
    Receiver receiver;
};
} // namespace

TEST (ButtonFrameSelection, EveryModeMapsEveryState)
{
    // One digit each for: off, off and over, off and down, off and both, and then the same while on.
    const std::tuple<int, bool, const char*> cases[] { { 1, true, "01222222" }, { 1, false, "01222222" },
                                                       { 2, true, "00112233" }, { 2, false, "00002222" },
                                                       { 3, true, "01123322" }, { 3, false, "01221122" },
                                                       { 0, true, "00001111" }, { 0, false, "00001111" } };

    for (const auto& [mode, toggles, expected] : cases)
    {
        const ButtonFrames strip ({ "sheet", { 80, 240 }, 1 }, mode), single ({ "sheet", { 80, 240 }, 0 }, mode);
        juce::String frames;

        // Bit 4 stands for on, bit 1 for over and bit 2 for down, so the loop runs in the order of
        // the digits. For mode 2 while toggling, bits = 5 is on and over, and the sixth digit of
        // "00112233" gives frame 2.
        for (int bits = 0; bits < 8; ++bits)
        {
            const ButtonFrames::State state { toggles, (bits & 4) != 0, (bits & 1) != 0, (bits & 2) != 0 };
            frames << strip.select (state);
            EXPECT_EQ (single.select (state), 0);
        }

        EXPECT_EQ (frames, expected) << "mode " << mode << (toggles ? ", toggling" : "");
    }
}

TEST_F (Buttons, AToggleShowsItsFourFramesAndEditsItsParameterOnThePress)
{
    openButton (describeButton (true, [] (GUIButton& button) { button.bindToParameter ("bypass"); }));
    EXPECT_TRUE (showsFrame (0));

    // The pointer stays over the button from here on. Hovering, pressing and releasing give the
    // states off and over, on with over and down, and on with over, hence the frames 1, 2 and 3.
    window->moveMouse ("button");
    EXPECT_TRUE (showsFrame (1));

    pressMouse();
    // The parameter has changed before the button is released, and the release adds no second
    // edit, as the single gesture below shows.
    EXPECT_EQ (bypass.heardByHost, 1.0f);
    EXPECT_TRUE (showsFrame (2));

    releaseMouse();
    EXPECT_TRUE (showsFrame (3));
    EXPECT_EQ (takeEvents(), "pressed on released");
    EXPECT_EQ (bypass.gesturesBegun, 1);
    EXPECT_EQ (bypass.gesturesEnded, 1);

    // With the pointer still over the button, undoing would lead to frame 1, so it is moved away
    // before frame 0 is expected. The press has left exactly one step to undo.
    window->moveMouseAway();
    EXPECT_EQ (bypass.undoAll(), 1);
    EXPECT_TRUE (showsFrame (0));

    editor().removeElement ("button");
    EXPECT_EQ (window->getPixel (buttonArea.getCentre()), Colours::black);
}

TEST_F (Buttons, FramesCrossFadeByUpdatesRatherThanByTime)
{
    auto& button = openButton (describeButton (true));
    button.frameFadeMs = 100000;
    button.setToggleState (true);

    // Half the fade of 100000 ms after 3000 updates means about 16.7 ms for each update, or 60
    // updates a second. The loop runs far faster than that, so a fade driven by the clock would
    // hardly have started.
    for (int update = 0; update < 3000; ++update)
        button.update();

    const auto halfway = frameColours[0].interpolatedWith (frameColours[3], 0.5f);
    EXPECT_TRUE (isNear (window->getPixel (buttonArea.getCentre()), halfway));
}

TEST_F (Buttons, APushButtonFlipsItsParameterUnlessItIsDisabledOrInactive)
{
    auto& button = openButton (describeButton (false, [] (GUIButton& added) { added.bindToParameter ("bare"); }));

    // The first click turns the parameter on and the second turns it off again. The button itself
    // does not toggle, so it reports "clicked" instead of "on" or "off".
    for (const auto expected : { 1.0f, 0.0f })
    {
        window->click ("button");
        EXPECT_EQ (bare.heardByHost, expected);
        EXPECT_EQ (takeEvents(), "pressed clicked released");
    }

    {
        // The keys are held for the lifetime of these objects. The block ends before the next
        // clicks so that those are made without modifiers.
        const HeldKey control ("Control_L"), alt ("Alt_L");
        window->click ("button");
        EXPECT_EQ (takeEvents(), "") << "left to the host";
    }

    button.setEnabled (false);
    window->click ("button");
    EXPECT_EQ (takeEvents(), "");

    button.setEnabled (true);
    // An inactive button still reports the press and release but no click. It shows the off frame
    // even though the pointer is over it, and the gesture count stays at the 2 from the first
    // clicks.
    button.active = false;
    window->click ("button");
    EXPECT_EQ (takeEvents(), "pressed released");
    EXPECT_TRUE (showsFrame (0));
    EXPECT_EQ (bare.gesturesBegun, 2);

    button.active = true;
    // The click now arrives with the release instead of the press, but still ahead of "released".
    button.clickOnMouseUp();
    pressMouse();
    EXPECT_EQ (takeEvents(), "pressed");
    releaseMouse();
    EXPECT_EQ (takeEvents(), "clicked released");
}

TEST_F (Buttons, AClickMayDisableOrRemoveItsButton)
{
    auto& button = openButton (describeButton (false));
    // The button is disabled in the middle of its own click. Enabling it again with the pointer
    // away must show frame 0, so no hover or press may be left over from before.
    button.clicked.connect (&receiver, [&] (const auto&) { button.setEnabled (false); });
    window->click ("button");
    window->moveMouseAway();
    button.setEnabled (true);
    EXPECT_TRUE (showsFrame (0));

    // The handler removes the button while the button is still handling the press. The button no
    // longer exists afterwards, so the result is read from the window's pixels.
    openButton (describeButton (true))
        .toggleClicked.connect (&receiver, [this] (bool, const auto&) { editor().removeElement ("button"); });
    window->click ("button");
    EXPECT_EQ (window->getPixel (buttonArea.getCentre()), Colours::black);
}

TEST_F (Buttons, NineSlicesKeepTheRimAndFollowTintAlphaAndFades)
{
    const Area bounds { 50, 50, 200, 100 };
    auto record = describeButton (false, [] (GUIButton& button) { button.setNineSliceCentre ({ 10, 10, 20, 20 }); });
    record.images = { { "sheet", plate } };
    record.layout = fixedLayout (bounds);
    auto& button = openButton (record);

    // Ending with scale 1 matters, because the checks after the loop use unscaled bounds.
    for (const auto scale : { 2, 1 })
    {
        window->setScale ((float) scale);
        const auto picture = window->capture();
        EXPECT_EQ (findColour (picture, Colours::red, 100), bounds * scale);
        // The rim of 10 sheet pixels is drawn 5 units wide whatever the button's size. The lime
        // area is thus { 55, 55, 190, 90 }, and twice that at scale 2.
        EXPECT_EQ (findColour (picture, Colours::lime, 100), bounds.reduced (5) * scale);
    }

    button.setColour (GUIButton::replacementColour, Colours::blue);
    EXPECT_EQ (findColour (window->capture(), Colours::blue, 100), bounds);

    button.setAlpha (0.5f);
    // Half of blue over the black background gives 128.
    EXPECT_TRUE (isNear (window->getPixel (bounds.getCentre()), juce::Colour (0, 0, 128), 2));

    button.setVisible (false, 30);
    EXPECT_TRUE (waitUntil ([&] { return ! button.isVisible(); }));
    EXPECT_EQ (window->getPixel (bounds.getCentre()), Colours::black);
}

TEST_F (Buttons, TheLabelAndTheBackgroundTakeTheColoursOfTheState)
{
    const Area bounds { 50, 50, 120, 40 };

    const auto configure = [] (GUIButton& button)
    {
        button.setLabelLines ({ "Link" }, /*relayout*/ true);
        button.setFont (juce::FontOptions().withPointHeight (24.0f));
        button.setColour (GUIButton::backgroundOffColour, Colours::blue);
        button.setColour (GUIButton::backgroundOnColour, Colours::red);
        button.setColour (GUIButton::labelTextOffColour, Colours::white);
        button.setColour (GUIButton::labelTextOnColour, Colours::yellow);
        button.backgroundDrawingName = "fill";
    };

    for (const juce::String parent : { "", "dialog" })
    {
        SCOPED_TRACE (parent);
        openButton ({ { .name = "button", .layout = fixedLayout (bounds), .parent = parent },
                      /*toggles*/ true,
                      /*frameMode*/ 0,
                      { "texts", { 160, 60 } },
                      {},
                      configure });

        // The first pass sees the button off, and the click at its end turns it on for the second.
        // Moving the pointer away keeps hovering out of the picture.
        for (const auto& [fill, text] :
             { std::pair { Colours::blue, Colours::white }, { Colours::red, Colours::yellow } })
        {
            window->settle();
            const auto picture = parent.isEmpty() ? window->capture() : capture (get<GUIDialogWindow> (parent).content);
            const auto letters = findColour (picture, text, 40);
            savePicture (picture, "button-label-" + parent + text.toString());

            // Leaving out a margin of 2 allows for soft edges. The same bounds serve both parents
            // because the dialog is captured by its content, where its children's coordinates
            // start.
            EXPECT_TRUE (findColour (picture, fill, 60).contains (bounds.reduced (2)));
            EXPECT_LT (letters.getCentre().getDistanceFrom (bounds.getCentre()), 4);
            window->click ("button");
            window->moveMouseAway();
        }
    }
}

TEST_F (Buttons, InADialogJucePaintsTheFrames)
{
    auto record = describeButton (true);
    record.parent = "dialog";
    // In this mode hovering changes nothing. Pressing gives on and down, frame 3, and releasing
    // gives on, frame 2.
    record.frameMode = ButtonFrames::offDownOnDown;
    auto& button = openButton (record);

    const auto shown = [&]
    {
        window->settle();
        return capture (*button.getComponent()).getPixelAt (10, 10);
    };

    EXPECT_EQ (shown(), frameColours[0]);
    window->moveMouse ("button");
    pressMouse();
    EXPECT_EQ (shown(), frameColours[3]);
    releaseMouse();
    EXPECT_EQ (shown(), frameColours[2]);
}

TEST_F (Buttons, AtMostOneTickBoxIsLit)
{
    // The boxes are 30 apart, so box 2 lies at { 160, 100, 20, 20 }. The clicks and expectations
    // use the same function and cannot drift from the layout.
    const auto place = [] (int index, const LayoutReferences&) { return buttonArea.translated (30 * index, 0); };
    const auto report = [this] (int index) { events.add (juce::String (index)); };
    open (
        [=] (Description& gui) {
            gui.add (TickBoxesDescriptor { { .name = "boxes", .layout = place }, 3, {}, report });
        });

    auto& boxes = get<GUITickBoxes> ("boxes");
    const auto click = [&] (int index) { window->click (place (index, {}).getCentre()); };

    const auto findLitBox = [&]
    {
        window->moveMouseAway();
        // The centre is that of a rectangle around all lit pixels, so a second lit box would shift
        // it. Boxes 1 and 2 together would give 155 instead of 170.
        return findColour (window->capture(), juce::Colour (0xff66ccff), 30).getCentreX();
    };

    click (1);
    click (2);
    EXPECT_NEAR (findLitBox(), place (2, {}).getCentreX(), 1);
    // Clicking the lit box puts it out and reports -1. Going from box 1 to box 2 reported just the
    // new index.
    click (2);
    EXPECT_EQ (takeEvents(), "1 2 -1");

    // Selecting from code sends no report, and the click on the disabled box neither reports nor
    // moves the light.
    boxes.selectTickBox (0);
    boxes.setTickBoxEnabled (1, false);
    click (1);
    EXPECT_NEAR (findLitBox(), place (0, {}).getCentreX(), 1);
    EXPECT_EQ (takeEvents(), "");
}
