/*
 * Drives a text field and the hint bubbles of several controls through an editor window with
 * simulated keys and mouse, and judges the outcome by committed strings, by the editor's elements
 * and by colours found in captures. The open functions of the fixtures build the editor from a
 * description, and a reference to a widget holds for that opening only. Layouts are in logical
 * pixels but captures in physical ones, so places are multiplied or divided by the scale before
 * they are compared. Focus loss and bubbles arrive through later messages, which is why many
 * checks wait first.
 */
#include "gui/base/LookAndFeelCommons.h"
#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/lists/GUIComboBox.h"
#include "gui/sliders/GUISlider.h"
#include "gui/text/GUITextField.h"
#include "gui/text/Hint.h"
#include "tests/support/GuiTest.h"

using namespace OV;
using namespace TestDesktop;

namespace
{
const juce::Rectangle<int> fieldBounds (20, 40, 160, 24);
const juce::Colour textColour (LookAndFeelCommons::defaultTextColour);

// The image area is twice the field's size, here 320 by 48. The closing 10 limits the length of
// the text: twelve typed letters are committed as ten.
TextFieldDescriptor describeField (const juce::String& parent = {}, const juce::String& target = "text")
{
    return { { .name = "field",
               .layout = fixedLayout (fieldBounds),
               .parent = parent,
               .images = { { target, fieldBounds.withZeroOrigin() * 2 } } },
             10 };
}

// Collects what the field reports: onCommit fills commits, editingFinished raises editsFinished,
// and source plays the outside world that sends text in. Neither record is cleared when the field
// is opened again.
class TextFieldTest : public GuiTest, public Receiver
{
protected:
    GUITextField& openField (float scale = 1.0f, const juce::String& target = "text")
    {
        auto record = describeField ({}, target);
        record.onCommit = [this] (const juce::String& text) { commits.add (text); };
        record.textSources = { &source };

        open (
            [record] (Description& description)
            {
                // Only this layer is ever declared, so a field opened with another target name has
                // no layer to draw on and falls back to painting by JUCE.
                description.addTarget ("text");
                description.add (record);
            },
            scale);

        auto& field = get<GUITextField> ("field");
        field.editingFinished.connect (this, [this] { ++editsFinished; });
        return field;
    }

    void finishEditWith (const char* key)
    {
        // The count is read before the key goes out, because the edit may end a message later.
        // Comparing with it lets one test finish several edits.
        const auto before = editsFinished;
        pressKey (key);
        ASSERT_TRUE (waitUntil ([&] { return editsFinished > before; }));
    }

    juce::Rectangle<int> findText (juce::Colour colour)
    {
        return findColour (window->capture (fieldBounds), colour, 60);
    }

    Sender<const juce::String&> source;
    juce::StringArray commits;
    int editsFinished = 0;
};
} // namespace

TEST_F (TextFieldTest, ReturnCommitsWhatFitsAndEscapeRestoresIt)
{
    auto& field = openField();

    window->click ("field");
    typeText ("abcdefghijkl");
    EXPECT_TRUE (field.committedText.isEmpty());
    EXPECT_GT (findText (textColour).getWidth(), 50) << "what is being typed shows";
    finishEditWith ("Return");
    EXPECT_EQ (commits, juce::StringArray { "abcdefghij" });

    // The second edit removes a letter first, as otherwise the text would look the same whether
    // Escape restored it or not.
    window->click ("field");
    pressKey ("BackSpace");
    finishEditWith ("Escape");
    EXPECT_EQ (field.textEdit.getText(), "abcdefghij");
    // Escape ends in a commit too, of the restored text, so the same string is in the list twice.
    EXPECT_EQ (commits, juce::StringArray ("abcdefghij", "abcdefghij"));
}

TEST_F (TextFieldTest, TextFromOutsideNeverOverwritesTyping)
{
    auto& field = openField();
    source.emit ("1");
    EXPECT_EQ (field.committedText, "1");

    window->click ("field");
    // The new digit joins the "1" that came from the source, so the edit should end as "12".
    typeText ("2");
    source.emit ("while typing");

    // JUCE reports the loss of the focus a message later; a refresh may come first.
    juce::Component::unfocusAllComponents();
    source.emit ("too early");

    ASSERT_TRUE (waitUntil ([&] { return editsFinished == 1; }));
    // The single entry also shows that text from the source is not reported through onCommit, or
    // "1" would be in the list as well.
    EXPECT_EQ (commits, juce::StringArray { "12" });
}

TEST_F (TextFieldTest, AFocusHandlerReplacesTheCommit)
{
    auto& field = openField();
    field.setText ("old");

    juce::String typed;
    // The handler sees the text as typed, before the field goes back to its last committed text.
    // editingFinished is still raised with a handler in place, and finishEditWith depends on that.
    field.onFocusLost = [&] (juce::TextEditor& text) { typed = text.getText(); };

    window->click ("field");
    typeText ("er");
    finishEditWith ("Return");

    EXPECT_EQ (typed, "older");
    EXPECT_TRUE (commits.isEmpty());
    EXPECT_EQ (field.textEdit.getText(), "old");
}

TEST_F (TextFieldTest, LooksTheSameAtEveryScaleAndWithAnUnknownLayer)
{
    // Returns where the text lies in logical pixels: an edge found at 80 in a capture at scale 2
    // counts as 40. Setting the colour after the text checks on the way that both ways of drawing
    // follow a later change.
    const auto measure = [this] (float scale, const char* target)
    {
        auto& field = openField (scale, target);
        field.setText ("-12.5 dB");
        field.setColour (juce::TextEditor::textColourId, juce::Colours::orange);
        EXPECT_EQ (field.committedText, "-12.5 dB");
        EXPECT_EQ (field.usesOpenGL, juce::String (target) == "text");
        return findText (juce::Colours::orange).toFloat() / scale;
    };

    // The reference comes from a field without a layer, painted by JUCE at scale 1.
    const auto paintedByJuce = measure (1.0f, "no such layer");
    // Without this guard, text that never showed would give empty rectangles everywhere, and those
    // would agree with each other.
    ASSERT_GT (paintedByJuce.getWidth(), 30.0f);

    for (const auto scale : { 1.0f, 2.0f })
    {
        const auto text = measure (scale, "text");
        EXPECT_NEAR (text.getX(), paintedByJuce.getX(), 2.0f) << scale;
        EXPECT_NEAR (text.getRight(), paintedByJuce.getRight(), 2.0f) << scale;
        EXPECT_NEAR (text.getBottom(), paintedByJuce.getBottom(), 2.0f) << scale;
    }
}

TEST_F (TextFieldTest, AClickPutsTheCaretUnderThePointerAndADragSelectsWhatItPasses)
{
    for (const auto scale : { 1.0f, 2.0f })
    {
        for (const auto* target : { "text", "no such layer" })
        {
            auto& field = openField (scale, target);
            ASSERT_EQ (field.usesOpenGL, juce::String (target) == "text");
            // Each digit equals its own index, so the selected text can be read directly as a
            // range, and ten of them just fit the limit.
            field.setText ("0123456789");

            // Just right of the boundary before a character, in the editor's logical pixels.
            const auto before = [&field] (int index)
            {
                const auto caret = field.textEdit.getCaretRectangleForCharIndex (index);
                // The caret's place is relative to the field, so the field's corner is added: a
                // caret at x = 30 gives 20 + 30 + 1 = 51 in the window.
                return fieldBounds.getPosition() + juce::Point (caret.getX() + 1, caret.getCentreY());
            };

            const auto where = juce::String (target) + " at scale " + juce::String (scale);

            window->click (before (7));
            EXPECT_EQ (field.textEdit.getCaretPosition(), 7) << where;

            // The second argument is the way to go, not the end point. The range excludes its end,
            // so from 2 to 5 it holds the digits 2, 3 and 4.
            window->drag (before (2), before (5) - before (2));
            EXPECT_EQ (field.textEdit.getHighlightedRegion(), juce::Range (2, 5)) << where;
            EXPECT_EQ (field.textEdit.getHighlightedText(), juce::String ("234")) << where;
        }
    }
}

TEST_F (TextFieldTest, ItsMenuClosesWithItsOwnEditorOnly)
{
    // JUCE keeps an open popup menu as the current modal component, which is the same for all
    // editors in the process.
    const auto menuIsOpen = [] { return juce::Component::getCurrentlyModalComponent() != nullptr; };

    openField();
    window->click ("field", Button::right);
    ASSERT_TRUE (waitUntil (menuIsOpen));

    close();
    EXPECT_FALSE (menuIsOpen());
    // Lets messages left over from the closed menu run while its field is already gone.
    handlePendingEvents();

    // Another instance's editor, in front of this one.
    openField();
    // Declared before its editor so that it is destroyed after it. It shares the description, so
    // its field has the same name and place as the first one.
    GuiFixture::Processor otherProcessor;
    otherProcessor.describe = processor.describe;
    auto other = std::make_unique<EditorWindow> (otherProcessor);

    other->click ("field", Button::right);
    ASSERT_TRUE (waitUntil (menuIsOpen));
    // Remembers the menu itself: a modal component would still be found if this menu had closed
    // and another had opened.
    const juce::Component::SafePointer menu (juce::Component::getCurrentlyModalComponent());

    close();
    // A dismissal that was merely posted would take effect here, before the checks.
    handlePendingEvents();
    EXPECT_TRUE (menuIsOpen());
    EXPECT_TRUE (menu != nullptr && menu->isShowing());

    other.reset();
    EXPECT_FALSE (menuIsOpen());
    handlePendingEvents();
}

TEST_F (TextFieldTest, DimsHidesAndLeavesNothingBehind)
{
    auto& field = openField();
    const auto ground = [this] { return window->getPixel (fieldBounds.getCentre()); };
    field.setColour (juce::TextEditor::backgroundColourId, juce::Colours::white);
    // Gives the first call below something to clear. With the text gone, no glyph can cover the
    // centre pixel that ground reads.
    field.setText ("x");

    field.setEditable (false, false, 0.5f);
    EXPECT_TRUE (field.committedText.isEmpty());
    // White at an alpha of 0.5 over black gives about 128 of 255, which is JUCE's grey; the 8
    // leaves room for rounding.
    EXPECT_PRED3 (isNear, ground(), juce::Colours::grey, 8);

    field.setEditable (true, true, 0.5f);
    EXPECT_EQ (ground(), juce::Colours::white);

    field.setVisible (false, 0);
    EXPECT_EQ (ground(), juce::Colours::black);

    field.setVisible (true, 0);
    // The field is removed while it is being edited, so a caret or an open editor would be left
    // behind if anything were. The reference to the field must not be used after that.
    window->click ("field");
    editor().removeElement ("field");
    EXPECT_EQ (ground(), juce::Colours::black);
}

//==============================================================================
namespace
{
const juce::Rectangle<int> groupBounds (100, 100, 200, 80), bubbleOffset (-60, -30, 220, 20);
// Where bubbleOffset lands for a field at (20, 40): 20 - 60 = -40 and 40 - 30 = 10. The bubble
// thus begins 40 pixels left of the group, which shows whether the group clips it.
const auto bubbleInGroup = juce::Rectangle (-40, 10, 220, 20);
const juce::Colour bubbleColour (0xff203040), bubbleTextColour (0xffffb5ad);

/// The hint of a text field in a group that clips.
class HintTest : public GuiTest
{
protected:
    void openGroup (float scale = 1.0f)
    {
        open (
            [] (Description& description)
            {
                GroupComponentDescriptor group {
                    { .name = "group", .layout = fixedLayout (groupBounds), .parent = "all" }
                };
                group.configure = [] (GUIGroupComponent& widget) { widget.clipChildren = true; };

                description.addTarget ("text");
                description.add (
                    GroupComponentDescriptor { { .name = "all", .layout = fixedLayout ({ 10, 10, 390, 290 }) } });
                description.add (group);
                description.add (describeField ("group"));
            },
            scale);
    }

    // The new hint is built before the assignment destroys the old one. An empty parent name puts
    // the bubble into the parent of the field itself.
    void giveHint (const juce::String& parent, int delayMs = 10)
    {
        auto& field = get<GUITextField> ("field");
        field.hint =
            std::make_unique<Hint> (field, bubbleOffset, "text", std::vector<juce::String> { "Name the group" }, parent,
                                    delayMs, bubbleColour, bubbleTextColour);
    }

    // A bubble is an element named after its owner with "hint" at the end, so no other element in
    // these tests may have that word in its name.
    bool hasBubble() const
    {
        return std::ranges::any_of (editor().getElements(),
                                    [] (const auto& entry) { return entry.first.contains ("hint"); });
    }

    /// With its rim, once it has faded in: until then its colour shows in full in a part of it only, which is not as
    /// tall. Its sides may be clipped.
    juce::Rectangle<int> hoverAndFindBubble()
    {
        const auto wholeHeight = juce::roundToInt ((float) bubbleOffset.getHeight() * editor().getDisplayScale());
        juce::Rectangle<int> found;

        window->moveMouse ("field");
        EXPECT_TRUE (waitUntil ([&] { return hasBubble(); }));
        EXPECT_TRUE (waitUntil (
            [&]
            {
                // The search finds the inside without the rim, 18 tall at scale 1, and the rim
                // adds one pixel on each side to make 20. If nothing is found, the empty rectangle
                // grows to a height of 2 only, and the wait goes on.
                found = findColour (window->capture(), bubbleColour, 0).expanded (1);
                return found.getHeight() == wholeHeight;
            }))
            << found.toString();
        return found;
    }
};
} // namespace

TEST_F (HintTest, ComesAndGoesAtItsPlaceInAnyParent)
{
    // The group lies in "all", which itself starts at (10, 10), so the bubble's corner is at (-40
    // + 100 + 10, 10 + 100 + 10) = (70, 120).
    const auto onScreen = bubbleInGroup + groupBounds.getPosition() + juce::Point (10, 10);

    for (const auto scale : { 1, 2 })
    {
        openGroup (static_cast<float> (scale));
        giveHint ("all");
        EXPECT_EQ (hoverAndFindBubble(), onScreen * scale);
        // The text is centred in the bubble: 70 + 110 = 180, or 360 at scale 2.
        EXPECT_NEAR (findColour (window->capture(), bubbleTextColour, 40).getCentreX(), onScreen.getCentreX() * scale,
                     3);
        window->savePicture ("hint" + juce::String (scale));

        window->moveMouseAway();
        EXPECT_TRUE (waitUntil ([&] { return ! hasBubble(); }));
        EXPECT_TRUE (findColour (window->capture(), bubbleColour).isEmpty());
    }

    openGroup();
    giveHint ({});
    // The clip also cuts off the left rim, so the colour begins right at 110 and the added rim
    // moves the result to 109, hence the tolerance of 1.
    EXPECT_NEAR (hoverAndFindBubble().getX(), groupBounds.getX() + 10, 1) << "the owner's own parent clips it";
}

TEST_F (HintTest, EveryControlShowsItsHintUntilItIsPressedOrLeft)
{
    // Part n of a control starts at x = 100 + 100 n and is 80 wide, so the parts stand side by
    // side with a gap of 20.
    const auto place = [] (const char* name, int y) -> GUIElementDescriptor
    {
        return { .name = name, .layout = [y] (int part, const LayoutReferences&) {
                    return juce::Rectangle (100 + 100 * part, y, 80, 20);
                } };
    };

    open (
        [=] (Description& description)
        {
            description.addTarget ("text");
            description.add (SliderDescriptor { place ("slider", 50) });
            description.add (ButtonDescriptor { place ("button", 130) });
            description.add (ComboBoxDescriptor { place ("box", 210) });
        });

    const auto hover = [this] (auto& widget)
    {
        const auto bubble = widget.getDescriptor().name + "hint";
        widget.hint = std::make_unique<Hint> (widget, bubbleOffset, "text", std::vector<juce::String> { "Help" }, "",
                                              10, bubbleColour, bubbleTextColour);
        window->moveMouse (*widget.components.front());
        EXPECT_TRUE (waitUntil ([&] { return editor().findElement (bubble) != nullptr; })) << bubble;
    };

    const auto bubblesGo = [this] { return waitUntil ([this] { return ! hasBubble(); }); };

    get<GUIComboBox> ("box").addItem ("Item");
    hover (get<GUIComboBox> ("box"));

    hover (get<GUISlider> ("slider"));
    click();
    // This looks for the bubble of any control, so it also proves that the box's bubble went when
    // the pointer left for the slider.
    EXPECT_TRUE (bubblesGo());

    // A disabled button must still explain itself, and a press must still take the hint away.
    get<GUIButton> ("button").setEnabled (false);
    hover (get<GUIButton> ("button"));
    click();
    EXPECT_TRUE (bubblesGo());
}

TEST_F (HintTest, LeavingEarlyShowsNothing)
{
    openGroup();
    giveHint ("all", 30);

    auto& hint = *get<GUITextField> ("field").hint;
    hint.show();
    hint.hide();
    // Success here is the wait running out: 150 ms is five times the delay of the hint, so a timer
    // that hide had failed to stop would have fired.
    EXPECT_FALSE (waitUntil ([&] { return hasBubble(); }, 150));
}

TEST_F (HintTest, TheBubbleGoesWithItsHintItsOwnerAndItsEditor)
{
    openGroup();
    giveHint ("all");
    hoverAndFindBubble();
    giveHint ("all");
    // There is no wait: destroying the old hint must remove its bubble at once.
    EXPECT_FALSE (hasBubble());

    // The pointer has to leave first, so that coming back counts as entering the field and starts
    // the new hint.
    window->moveMouseAway();
    hoverAndFindBubble();
    // The bubble lies in "all" and not in the group, so it can only go because its owner goes.
    editor().removeElement ("group");
    EXPECT_FALSE (hasBubble());
    EXPECT_TRUE (findColour (window->capture(), bubbleColour).isEmpty());

    openGroup();
    giveHint ("all");
    hoverAndFindBubble();
    // Closes with the bubble still up; the teardown itself is what is tried.
    close();
}

TEST_F (HintTest, JucePaintsItInADialog)
{
    open ([] (Description& description) { description.addTarget ("text"); });
    auto& dialog =
        *editor().addAndInit (DialogWindowDescriptor { { .name = "dialog", .layout = fixedLayout ({ 340, 200 }) } });
    editor().addAndInit (
        GroupComponentDescriptor { { .name = "group", .layout = fixedLayout (groupBounds), .parent = "dialog" } });
    editor().addAndInit (describeField ("group"));
    dialog.open (false);
    giveHint ("dialog");

    window->moveMouse ("field");
    // Waits for the element only, not for a fade as hoverAndFindBubble does, so the first picture
    // must already show the full colour.
    ASSERT_TRUE (waitUntil ([&] { return hasBubble(); }));

    const auto picture = capture (*dialog.getComponent());
    // The picture starts at the dialog's corner and the group lies directly in it, so the bubble
    // is expected at (-40 + 100, 10 + 100) = (60, 110).
    EXPECT_EQ (findColour (picture, bubbleColour, 0).expanded (1), bubbleInGroup + groupBounds.getPosition());
    EXPECT_FALSE (findColour (picture, bubbleTextColour, 40).isEmpty());
    savePicture (picture, "hint-in-dialog");

    click();
    EXPECT_TRUE (waitUntil ([&] { return ! hasBubble(); }));
}
