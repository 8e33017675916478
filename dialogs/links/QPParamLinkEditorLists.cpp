/*
 * Fills the lower part of the dialog: the members of the edited group on the left and a scrolling
 * grid of parameter toggles on the right. The member list shows listedMembers, a copy taken by
 * refreshMemberList(), and the list box reads it through the row overrides. The toggles keep no
 * link state here: each looks up the group's entry when asked and writes it through setLinked(),
 * which also serves Link All and Unlink All.
 */
#include "dialogs/Panel.h"
#include "dialogs/links/QPParamLinkEditor.h"
#include "gui/lists/GUIListBox.h"
#include "gui/text/GUILabel.h"

using namespace QPLayout;

namespace
{
constexpr auto memberListName = "listBox_memberlist";
// Rows start 22 apart and are 20 high, which leaves a gap of 2 between them.
constexpr int memberRowHeight = 20, memberRowPitch = 22;

/// All but the last, the latency hold, which stays linked.
constexpr auto numShownEntries = QPLinkGroup::latencyHoldEntry;

// The name is built from the row's own, so each row's label can be told apart and updateRow()
// finds the one that populateRow() made.
juce::String getMemberLabelName (const OV::GUIElementDescriptor& row)
{
    return row.name + "label_instance";
}

// Fills the grid from left to right, then downwards. Entry 7 is in column 1 of row 2, so it lies
// at x = 165 and y = 60.
Bounds getEntryBounds (int entry)
{
    constexpr int columns = 3;
    return { entry % columns * 165, entry / columns * 30, 150, 20 };
}

/// A heading with a dark plate below it.
void addListFrame (
    const Panel& panel, const char* labelName, const char* plateName, const char* title, int x, int width)
{
    panel.addText ({ .name = labelName,
                     .bounds = { x, 100, width, 20 },
                     .text = title,
                     .justification = juce::Justification::centred });
    panel.addPlate ({ plateName, { x, 130, width, 290 }, /*layer*/ 1, Palette::darkColour });
}
} // namespace

void QPParamLinkEditor::addMemberList (const Panel& panel)
{
    addListFrame (panel, "label_memberlist", "image_memberlistbg", "Link Group Member List", 30, 220);
    panel.add (OV::ListBoxDescriptor { panel.place (memberListName, { 40, 140, 210, 270 }, 7), this });
}

void QPParamLinkEditor::refreshMemberList()
{
    if (auto* list = editor.findElement<OV::GUIListBox> (memberListName))
    {
        // The copy must be renewed before the refresh, because the row functions answer from it:
        // the row count and the texts have to belong to the same list.
        listedMembers = editedInstance.getMemberNames();
        list->refresh (/*rebuildAll*/ true);
    }
}

int QPParamLinkEditor::getNumRows()
{
    return (int) listedMembers.size();
}

int QPParamLinkEditor::getRowHeight (int)
{
    return memberRowHeight;
}

int QPParamLinkEditor::getRowPosition (int row)
{
    return row * memberRowPitch;
}

// The row must be below getNumRows(), as listedMembers is indexed without a check. The label goes
// one layer above the row.
void QPParamLinkEditor::populateRow (int row, const OV::GUIElementDescriptor& rowDescriptor, int layer)
{
    Panel (editor, rowDescriptor.name)
        .addText (
            { getMemberLabelName (rowDescriptor), { 200, memberRowHeight }, listedMembers[(size_t) row], layer + 1 });
}

void QPParamLinkEditor::updateRow (int row, const OV::GUIElementDescriptor& rowDescriptor)
{
    // A row without a label is skipped.
    if (auto* label = editor.findElement<OV::GUILabel> (getMemberLabelName (rowDescriptor)))
        label->setText ({ listedMembers[(size_t) row] });
}

//==============================================================================
void QPParamLinkEditor::addParameterSelector (const Panel& panel)
{
    panel.addButton ({ "button_addallparams",
                       { 260, 100, 80, 20 },
                       { "Link All" },
                       { { "Link all parameters in this group." }, { -60, -20, 200, 20 } } },
                     [this] { setLinked (0, numShownEntries, true); });
    panel.addButton ({ "button_remallparams",
                       { 690, 100, 80, 20 },
                       { "Unlink All" },
                       { { "Unlink all parameters in this group." }, { -115, -20, 220, 20 } } },
                     [this] { setLinked (0, numShownEntries, false); });

    addListFrame (panel, "label_paramslist", "image_paramlistbg", "Linked Parameters List", 260, 510);

    const auto selector =
        panel.addViewport ("viewport_param_selector", { 270, 140, 500, 270 }, 7, Panel::Scrolling::vertical);

    // The buttons have their names before any group exists.
    const QPLinkGroup blankGroup ({}, panel.kernel);

    for (size_t entry = 0; entry < numShownEntries; ++entry)
    {
        // Entries below QPParam::count are kernel parameters and take their names from there,
        // limited to maxNameLength. The entries after them are named only in a group, hence the
        // blank one.
        const auto text = entry < QPParam::count ? panel.kernel.getParameter (entry).getName (maxNameLength)
                                                 : blankGroup.entries[entry].name;

        // The group is looked up at each query, because another instance or group may be chosen
        // while the toggles stay in place. Without a group they all read as off.
        const auto isLinked = [this, entry]
        {
            const auto group = editedInstance.getGroup();
            return group != nullptr && group->entries[entry].linked;
        };

        selector.addToggle ({ .name = "button_param" + juce::String (entry),
                              .bounds = getEntryBounds ((int) entry),
                              .lines = { text },
                              .layer = 5 },
                            isLinked, [this, entry] (bool on) { setLinked (entry, 1, on); });
    }
}

// Sets numEntries entries starting at firstEntry: one for a toggle, all the shown ones for the two
// buttons. The range must lie within the group's entries, since subspan does not check it.
void QPParamLinkEditor::setLinked (size_t firstEntry, size_t numEntries, bool shouldBeLinked)
{
    const auto group = editedInstance.getGroup();

    // With no group chosen there is nothing to write and no reason to refresh the host.
    if (group == nullptr)
        return;

    for (auto& entry : std::span (group->entries).subspan (firstEntry, numEntries))
        entry.linked = shouldBeLinked;

    editor.getProcessor().requestHostRefresh();
}
