/*
 * Drives a combo box, a list box and a channel routing matrix with real mouse and keyboard input.
 * Each fixture supplies the data its widget shows through callbacks or a model interface, and the
 * tests compare what the widget displays and reports with that data. Many reactions arrive later
 * than the input, so tests settle the window or wait for a condition before they check.
 */
#include "gui/base/LookAndFeelCommons.h"
#include "gui/containers/GUIViewport.h"
#include "gui/lists/GUIChannelAssignment.h"
#include "gui/lists/GUIComboBox.h"
#include "gui/lists/GUIListBox.h"
#include "gui/text/GUILabel.h"
#include "tests/support/GuiTest.h"

#include <set>

using namespace OV;
using namespace TestDesktop;

namespace
{
class ComboBoxTest : public GuiTest, public Receiver
{
protected:
    const juce::Rectangle<int> bounds { 20, 20, 120, 20 };

    // Opens a window with one box whose selection lives in this fixture. A choice by the user is
    // written to selection and logged in chosen, while the box reads selection back, so a test can
    // also change it from outside.
    GUIComboBox& openBox (float scale, bool withOpenGL)
    {
        ComboBoxDescriptor record { { .name = "box", .layout = fixedLayout (bounds) } };
        // The empty entry counts as an index: "Drums and bass" is 2, the initial selection, and an
        // item added later becomes 3.
        record.items = { "none", "", "Drums and bass" };
        record.onSelect = [this] (int index) { chosen.push_back (selection = index); };
        record.selectedIndex = [this] { return selection; };

        // The area reserved in the "text" target is 240 by 40, the size of the box at scale 2, the
        // largest scale used here.
        if (withOpenGL)
            record.images = { { "text", bounds.withZeroOrigin() * 2 } };

        open (
            [record] (Description& description)
            {
                description.addTarget ("text");
                description.add (record);
            },
            scale);

        return get<GUIComboBox> ("box");
    }

    int selection = 2;
    std::vector<int> chosen;
};
} // namespace

TEST_F (ComboBoxTest, FollowsItsSourceAndReportsOnlyTheUser)
{
    auto& combo = openBox (1.0f, true);
    EXPECT_EQ (combo.box.getText(), "Drums and bass");

    // The item is added in the click handler, so it has to be in the list by the time the popup
    // appears. The keys below then pick it as index 3.
    combo.boxClicked.connect (this, [&] (const juce::MouseEvent&) { combo.addItem ("Just added"); });
    window->click ("box");
    ASSERT_TRUE (waitUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
    pressKey ("Up");
    pressKey ("Return");
    ASSERT_TRUE (waitUntil ([&] { return ! chosen.empty(); }));
    EXPECT_EQ (combo.box.getText(), "Just added");

    // This change comes from the source and not from the user. The box must show it without
    // calling onSelect, so chosen still holds just the 3.
    selection = 0;
    window->settle();
    EXPECT_EQ (combo.box.getText(), "none");
    EXPECT_EQ (chosen, std::vector { 3 });

    combo.clearItems();
    window->click ("box");
    EXPECT_FALSE (combo.box.isPopupActive());
}

TEST_F (ComboBoxTest, TheSnapshotMatchesWhatJucePaints)
{
    for (const auto scale : { 1.0f, 2.0f })
    {
        // Opens the box anew, checks that its background fills the bounds, and returns the area
        // covered by the text. Dividing by the scale gives layout units, so one set of tolerances
        // serves both scales.
        const auto measureText = [&] (bool withOpenGL)
        {
            EXPECT_EQ (openBox (scale, withOpenGL).getBounds(), bounds);
            window->savePicture ("combo-box" + juce::String (scale) + (withOpenGL ? "-mesh" : ""));

            const auto picture = window->capture();
            const juce::Colour ground (LookAndFeelCommons::defaultControlColour);
            EXPECT_EQ (findColour (picture, ground, 2), (bounds.toFloat() * scale).toNearestInt());
            return findColour (picture, juce::Colour (LookAndFeelCommons::defaultTextColour), 70).toFloat() / scale;
        };

        // The box painted without OpenGL is the reference, and the one with OpenGL is measured
        // against it.
        const auto expected = measureText (false), text = measureText (true);
        // Guards the comparison: two captures without text would otherwise agree with each other.
        EXPECT_GT (expected.getWidth(), 100.0f);
        EXPECT_NEAR (text.getWidth(), expected.getWidth(), 4.0f) << scale;
        EXPECT_NEAR (text.getHeight(), expected.getHeight(), 2.0f) << scale;
    }
}

//==============================================================================
namespace
{
// The fixture is itself the model of the list: seven rows, of which row 4 cannot be selected. It
// records the selection, the rows it was asked to build and the clicks on the background.
class ListBoxTest : public GuiTest, public GUIListBoxModel
{
protected:
    int getNumRows() override { return numRows; }
    int getRowHeight (int) override { return 20; }
    // Rows are 20 high but start 22 apart, which leaves a gap of 2. Row 3 covers 66 to 86.
    int getRowPosition (int row) override { return 22 * row; }
    bool isRowSelected (int row) override { return selected.contains (row); }
    bool isRowSelectable (int row) override { return row != lockedRow; }
    void deselectAllRows() override { selected.clear(); }
    void backgroundClicked (const juce::MouseEvent&) override { ++backgroundClicks; }

    void setRowSelected (int row, bool shouldBeSelected) override
    {
        if (shouldBeSelected)
            selected.insert (row);
        else
            selected.erase (row);
    }

    // Builds the row as one label inside the group it is handed. The label's name is derived from
    // the row number, which is how updateRow finds it again, so a row must be populated before it
    // is updated.
    void populateRow (int row, const GUIElementDescriptor& group, int layer) override
    {
        populated.push_back (row);
        list->editor->addAndInit (LabelDescriptor { { .name = getLabelName (row),
                                                      .layout = fixedLayout ({ 100, 20 }),
                                                      .parent = group.name,
                                                      .layer = layer } });
    }

    void updateRow (int row, const GUIElementDescriptor&) override
    {
        get<GUILabel> (getLabelName (row)).setText ({ isRowSelected (row) ? "selected" : "row " + juce::String (row) });
    }

    static juce::String getLabelName (int row) { return "label" + juce::String (row); }

    // Opens an empty window first and adds the list afterwards. Since populateRow goes through the
    // list pointer, rows can be built no earlier than after this assignment; settling gives the
    // list time to do so.
    void openList()
    {
        open ([] (Description&) {});
        list = editor().addAndInit (
            ListBoxDescriptor { { .name = "list", .layout = fixedLayout ({ 20, 20, 150, 200 }) }, this, {}, true });
        window->settle();
    }

    // Clicks the row's own viewport element, waits for the reaction and returns a copy of the
    // selection.
    std::set<int> clickRow (int row)
    {
        window->click ("listboxviewport_list" + juce::String (row));
        window->settle();
        return selected;
    }

    // Forgets the earlier build log first, so populated then holds just the rows built by this
    // refresh.
    void setNumRows (int count, bool rebuildAll)
    {
        numRows = count;
        populated.clear();
        list->refresh (rebuildAll);
        window->settle();
    }

    // The list keeps a pointer to this fixture as its model, so the window is closed while the
    // members above still exist.
    void TearDown() override { close(); }

    GUIListBox* list = nullptr;
    int numRows = 7, lockedRow = 4, backgroundClicks = 0;
    std::set<int> selected;
    std::vector<int> populated;
};
} // namespace

TEST_F (ListBoxTest, ClicksSelectToggleAndExtend)
{
    openList();
    EXPECT_EQ (clickRow (0), std::set { 0 });
    EXPECT_EQ (clickRow (2), std::set { 2 });
    EXPECT_EQ (clickRow (lockedRow), std::set { 2 });
    {
        const HeldKey shift ("Shift_L");
        // The range runs from row 2, clicked last with success, to row 5 and skips the locked row
        // 4.
        EXPECT_EQ (clickRow (5), (std::set { 2, 3, 5 }));
    }
    {
        const HeldKey control ("Control_L");
        EXPECT_EQ (clickRow (0), (std::set { 0, 2, 3, 5 }));
        // Row 3 was selected, so the control click removes it. That also leaves the last clicked
        // row unselected, which the next step relies on.
        EXPECT_EQ (clickRow (3), (std::set { 0, 2, 5 }));
    }
    {
        const HeldKey shift ("Shift_L");
        EXPECT_EQ (clickRow (6), (std::set { 0, 2, 5 })) << "no range from a row that is not selected";
    }

    EXPECT_EQ (get<GUILabel> ("label5").getText().front(), "selected");
    EXPECT_EQ (get<GUILabel> ("label3").getText().front(), "row 3");
    window->savePicture ("list-box");

    // Row 6 ends at 22 * 6 + 20 = 152 within the list, or 172 in the window. The point at 210 is
    // below it but still inside the list, which ends at 220.
    window->click ({ 60, 210 });
    EXPECT_EQ (backgroundClicks, 1);
}

TEST_F (ListBoxTest, RowsFollowTheModel)
{
    numRows = 2;
    openList();

    setNumRows (5, false);
    // Growing from 2 to 5 without a rebuild creates the new rows alone, while the rebuild below
    // builds rows 0 to 2 again.
    EXPECT_EQ (populated, (std::vector { 2, 3, 4 }));

    setNumRows (3, true);
    EXPECT_EQ (populated, (std::vector { 0, 1, 2 }));
    EXPECT_EQ (editor().findElement ("label3"), nullptr);

    setNumRows (30, false);
    // Row 29 starts at 638, far outside the view of 200, so the list has to be scrolled before the
    // row can be clicked.
    window->turnWheel ("listboxviewport_list1", -30);
    EXPECT_EQ (clickRow (29), std::set { 29 });

    editor().removeElement ("list");
    EXPECT_TRUE (editor().getElements().empty());
}

//==============================================================================
namespace
{
class ChannelAssignmentTest : public GuiTest, public Receiver
{
protected:
    // Opens a matrix called "m" with a fixed layout; the names of its parts start with that
    // letter. The callbacks capture by value because the widget calls them after this method has
    // returned and its parameters are gone.
    GUIChannelAssignment& openMatrix (size_t numChannels, const std::vector<bool>& available)
    {
        using Bounds = juce::Rectangle<int>;
        const auto column = [] (int x, int width) -> LayoutFunction
        { return [=] (int row, const LayoutReferences&) { return Bounds (x, 25 * row, width, 20); }; };

        ChannelAssignmentDescriptor record;
        record.name = "m";
        // Part 0 is the whole matrix, 1 the header strip, 2 the channel column and 3 the grid. The
        // array is indexed unchecked, so part must stay within 0 to 3.
        record.layout = [] (int part, const LayoutReferences&)
        {
            return std::array { Bounds (10, 10, 380, 175), Bounds (220, 10, 170, 25), Bounds (10, 35, 210, 150),
                                Bounds (220, 35, 170, 150) }[static_cast<size_t> (part)];
        };
        record.margins = { 0, 0, 10, 10 };
        record.horizontalScrollBar = record.verticalScrollBar = true;
        record.getChannelNames = [=] { return std::vector<juce::String> (numChannels, "Centre"); };
        record.getAvailableInputs = [=] { return available; };
        record.getAssignedInputs = [] { return std::vector { 2, 0, 2 }; };
        record.getChannelTypes = [] { return std::vector { 0, 2, 1 }; };
        record.channelNumberBounds = column (0, 25);
        record.channelNameBounds = column (30, 90);
        record.channelTypeBounds = column (125, 80);
        record.inputHeaderBounds = [] (int input, const LayoutReferences&) { return Bounds (25 * input, 0, 20, 20); };
        record.tickBoxBounds = [] (int row, int input, const LayoutReferences&)
        { return Bounds (25 * input, 25 * row, 20, 20); };

        open ([] (Description&) {});
        auto& matrix = *editor().addAndInit (record);
        window->settle();
        return matrix;
    }

    /// For each box: x is lit, o can be chosen and - cannot.
    juce::String readRow (int row) const
    {
        juce::String states;

        // A disabled box gives "-" whether it is lit or not, because that test comes first. The
        // order of the boxes is the order of the inputs.
        for (auto* box : get ("mtickbox" + juce::String (row)).components)
            states << (! box->isEnabled() ? "-" : dynamic_cast<juce::Button&> (*box).getToggleState() ? "x" : "o");

        return states;
    }
};
} // namespace

TEST_F (ChannelAssignmentTest, ShowsTheRoutingAndReportsEdits)
{
    auto& matrix = openMatrix (3, { true, true, true, true, false });
    const auto numElements = editor().getElements().size();
    editor().resized();
    window->settle();
    window->savePicture ("channel-assignment");

    // Laying out again must reuse the existing elements and not add a second set.
    EXPECT_EQ (editor().getElements().size(), numElements);
    // Channels 0 and 2 share input 2 and channel 1 has input 0. Row 0 therefore shows input 0 as
    // taken, input 2 as lit and input 4 as unavailable, while row 1 finds input 2 taken.
    EXPECT_EQ (readRow (0), "-oxo-");
    EXPECT_EQ (readRow (1), "xo-o-");
    EXPECT_EQ (readRow (2), "-oxo-");
    EXPECT_EQ (get<GUIComboBox> ("mlfe1").box.getText(), "LFE 2");
    // The type column starts at x 125 inside the matrix, which itself begins at (10, 10), hence
    // 135 and 10.
    EXPECT_EQ (get ("mlfel").getBounds(), juce::Rectangle (135, 10, 80, 20));

    juce::StringArray edits;
    matrix.inputAssigned.connect (this, [&] (int row, int input)
                                  { edits.add (juce::String (row) + " in " + juce::String (input)); });
    matrix.channelNameChanged.connect (this, [&] (int row, const juce::String& name)
                                       { edits.add (juce::String (row) + " " + name); });
    matrix.channelTypeChanged.connect (this, [&] (int row, int type)
                                       { edits.add (juce::String (row) + " type " + juce::String (type)); });

    window->click (*get ("mtickbox1").components[3]);
    window->click ("mchannelName2");
    pressKey ("End");
    typeText (" top");
    pressKey ("Return");
    get<GUIComboBox> ("mlfe0").box.setSelectedItemIndex (1);
    EXPECT_TRUE (waitUntil ([&] { return edits.size() == 3; }));
    // The joined text checks the order of the three edits as well as their content.
    EXPECT_EQ (edits.joinIntoString ("; "), "1 in 3; 2 Centre top; 0 type 1");

    editor().removeElement ("m");
    EXPECT_TRUE (editor().getElements().empty());
}

TEST_F (ChannelAssignmentTest, HeaderAndChannelsScrollWithTheGrid)
{
    // Sixteen rows and inputs at a step of 25 need 400 each way, more than the grid's 170 by 150,
    // so both directions can scroll.
    openMatrix (16, std::vector (16, true));
    const auto position = [this] (const char* name) { return get<GUIViewport> (name).viewport.getViewPosition(); };

    get<GUIViewport> ("mv3").viewport.setViewPosition (120, 80);
    // The header follows the grid sideways and the channel column follows it downwards; neither
    // takes over the other direction.
    EXPECT_EQ (position ("mv1"), juce::Point (120, 0));
    EXPECT_EQ (position ("mv2"), juce::Point (0, 80));

    // The mouse is over the channel column here, so the wheel has to move the grid along with it.
    window->turnWheel ({ 20, 100 }, -1);
    EXPECT_GT (position ("mv3").y, 80);
    EXPECT_EQ (position ("mv2").y, position ("mv3").y);
    window->savePicture ("channel-assignment-scrolled");
}
