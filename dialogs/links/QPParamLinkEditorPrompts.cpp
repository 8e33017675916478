/*
 * Runs the two modal prompts, one that names a group and one that confirms a deletion. Each opens
 * its window, makes a PromptedGroup from the given index and copies it into the button handlers.
 * An answer that changes the group goes through that object, which leaves the manager alone if the
 * index no longer leads to the same group. Handlers that finish a prompt call closePrompt(), while
 * a refused name keeps the window open.
 */
#include "dialogs/Panel.h"
#include "dialogs/links/QPParamLinkEditor.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/text/GUITextField.h"

using namespace QPLayout;

namespace
{
constexpr auto nameEditorName = "dw_GroupNameEditor";
constexpr auto confirmationName = "dw_GroupDeleteConfirm";

/// The group that a prompt was opened for. The list of groups may change before the user answers.
class PromptedGroup
{
public:
    // The index must be valid at this moment, as it is used without a check.
    PromptedGroup (QPParamLinkManager& linkManager, int groupIndex) : manager (linkManager), index (groupIndex)
    {
        const std::scoped_lock lock (manager.lock);
        group = manager.groups[(size_t) index];
    }

    // Works even after the group has left the list, because the pointer keeps it alive.
    juce::String getName() const
    {
        const std::scoped_lock lock (manager.lock);
        return group->name;
    }

    /// False if the name is refused. Like `remove`, it does nothing once the index means another group, or none.
    bool rename (const juce::String& name) const { return isStale() || manager.renameGroup (index, name); }

    void remove() const
    {
        if (! isStale())
            manager.removeGroup (index);
    }

private:
    /// Other threads only append groups, so the answer holds for the rest of the event.
    bool isStale() const
    {
        // If the list A, B, C has become A, C, a prompt opened for B still has index 1, but finds
        // C there and reports itself stale. The size is compared first, since the index may now
        // lie past the end.
        const std::scoped_lock lock (manager.lock);
        return (size_t) index >= manager.groups.size() || manager.groups[(size_t) index] != group;
    }

    QPParamLinkManager& manager;
    int index;
    // Holding the group also makes the comparison in isStale() reliable: its address cannot be
    // reused for a new group while this pointer exists.
    std::shared_ptr<const QPLinkGroup> group;
};

std::optional<Panel> openPrompt (QPPluginEditor& editor, const char* name, const char* title)
{
    return Panel::open (editor,
                        { .name = name, .title = title, .width = 240, .height = 100, .modal = true, .opacity = 1.0f });
}

/// Selects the name, so that typing replaces it.
void offerName (OV::GUITextField& field, const juce::String& name)
{
    field.committedText = name;
    field.textEdit.setText (name);
    field.textEdit.grabKeyboardFocus();
    field.textEdit.selectAll();
}
} // namespace

void QPParamLinkEditor::openGroupNameEditor (int groupIndex, bool isNewGroup)
{
    const auto panel = openPrompt (editor, nameEditorName, "Group Name");

    if (! panel)
        return;

    const PromptedGroup group (manager, groupIndex);

    panel->addPlate ({ "image_bggroupname", { 20, 30, 200, 20 }, /*layer*/ 3 });
    auto& field = *editor.addAndInit (
        OV::TextFieldDescriptor { panel->place ("textField_groupname", { 20, 28, 200, 20 }, 5), maxNameLength });

    // Shared by the Return key and the OK button. A refused name puts the group's present name
    // back into the field for another try. A stale group counts as accepted, so the prompt closes
    // without renaming anything.
    const auto accept = [this, group, &field]
    {
        if (! group.rename (field.textEdit.getText()))
        {
            offerName (field, group.getName());
            return;
        }

        refreshGroupList();
        closePrompt (nameEditorName);
        juce::Component::unfocusAllComponents();
        editor.getProcessor().requestHostRefresh();
    };

    // A new group is already in the list when the prompt opens, so cancelling has to take it out.
    // An existing one is left as it was.
    const auto cancel = [this, group, isNewGroup]
    {
        if (isNewGroup)
            group.remove();

        closePrompt (nameEditorName);
    };

    field.onReturnKey = [accept] (juce::TextEditor&) { accept(); };
    panel->addButton ({ "button_grpngroupyes", { 70, 70, 40, 20 }, { "OK" } }, accept);
    panel->addButton ({ "button_grpngroupno", { 130, 70, 60, 20 }, { "Cancel" } }, cancel);

    // The focus comes when the window does, and a layout pass before that drops the selection.
    field.textEdit.setSelectAllWhenFocused (true);
    panel->get<OV::GUIDialogWindow> (nameEditorName).focusTarget = &field.textEdit;
    offerName (field, group.getName());
}

void QPParamLinkEditor::confirmGroupDeletion (int groupIndex)
{
    const auto panel = openPrompt (editor, confirmationName, "Delete Group?");

    if (! panel)
        return;

    const PromptedGroup group (manager, groupIndex);

    const auto addLine = [&] (const char* name, int y, const juce::String& text)
    {
        panel->addText ({ .name = name,
                          .bounds = { 20, y, 200, 20 },
                          .text = text,
                          .justification = juce::Justification::centred });
    };

    // The handler's copy of group stays with the window until the user answers, so YES cannot
    // delete a group that has since moved to this index.
    const auto remove = [this, group]
    {
        group.remove();
        closePrompt (confirmationName);
    };

    addLine ("label_confirmdelete", 10, "Delete Link Group?");
    addLine ("label_confirmdelete2", 30, group.getName());
    panel->addButton ({ "button_delgroupyes", { 70, 70, 40, 20 }, { "YES" } }, remove);
    panel->addButton ({ "button_delgroupno", { 130, 70, 40, 20 }, { "NO" } },
                      [this] { closePrompt (confirmationName); });
}

// The member list is refreshed first, as the answer may have removed the group whose members it
// shows.
void QPParamLinkEditor::closePrompt (const juce::String& windowName)
{
    refreshMemberList();
    Panel::close (editor, windowName);
}
