/*
 * Tests the slider from the pointer and the keyboard through to the parameter, the host, the undo
 * history and the picture on screen. Most tests describe one slider called knob with
 * describeSlider, open it with openSlider or openKnob, act on the real window and then read a
 * WatchedParameter or the slider itself. Sheets with a known colour per frame let a single pixel
 * tell which frame is shown. SliderPicture repeats its tests for OpenGL and for JUCE painting. The
 * editor must be closed before the parameters and any locals its callbacks refer to are gone.
 */
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIViewport.h"
#include "gui/images/GUIImage.h"
#include "gui/sliders/GSlider.h"
#include "gui/text/GUITextField.h"
#include "tests/gui/WatchedParameter.h"

using namespace OV;
using namespace TestDesktop;
namespace Colours = juce::Colours;

namespace
{
using Area = juce::Rectangle<int>;
using Point = juce::Point<int>;

constexpr int cell = 40;
// The knob is 40 pixels square, the same as a film cell, so its frames appear unscaled.
const Area knobArea { 180, 350, 40, 40 }, textArea { 240, 360, 70, 20 };
// The film has 8 columns of 16 cells, 128 frames in all.
const ImageReference filmStrip { "film", { 8 * cell, 16 * cell }, SliderFilmstrip::forward };
const ImageReference red { "sprites", { 0, 0, cell, cell } }, lime { "sprites", { cell, 0, cell, cell } };

// Gives each of the 128 frames a colour of its own: red encodes the column and green the row.
// Frame 88 is column 5, row 8, hence red 160 and green 128.
juce::Colour colourOfFrame (int frame)
{
    return { (juce::uint8) (frame / 16 * 32), (juce::uint8) (frame % 16 * 16), (juce::uint8) 255 };
}

// Frames run down a column before the next one starts, so frame 16 sits at the top of the second
// column. The 16 passed to setFilmstrip has to match this.
juce::Image makeFilm()
{
    juce::Image film (juce::Image::ARGB, 8 * cell, 16 * cell, true);

    for (int frame = 0; frame < 128; ++frame)
        film.clear ({ frame / 16 * cell, frame % 16 * cell, cell, cell }, colourOfFrame (frame));

    return film;
}

// Part 0 of the layout is the knob and any other part gets the text area. The text is drawn into a
// region of the texts target at twice its size on screen, 140 by 40 for 70 by 20.
SliderDescriptor describeSlider (Configurator<GUISlider> configure,
                                 std::vector<ImageReference> images = { filmStrip },
                                 Area area = knobArea)
{
    return { { .name = "knob",
               .layout = [area] (int part, const LayoutReferences&) { return part == 0 ? area : textArea; },
               .images = std::move (images) },
             /*useJuceSlider*/ false,
             /*withPopup*/ false,
             { "texts", textArea.withZeroOrigin() * 2 },
             std::move (configure) };
}

class Slider : public GuiTest
{
protected:
    // Runs before the members below are destroyed, so the editor is gone while the parameters and
    // the receiver still exist. A test whose callbacks capture its own locals must call close()
    // even earlier.
    ~Slider() override { close(); }

    // Opens an editor of 400 by 400 with the slider in it. If the record names a parent, a dialog
    // of that name and the same size is added and opened, which keeps positions equal in both
    // cases. addMore runs last, so it can change what was added before it.
    GUISlider& openSlider (SliderDescriptor record, std::function<void (Description&)> addMore = {})
    {
        open (
            [=] (Description& gui)
            {
                gui.sizeSpec->sizes = { { 400, 400 } };
                gui.addSheet ("film", makeFilm());
                gui.addSheet ("sprites", GuiFixture::makeSheet ({ Colours::red, Colours::lime }));
                gui.addTarget ("texts");
                gui.add (record);

                if (record.parent.isNotEmpty())
                    gui.add (
                        DialogWindowDescriptor { { .name = record.parent, .layout = fixedLayout ({ 400, 400 }) } });

                juce::NullCheckedInvocation::invoke (addMore, gui);
            });

        if (record.parent.isNotEmpty())
            get<GUIDialogWindow> (record.parent).open (false);

        return get<GUISlider> ("knob");
    }

    /// A film-strip knob on that parameter, whose text shows one decimal and "dB".
    GUISlider& openKnob (const juce::String& parameterId = "gain")
    {
        return openSlider (describeSlider (
            [=] (GUISlider& slider)
            {
                slider.setFilmstrip (0, 128, 16);
                slider.assignToAudioParameter (parameterId);
                slider.decimals = 1;
                slider.unit = "dB";
            }));
    }

    // Clicks into the text field, where the typed text takes the place of the value shown, and
    // ends the entry with the given key. The settle at the end lets the display catch up before it
    // is read.
    void type (const juce::String& text, const char* finalKey = "Return")
    {
        window->click ("knob__textField");
        typeText (text);
        pressKey (finalKey);
        window->settle();
    }

    juce::String shownText() const { return get<GUISlider> ("knob").textField->textEdit.getText(); }

    // The default of -6 dB is (-6 + 24) / 48 = 0.375 as a normalised value.
    WatchedParameter gain { processor, "gain", { .range = { -24.0f, 24.0f }, .plainDefault = -6.0f } };
    // Five steps make six positions, 0 to 5, which are 0.2 apart when normalised.
    WatchedParameter choice { processor, "choice", { .range = { 0.0f, 5.0f }, .numSteps = 5 } };
    WatchedParameter bare { processor, "bare", { .plainDefault = 0.25f, .withUndo = false } };
    Receiver receiver;
};

/// The same pictures are expected of OpenGL, in the editor, and of JUCE, in a dialog.
class SliderPicture : public Slider, public testing::WithParamInterface<const char*>
{
protected:
    GUISlider& show (SliderDescriptor record)
    {
        record.parent = GetParam();
        return openSlider (record);
    }

    // Captures the dialog's content if there is one with the name of the test parameter, otherwise
    // the window. Both are 400 by 400, so the tests use the same coordinates for either.
    juce::Image look()
    {
        window->settle();
        auto* dialog = editor().findElement<GUIDialogWindow> (GetParam());
        return dialog != nullptr ? capture (dialog->content) : window->capture();
    }

    juce::Colour lookAtKnob() { return look().getPixelAt (knobArea.getCentreX(), knobArea.getCentreY()); }
};

INSTANTIATE_TEST_SUITE_P (Paths,
                          SliderPicture,
                          testing::Values ("", "dialog"),
                          [] (const auto& path) { return path.index == 0 ? "OpenGL" : "Painted"; });
} // namespace

TEST (SliderText, NumbersAreRoundedWithoutPaddingOrExponents)
{
    // Covers the cases where plain conversion goes wrong: halves round away from zero, a negative
    // value that rounds to zero loses its sign, and very large or small numbers are written out in
    // full.
    const std::tuple<const char*, int, const char*> cases[] { { "2.346", 2, "2.35" },    { "7.6", 0, "8" },
                                                              { "-0.4", 0, "0" },        { "1.5", 2, "1.5" },
                                                              { "-2.5", 0, "-3" },       { "100", 1, "100" },
                                                              { "2e+06", 0, "2000000" }, { "1e-05", 5, "0.00001" } };

    for (const auto& [number, decimals, expected] : cases)
        EXPECT_EQ (GUISlider::formatValue (number, decimals), expected);

    // A comma may stand for the point, and the digits after it may be missing.
    for (const auto* text : { "-1,5", "12." })
        EXPECT_TRUE (GUISlider::isValidNumber (text)) << text;

    // A sign is accepted only in front, and there may be one separator at most, whether point or
    // comma.
    for (const auto* text : { "", "1-", "1.2.3", "1,2.3", "1e3" })
        EXPECT_FALSE (GUISlider::isValidNumber (text)) << text;
}

TEST_F (Slider, ADragIsOneGestureAndOneUndoStep)
{
    // Normalised 0 is -24 dB, the bottom of the range.
    gain->setValue (0.0f);
    openKnob();

    // 333 pixels are the full travel, so this drag goes from one end to the other.
    window->drag ("knob", { 0, -333 });
    EXPECT_NEAR (gain->getValue(), 1.0f, 1.0e-5f);
    EXPECT_EQ (gain.heardByHost, gain->getValue());
    EXPECT_EQ (shownText(), "24 dB");
    EXPECT_EQ (gain.gesturesBegun, 1);
    EXPECT_EQ (gain.gesturesEnded, 1);
    EXPECT_EQ (gain.undoAll(), 1);
    EXPECT_EQ (gain->getValue(), 0.0f);

    window->settle();
    // Shift cuts the movement to 0.3 of its normal size. It stays held to the end of the scope, so
    // it is still down when Control is added.
    const HeldKey shift ("Shift_L");
    window->drag ("knob", { 0, -333 });
    EXPECT_NEAR (gain->getValue(), 0.3f, 1.0e-5f);

    const HeldKey control ("Control_L");
    window->drag ("knob", { 0, -333 });
    // The two factors multiply: 0.3 * 0.3 = 0.09 is added to the 0.3 already reached.
    EXPECT_NEAR (gain->getValue(), 0.39f, 1.0e-5f);
}

TEST_F (Slider, EachStyleFollowsItsOwnDirection)
{
    // The value is read from the slider itself here, as no parameter is watched.
    auto& slider = openKnob ({});
    const auto pixels = 1.0f / 333.0f;

    // The pointer goes 30 pixels to the right and 60 up.
    const std::pair<int, float> cases[] {
        { SliderStyle::linearHorizontal, -30 * pixels },     { SliderStyle::linearVertical, 60 * pixels },
        { SliderStyle::horizontalDrag, 30 * pixels },        { SliderStyle::horizontalDragReversed, -30 * pixels },
        { SliderStyle::verticalDragReversed, -60 * pixels }, { SliderStyle::twoThumbsVertical, 60 * pixels },
        { SliderStyle::threeThumbsHorizontal, 30 * pixels }
    };

    // From 0.5, 30 pixels make a change of about 0.09 and 60 pixels one of about 0.18. Note that
    // linearHorizontal falls as the pointer goes right, whereas horizontalDrag rises.
    for (const auto& [style, change] : cases)
    {
        slider.setSliderStyle (style);
        slider.setNormalisedValue (0.5f, false, false, 0);
        window->drag ("knob", { 30, -60 });
        EXPECT_NEAR (slider.getNormalisedValue (0), 0.5f + change, 1.0e-5f) << "style " << style;
    }

    // The style left by the last case is a horizontal one, which this sideways drag relies on. 111
    // pixels add a third to 0.9, and the sum of 1.2333 wraps to 0.2333.
    slider.gslider->wrapAround = true;
    slider.setNormalisedValue (0.9f, false, false, 0);
    window->drag ("knob", { 111, 0 });
    EXPECT_NEAR (slider.getNormalisedValue (0), 0.9f + 1.0f / 3.0f - 1.0f, 1.0e-5f);
}

TEST_F (Slider, ARotaryDragCrossesNineOClockSmoothly)
{
    auto& slider = openKnob ({});
    slider.setSliderStyle (SliderStyle::rotary);
    slider.setNormalisedValue (0.5f, false, false, 0);

    // The pointer goes from the lower left to the upper left of the centre, a quarter turn
    // clockwise, which adds 0.25. On the way it passes the left side, where an angle measured from
    // the right jumps by a full turn.
    window->drag (knobArea.getCentre() + Point (-15, 15), { 0, -30 });
    EXPECT_NEAR (slider.getNormalisedValue (0), 0.75f, 1.0e-4f);
}

TEST_F (Slider, OnlyTheThumbUnderThePointerMoves)
{
    auto& slider = openKnob ({});
    auto thumbsGone = false;
    slider.setSliderStyle (SliderStyle::twoThumbsVertical);
    // Splits the knob into two halves of 20 pixels: thumb 0 on the left and thumb 1 on the right.
    slider.gslider->thumbHitTest = [&] (int x, int) { return thumbsGone ? -1 : x / 20; };

    // Ten pixels right of the centre is x = 30, and 30 / 20 gives thumb 1.
    window->drag (knobArea.getCentre() + Point (10, 0), { 0, -111 });
    EXPECT_EQ (slider.getNormalisedValue (0), 0.0f);
    EXPECT_NEAR (slider.getNormalisedValue (1), 1.0f / 3.0f, 1.0e-5f);

    // A hit test in the middle of a drag may find no thumb.
    auto edits = 0;
    slider.hoverValueChanged.connect (&receiver, [&] (int, float) { ++edits; });
    window->moveMouse ("knob");
    pressMouse();
    thumbsGone = true;
    // Asks for a hit test while the button is down, and this time it answers -1. The move that
    // follows must not edit a thumb with that index.
    slider.gslider->hitTest (0, 0);
    window->moveMouse (knobArea.getCentre() - Point (0, 100));
    releaseMouse();
    EXPECT_EQ (edits, 0);

    thumbsGone = false;
    slider.setEnabled (false);
    window->drag ("knob", { 0, -100 });
    EXPECT_EQ (edits, 0);
    // thumbHitTest and the connected callback refer to the locals thumbsGone and edits, so the
    // editor has to close before they go out of scope.
    close();
}

TEST_F (Slider, OnlyTheColourOfTheMaskTakesTheMouse)
{
    auto& slider = openKnob ({});
    // The mask has two cells of 20 pixels, red on the left and lime on the right, so a press at x
    // = 10 is ignored and one at x = 30 is taken.
    slider.gslider->hitMask = GuiFixture::makeSheet ({ Colours::red, Colours::lime }, knobArea.getWidth() / 2);
    slider.gslider->hitColour = Colours::lime;

    window->drag (knobArea.getPosition() + Point (10, 10), { 0, -111 });
    EXPECT_EQ (slider.getNormalisedValue (0), 0.0f);
    window->drag (knobArea.getPosition() + Point (30, 10), { 0, -111 });
    EXPECT_NEAR (slider.getNormalisedValue (0), 1.0f / 3.0f, 1.0e-5f);
}

TEST_F (Slider, SteppedValuesJumpFromPositionToPosition)
{
    openKnob ("choice");

    // An even share of the 333 pixels among six positions is 55.5, which lies between the 50
    // pixels of this drag and the 60 of the next.
    window->drag ("knob", { 0, -50 });
    EXPECT_EQ (choice->getPlainValue(), 0.0f);
    window->drag ("knob", { 0, -60 });
    EXPECT_EQ (choice->getPlainValue(), 1.0f);

    // A wheel step moves by one whole position, so three of them lead from 1 to 4.
    window->turnWheel ("knob", 3);
    EXPECT_EQ (choice->getPlainValue(), 4.0f);
    window->turnWheel ("knob", -1);
    EXPECT_EQ (choice->getPlainValue(), 3.0f);

    // Typed values snap as well: 2.2 becomes 2.
    type ("2.2");
    EXPECT_EQ (choice->getPlainValue(), 2.0f);
}

TEST_F (Slider, WheelStepsAreOneEditUntilThePointerLeavesOrTheSliderGoes)
{
    openKnob();
    const auto start = gain->getValue();

    // Three wheel steps add up to 0.03 each and stay inside one gesture, which is still open
    // afterwards because another step could follow.
    window->turnWheel ("knob", 3);
    EXPECT_GT (gain->getValue(), start + 0.06f);
    EXPECT_LE (gain->getValue(), start + 0.0901f);
    EXPECT_TRUE (gain->isGestureOpen());

    window->moveMouseAway();
    EXPECT_FALSE (gain->isGestureOpen());
    EXPECT_EQ (gain.gesturesBegun, 1);

    // The pointer never leaves this time, so removing the slider has to end the gesture. A gesture
    // left open would keep the host waiting for its end.
    window->turnWheel ("knob", 1);
    editor().removeElement ("knob");
    EXPECT_FALSE (gain->isGestureOpen());
    EXPECT_TRUE (editor().getElements().empty());
    EXPECT_EQ (window->getPixel (knobArea.getCentre()), Colours::black);

    openKnob();
    window->turnWheel ("knob", 1);
    close();
    EXPECT_FALSE (gain->isGestureOpen());
    // One undo step for each way of ending the edit: the pointer left, the slider was removed, the
    // editor closed.
    EXPECT_EQ (gain.undoAll(), 3);
    EXPECT_EQ (gain->getValue(), start);
}

TEST_F (Slider, ADoubleClickOrAnAltClickResets)
{
    gain->setValue (1.0f);
    auto& slider = openKnob();
    window->doubleClick ("knob");
    EXPECT_EQ (gain->getPlainValue(), -6.0f);
    EXPECT_EQ (gain.gesturesBegun, 1);
    EXPECT_EQ (gain.undoAll(), 1);

    // Without a parameter there is no default to return to, so the value comes from resetValue.
    slider.assignToAudioParameter ("");
    slider.resetValue = [] (int) { return 0.7f; };
    window->doubleClick ("knob");
    EXPECT_EQ (slider.getPlainValue (0), 0.7f);

    bare->setValue (1.0f);
    slider.assignToAudioParameter ("bare");
    slider.resetWithAltClick = true;
    // Once Alt-click is chosen for the reset, a double click must leave the value alone.
    window->doubleClick ("knob");
    EXPECT_EQ (bare->getValue(), 1.0f);

    // The window manager keeps a real Alt-click for itself.
    slider.gslider->mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(),
                                 {},
                                 juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier,
                                 0.0f,
                                 0.0f,
                                 0.0f,
                                 0.0f,
                                 0.0f,
                                 slider.gslider.get(),
                                 slider.gslider.get(),
                                 {},
                                 {},
                                 {},
                                 1,
                                 false });
    EXPECT_EQ (bare.heardByHost, 0.25f);
    // No mouseUp was sent, so the reset has to end its gesture by itself.
    EXPECT_FALSE (bare->isGestureOpen());
}

TEST_F (Slider, TypedValuesApplyUnlessTheyAreOutOfRangeOrNoNumbers)
{
    openKnob();

    type ("3,5");
    EXPECT_FLOAT_EQ (gain->getPlainValue(), 3.5f);
    EXPECT_EQ (shownText(), "3.5 dB");

    // In turn: outside -24 to 24, an exponent, a sign without digits, and no number at all. Each
    // must leave the value as it is and bring the old text back.
    for (const auto* refused : { "999", "1e1", "-", "loud" })
    {
        type (refused);
        EXPECT_FLOAT_EQ (gain->getPlainValue(), 3.5f) << refused;
        EXPECT_EQ (shownText(), "3.5 dB") << refused;
    }

    // The unit may be typed along with the number. -24 is the lower end, which the host hears as
    // 0.
    type ("-24 dB");
    EXPECT_EQ (gain.heardByHost, 0.0f);
    // Only the two accepted entries count, so a refused one opens neither a gesture nor an undo
    // step.
    EXPECT_EQ (gain.gesturesEnded, 2);
    EXPECT_EQ (gain.undoAll(), 2);
}

TEST_F (Slider, EscapeKeepsTheUnroundedValue)
{
    // This is 0.56789 * 48 - 24 = 3.2587 dB, shown as 3.3. Reading the text back would give
    // 0.56875 instead, so Escape must not write what is displayed.
    gain->setValue (0.56789f);
    openKnob();

    type ("12", "Escape");
    EXPECT_EQ (gain->getValue(), 0.56789f);
    EXPECT_EQ (shownText(), "3.3 dB");
    EXPECT_EQ (gain.undoAll(), 0);

    type ("12");
    EXPECT_EQ (gain->getPlainValue(), 12.0f);
}

TEST_F (Slider, LiveEntryTidiesAndAppliesEveryKey)
{
    openKnob().liveTextEntry = true;
    window->click ("knob__textField");

    // The misplaced minus, the second point and the letter are dropped, which leaves 12.5. No
    // Return is pressed, so the value must have been applied while typing.
    for (const auto* key : { "1", "-", "2", ".", "5", ".", "x" })
    {
        typeText (key);
        window->settle();
    }

    EXPECT_EQ (shownText(), "12.5");
    EXPECT_FLOAT_EQ (gain->getPlainValue(), 12.5f);
}

TEST_F (Slider, ARefreshOnlyDisplays)
{
    auto& slider = openKnob ("choice");
    auto writes = 0, polled = 0, edits = 0;

    // 0.45 lies between two positions, as 0.45 * 5 = 2.25. The display says 2, but the parameter
    // must not be snapped to 0.4. It is set before the signals are connected, so it does not count
    // as a write.
    choice->setValue (0.45f);
    choice->valueApplied.connect (&receiver, [&] (float, bool) { ++writes; });
    slider.valueChanged.connect (&receiver, [&] (int, float) { ++polled; });
    slider.hoverValueChanged.connect (&receiver, [&] (int, float) { ++edits; });

    window->settle();
    window->settle();
    slider.setEnabled (false, true, 0.5f);
    slider.setVisible (false, 0);

    EXPECT_EQ (shownText(), "2 dB");
    EXPECT_EQ (choice->getValue(), 0.45f);
    EXPECT_EQ (writes, 0);
    // The new value is reported once, although the window settles twice.
    EXPECT_EQ (polled, 1);
    EXPECT_EQ (edits, 0);
}

TEST_F (Slider, AnUnboundSliderFollowsItsGetterThroughItsMappings)
{
    auto milliseconds = 25.0f;

    auto& slider = openSlider (describeSlider (
        [&] (GUISlider& added)
        {
            // The getter delivers plain values, so 25 passes through the first mapping and arrives
            // as 0.25.
            added.setValueGetter ([&] (int) { return milliseconds; });
            added.setPlainToNormalised ([] (int, float plain) { return plain / 100.0f; });
            added.setNormalisedToPlain ([] (int, float value) { return value * 100.0f; });
            // Writes the edit back to the source; otherwise the next poll would fetch the old
            // value from the getter.
            added.hoverValueChanged.connect (&added, [&] (int, float plain) { milliseconds = plain; });
        }));

    EXPECT_EQ (slider.getNormalisedValue (0), 0.25f);

    milliseconds = 50.0f;
    window->settle();
    EXPECT_EQ (shownText(), "50");

    type ("80");
    EXPECT_EQ (milliseconds, 80.0f);
    // The getter reads the local milliseconds, so the editor must not outlive it.
    close();
}

TEST_F (Slider, TheJuceModeDragsTypesAndLimits)
{
    auto record = describeSlider ([] (GUISlider& slider) { slider.assignToAudioParameter ("gain"); });
    record.useJuceSlider = true;
    auto& slider = openSlider (record);
    // In this mode the second component is a plain juce::TextEditor, and the cast throws if it is
    // not.
    auto& text = dynamic_cast<juce::TextEditor&> (*slider.components[1]);

    window->drag ("knob", { 0, -50 });
    EXPECT_GT (gain->getPlainValue(), 0.0f);

    window->click (text);
    typeText ("999");
    pressKey ("Return");
    window->settle();
    // The JUCE slider limits 999 to the top of the range, where the other mode refuses the entry.
    EXPECT_EQ (gain->getPlainValue(), 24.0f);
    EXPECT_EQ (text.getText(), "24");
    EXPECT_EQ (gain.undoAll(), 2);
}

TEST_F (Slider, ThePopUpElementComesWithThePointerAndTimesOut)
{
    // The area is relative to the knob, so the pixel tested is (180 + 10, 350 - 20) = (190, 330),
    // above it.
    const Area popupArea { 0, -30, 20, 20 };
    auto record = describeSlider ([=] (GUISlider& slider)
                                  { slider.popupArea = [=] (const LayoutReferences&) { return popupArea; }; });
    record.withPopup = true;

    auto& slider = openSlider (
        record,
        [] (Description& gui)
        {
            // The popup is an element named after the slider, and others can join it by naming
            // knobpopup as their parent.
            gui.add (ImageDescriptor {
                { .name = "content", .layout = fixedLayout ({ 20, 20 }), .parent = "knobpopup", .images = { lime } } });
        });

    const auto shows = [&] (juce::Colour colour)
    { return waitUntil ([&] { return window->getPixel (popupArea.getCentre() + knobArea.getPosition()) == colour; }); };

    EXPECT_TRUE (shows (Colours::black));

    slider.gslider->popupHoverTimeout = -1;
    window->moveMouse ("knob");
    window->moveMouse (knobArea.getCentre() + Point (1, 0));
    EXPECT_TRUE (shows (Colours::lime));

    // The pointer stays on the knob, so it is the timeout and not a leave that hides the popup.
    slider.gslider->popupHoverTimeout = 20;
    window->moveMouse ("knob");
    EXPECT_TRUE (shows (Colours::black));
}

TEST_F (Slider, TheBubbleFollowsADrag)
{
    auto& slider = openKnob();
    auto& desktop = juce::Desktop::getInstance();
    const auto windows = desktop.getNumComponents();
    slider.gslider->showPopupOnDrag = true;

    window->moveMouse ("knob");
    pressMouse();
    ASSERT_EQ (desktop.getNumComponents(), windows + 1);
    // A new desktop window is added at the end, so its index equals the earlier count.
    const auto bubble = desktop.getComponent (windows)->getScreenBounds();
    EXPECT_LT (bubble.getCentreY(), slider.gslider->getScreenY());
    EXPECT_NEAR (bubble.getCentreX(), slider.gslider->getScreenBounds().getCentreX(), 1);
    releaseMouse();
    EXPECT_EQ (desktop.getNumComponents(), windows);

    juce::StringArray texts;
    slider.gslider->popupTextSink = [&] (const juce::String& text) { texts.add (text); };
    window->drag ("knob", { 0, -333 });
    // The sink hears the starting value first, then each text along the way, and an empty one when
    // the drag is over.
    EXPECT_EQ (texts[0], "-6 dB");
    EXPECT_EQ (texts[texts.size() - 2], "24 dB");
    EXPECT_EQ (texts[texts.size() - 1], "");
}

TEST_F (Slider, ASliderCanDrawItselfIntoATarget)
{
    const auto paint = [] (GUISlider& slider, juce::Image& image, Area area, float scale)
    {
        // The image has a scale of its own, so the width is multiplied by it: at 0.25 the bar is
        // 10 pixels wide on screen, and 20 in a target of twice the size.
        const auto width = (float) knobArea.getWidth() * slider.getNormalisedValue (0) * scale;
        image.clear (area.withWidth (juce::roundToInt (width)), Colours::lime);
    };

    openSlider (describeSlider (
        [=] (GUISlider& slider)
        {
            slider.assignToAudioParameter ("bare");
            slider.drawIntoTarget.connect (&slider, std::bind_front (paint, std::ref (slider)));
        },
        { { "texts", knobArea.withZeroOrigin() * 2 } }));

    EXPECT_EQ (findColour (window->capture(), Colours::lime), knobArea.withWidth (10));

    bare->setValue (0.75f);
    // Asks for the target to be drawn again, so that the picture below shows the new value.
    editor().requestTargetRender();
    EXPECT_EQ (findColour (window->capture(), Colours::lime), knobArea.withWidth (30));
}

TEST_F (Slider, PaintedStripsFollowEachOtherAndMayRunBackward)
{
    // Half of the film, 4 columns of 16, holds 64 frames. The second strip starts where this one
    // ends, at frame 64.
    const Area half { 4 * cell, 16 * cell };
    auto record = describeSlider (
        [] (GUISlider& slider)
        {
            slider.setFilmstrip (0, 64, 16);
            slider.setFilmstrip (1, 64, 16);
        },
        { { "film", half, SliderFilmstrip::forward },
          { "film", half.withX (half.getWidth()), SliderFilmstrip::backward } });
    record.parent = "dialog";
    auto& slider = openSlider (record);

    // The value picks one of 128 frames across both strips. 0.51 * 127 = 64.8 is the first frame
    // of the second strip, which runs backward and therefore begins with 127; the value 1 ends at
    // 64.
    for (const auto& [value, frame] : { std::pair { 0.0f, 0 }, { 0.5f, 63 }, { 0.51f, 127 }, { 1.0f, 64 } })
    {
        slider.setNormalisedValue (value, false, false, 0);
        const auto picture = slider.gslider->createComponentSnapshot (slider.gslider->getLocalBounds());
        EXPECT_EQ (picture.getPixelAt (cell / 2, cell / 2), colourOfFrame (frame)) << value;
    }
}

TEST_P (SliderPicture, AFilmStripShowsTheFrameOfTheValue)
{
    show (describeSlider (
        [] (GUISlider& slider)
        {
            slider.setFilmstrip (0, 128, 16);
            slider.assignToAudioParameter ("gain");
        }));

    // The frame is the value times 127, rounded down: 0.7 * 127 = 88.9 gives 88.
    for (const auto& [value, frame] : { std::pair { 0.0f, 0 }, { 0.5f, 63 }, { 0.7f, 88 }, { 1.0f, 127 } })
    {
        gain->setValue (value);
        const auto picture = look();
        EXPECT_TRUE (findColour (picture, colourOfFrame (frame), 2).contains (knobArea.reduced (2))) << frame;
    }
}

TEST_P (SliderPicture, AFadersCapStaysUnderThePointer)
{
    // The cap is scaled to the width of the track and so is 20 high, which leaves 120 - 20 = 100
    // pixels of travel.
    const Area track { 100, 100, 20, 120 };
    bare->setValue (0.0f);
    auto& slider =
        show (describeSlider ([] (GUISlider& added) { added.assignToAudioParameter ("bare"); }, { red }, track));
    const auto capIsAt = [&] (int y)
    { return findColour (look(), Colours::red, 100) == track.withY (y).withHeight (20); };

    EXPECT_TRUE (capIsAt (200));
    // With a cap, the travel replaces the usual 333 pixels: 50 of 100 are half the range.
    window->drag (*slider.gslider, { 0, -50 });
    EXPECT_NEAR (bare->getValue(), 0.5f, 1.0e-5f);

    bare->setValue (0.75f);
    // Three quarters of the way up leave 25 pixels above the cap, so it sits at 100 + 25.
    EXPECT_TRUE (capIsAt (125));
}

TEST_P (SliderPicture, ARotatingSpriteTurnsClockwise)
{
    auto record = describeSlider (
        [] (GUISlider& slider)
        {
            slider.gslider->filmstrips[0].kind = SliderFilmstrip::alwaysRotating;
            slider.assignToAudioParameter ("bare");
        },
        { { "sprites", { cell / 2, 0, cell, cell } } });
    record.parent = GetParam();
    // Index 1 is the sprites sheet, which openSlider adds after the film. Only that sheet needs
    // rotation.
    openSlider (record, [] (Description& gui) { gui.openGLDescriptors[1]->useRotation = true; });

    // The left half is red, and after a quarter turn the upper one.
    const auto picture = look();
    const auto centre = knobArea.getCentre();
    // These two corners would show the opposite colours without the turn, or with a quarter turn
    // the other way. The value is the default of bare, 0.25.
    EXPECT_EQ (picture.getPixelAt (centre.x + 10, centre.y - 10), Colours::red);
    EXPECT_EQ (picture.getPixelAt (centre.x - 10, centre.y + 10), Colours::lime);
}

TEST_P (SliderPicture, TheEnabledAndTheDisabledLookTakeTurns)
{
    auto& slider = show (describeSlider (
        [] (GUISlider& added)
        {
            added.setSliderStyle (SliderStyle::rotary);
            added.gslider->filmstrips[0].kind = SliderFilmstrip::whileEnabled;
            added.gslider->filmstrips[1].kind = SliderFilmstrip::whileDisabled;
        },
        { lime, red }));

    EXPECT_EQ (lookAtKnob(), Colours::lime);

    slider.setEnabled (false, true, 0.5f);
    // Half opacity over the black background turns red 255 into about 128.
    EXPECT_TRUE (isNear (lookAtKnob(), juce::Colour (128, 0, 0), 2));

    slider.setEnabled (true);
    // Hides and shows the slider again to check that the enabled look returns and not the disabled
    // one.
    slider.setVisible (false, 1);
    slider.setVisible (true, 1);
    EXPECT_EQ (lookAtKnob(), Colours::lime);

    slider.setVisible (false, 0);
    EXPECT_EQ (lookAtKnob(), Colours::black);
    // Hiding the slider has to take its text field along.
    EXPECT_FALSE (slider.textField->isVisible());
}
