/*
 * Exercises a text label in a real window: how its lines are stacked, when it repaints, and how it
 * reacts to the mouse and to typing. Layout is read from the child components, while painting is
 * judged by the area that a text colour covers in a capture. Text edges are blended, so those
 * searches use a wide tolerance.
 */
#include "gui/text/Hint.h"
#include "tests/gui/BasicWidgetTest.h"

namespace
{
using namespace OV;
using namespace OV::BasicWidgets;
using namespace TestDesktop;

using Labels = BasicWidgetTest;

TEST_F (Labels, ALabelStacksItsLinesInTheMiddle)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (label ("tight", { 10, 10, 100, 30 }, { "One", "Two", "Three" }));
            d.add (label ("roomy", { 120, 10, 100, 40 }, { "One", "Two" })).configure = [] (GUILabel& l)
            { l.setFont (l.getFontOptions().withHeight (10.0f)); };
            d.add (label ("blank", { 230, 10, 100, 20 }, {}));
        });

    const auto line = [this] (const char* name, int index)
    { return get<GUILabel> (name).myLabel.getChildComponent (index)->getBounds(); };

    // Three lines share a height of 30, so each gets 10 and the third starts at 20.
    EXPECT_EQ (line ("tight", 2), Rect (0, 20, 100, 10));
    // With a font height of 10 each line is 12 high. Two lines take 24 of the 40, which leaves 8
    // above the first and puts the second at 20.
    EXPECT_EQ (line ("roomy", 0), Rect (0, 8, 100, 12));
    EXPECT_EQ (line ("roomy", 1), Rect (0, 20, 100, 12));
    // A label described without lines still reads back as one empty line.
    EXPECT_EQ (get<GUILabel> ("blank").getText(), std::vector<juce::String> { "" });

    get<GUILabel> ("blank").setText ({ "Two", "lines" });
    // One line would be about 12 high, so a taller patch of white shows that both lines were
    // painted.
    EXPECT_GT (findColour (window->capture ({ 230, 0, 100, 40 }), Colours::white, textTolerance).getHeight(), 12);
    window->savePicture ("labels");
}

TEST_F (Labels, ALabelRepaintsAndKeepsItsTextWhileOthersComeAndGo)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (label ("label", { 10, 10, 120, 24 }, { "HH" }));
        });

    auto& widget = get<GUILabel> ("label");
    const auto shortText = find (Colours::white, textTolerance);
    ASSERT_FALSE (shortText.isEmpty());

    widget.setText ({ "HHHH" }, false);
    // With false as second argument the new text is stored but not yet shown. The colour change
    // below brings it to the screen.
    EXPECT_EQ (find (Colours::white, textTolerance), shortText);

    widget.setJustification (juce::Justification::right);
    widget.setColour (Colours::lime);
    const auto longText = find (Colours::lime, textTolerance);
    EXPECT_GT (longText.getWidth(), shortText.getWidth() + 10);
    // The label spans x from 10 to 130, so right-justified text has to end near 130.
    EXPECT_NEAR (longText.getRight(), 130, 2);
    EXPECT_TRUE (find (Colours::white, textTolerance).isEmpty());

    editor().addAndInit (label ("other", { 10, 100, 300, 60 }, { "Other" }));
    EXPECT_EQ (find (Colours::lime, textTolerance), longText);
    EXPECT_FALSE (find (Colours::white, textTolerance).isEmpty());

    editor().removeElement ("other");
    EXPECT_EQ (find (Colours::lime, textTolerance), longText);
    EXPECT_TRUE (find (Colours::white, textTolerance).isEmpty());
}

TEST_F (Labels, ALabelWithAHintSeesTheMouseAndCanBeEdited)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (label ("label", { 10, 50, 120, 24 }, { "Name" }));
        });

    auto& widget = get<GUILabel> ("label");
    Receiver receiver;
    int doubleClicks = 0;
    widget.onDoubleClick.connect (&receiver, [&] { ++doubleClicks; });

    window->doubleClick ("label");
    // Without a hint the label does not report the double click; the same gesture counts once a
    // hint is set.
    EXPECT_EQ (doubleClicks, 0);
    window->moveMouseAway();

    widget.setHint (std::make_unique<Hint> (widget, Rect (0, -30, 100, 20), "text",
                                            std::vector<juce::String> { "Help" }, "", 1, Colours::blue,
                                            Colours::white));
    window->doubleClick ("label");
    EXPECT_EQ (doubleClicks, 1);
    EXPECT_TRUE (waitUntil ([this] { return ! find (Colours::blue).isEmpty(); }));
    window->moveMouseAway();
    EXPECT_TRUE (waitUntil ([this] { return find (Colours::blue).isEmpty(); }));

    juce::TextEditor* field = nullptr;
    juce::String typed;
    widget.onEditorShown.connect (&receiver, [&] (juce::TextEditor& shown) { field = &shown; });
    // The text is read while the closing signal runs, through the pointer stored when the editor
    // was shown. Appending instead of assigning makes a second closing signal visible as doubled
    // text.
    widget.onEditorClosed.connect (&receiver, [&] { typed += field->getText(); });
    widget.showEditor();
    typeText ("New 1,5");
    pressKey ("Return");
    window->settle();
    EXPECT_EQ (typed, "New 1,5");
}
} // namespace
