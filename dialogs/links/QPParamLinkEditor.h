#pragma once

#include "dialogs/links/LinkSelection.h"
#include "gui/lists/GUIListBoxModel.h"

class QPPluginEditor;

namespace QPLayout
{
class Panel;
}

/// The "Parameter Linking" dialog: names this instance, puts any instance of the process into a link group, and adds,
/// renames and deletes groups and chooses what they link. Nothing here is undoable. Message thread.
class QPParamLinkEditor final : private OV::Receiver, private OV::GUIListBoxModel
{
public:
    /// Of an instance or a group, in characters.
    static constexpr int maxNameLength = 20;

    explicit QPParamLinkEditor (QPPluginEditor&);
    ~QPParamLinkEditor() override;

    /// Does nothing while the dialog is open. It shows the instance that was edited last.
    void open();

    /// Removes the dialog at once, so not from one of its own widgets.
    void close();

    /// Each refills its box and the member list, if the dialog is open.
    void refreshGroupList();
    void refreshInstanceList();

private:
    using Panel = QPLayout::Panel;

    // The upper part: QPParamLinkEditor.cpp
    void addInstanceName (const Panel&);
    void addInstanceChoice (const Panel&);
    void addGroupChoice (const Panel&);
    void addGroupButtons (const Panel&);
    int findListedInstance() const;
    void refillGroupBox();

    // The lower part: QPParamLinkEditorLists.cpp
    void addMemberList (const Panel&);
    void addParameterSelector (const Panel&);
    void refreshMemberList();
    void setLinked (size_t firstEntry, size_t numEntries, bool shouldBeLinked);

    int getNumRows() override;
    int getRowHeight (int row) override;
    int getRowPosition (int row) override;
    void populateRow (int row, const OV::GUIElementDescriptor&, int layer) override;
    void updateRow (int row, const OV::GUIElementDescriptor&) override;
    bool isRowSelected (int) override { return false; }
    bool isRowSelectable (int) override { return false; }
    void setRowSelected (int, bool) override {}
    void deselectAllRows() override {}

    // The two modal dialogs: QPParamLinkEditorPrompts.cpp
    /// Cancel removes a new group again.
    void openGroupNameEditor (int groupIndex, bool isNewGroup);
    void confirmGroupDeletion (int groupIndex);
    void closePrompt (const juce::String& windowName);

    QPPluginEditor& editor;
    QPParamLinkManager& manager;
    QPLayout::LinkSelection editedInstance;

    /// What the dialog shows, as of its last refresh.
    std::vector<QPLayout::LinkSelection::Instance> listedInstances;
    std::vector<juce::String> listedMembers;
    juce::uint32 shownInstanceId = 0;
    int shownGroupIndex = -1;
};
