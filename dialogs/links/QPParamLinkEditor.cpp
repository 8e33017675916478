/*
 * Builds the upper part of the dialog and keeps its two drop-down lists in step with the
 * processor's link manager. open() places the widgets and then fills both boxes; after that a
 * manager.changed signal, a click on a box or a polled value that no longer matches leads to a
 * refill. A refill first copies the current selection into shownInstanceId or shownGroupIndex,
 * then rebuilds the items and ends with refreshMemberList(). The lambdas work from these copies,
 * so a click acts on what is on screen.
 */
#include "dialogs/links/QPParamLinkEditor.h"

#include "dialogs/Panel.h"
#include "gui/lists/GUIComboBox.h"
#include "gui/text/GUITextField.h"

using namespace QPLayout;

namespace
{
constexpr auto windowName = "dw_ParamLinks";
constexpr auto instanceBoxName = "combobox_editedInstance";
constexpr auto groupBoxName = "combobox_groups";

/// The group box begins with "none", which stands for the group index -1.
constexpr int firstGroupItem = 1;

/// A drop-down list whose items come and go.
struct Choice
{
    juce::String name;
    Bounds bounds;
    Help help;
    std::function<int()> selectedIndex;
    std::function<void (int)> onSelect;
    std::function<void()> refill; ///< Called whenever the list is about to open.
};

void addChoice (const Panel& panel, const Choice& choice)
{
    OV::ComboBoxDescriptor record { panel.place (choice.name, choice.bounds, 1) };
    record.selectedIndex = choice.selectedIndex;
    record.onSelect = choice.onSelect;

    auto& widget = *panel.editor.addAndInit (record);
    widget.box.setLookAndFeel (&panel.editor.getGUIDescription()->lf2);
    widget.setHint (choice.help.bounds, Layers::hints, choice.help.lines, windowName, Palette::darkColour,
                    choice.help.colour);

    // The handler takes its own copy of refill, because choice is a temporary in the caller and is
    // gone by the time of a click.
    widget.boxClicked.connect (&widget,
                               [refill = choice.refill, &processor = panel.processor] (const juce::MouseEvent&)
                               {
                                   refill();
                                   processor.requestHostRefresh();
                               });
}
} // namespace

QPParamLinkEditor::QPParamLinkEditor (QPPluginEditor& owner)
    : editor (owner), manager (owner.getProcessor().getLinkManager()), editedInstance (owner.getProcessor())
{
    // Both calls return at once while their box does not exist, so the signal may come whether or
    // not the dialog is open.
    manager.changed.connect (this,
                             [this]
                             {
                                 refreshGroupList();
                                 refreshInstanceList();
                             });
}

QPParamLinkEditor::~QPParamLinkEditor()
{
    // The member list must not outlive its model.
    close();
}

void QPParamLinkEditor::open()
{
    const auto panel =
        Panel::open (editor, { .name = windowName, .title = "Parameter Linking", .width = 800, .height = 450 });

    if (! panel)
        return;

    addInstanceName (*panel);
    panel->addText ({ "label_linkgroupEditor", { 30, 10, 100, 20 }, "Link Group Editor" });
    panel->addPlate ({ "image_linkgroupbg", { 20, 40, 760, 390 } });
    addInstanceChoice (*panel);
    addGroupChoice (*panel);
    addGroupButtons (*panel);
    addMemberList (*panel);
    addParameterSelector (*panel);

    // The fill comes last because it needs the finished widgets: refillGroupBox() dereferences its
    // box unchecked, and refreshMemberList(), which both calls end with, does nothing until the
    // member list has been added.
    refreshInstanceList();
    refillGroupBox();
}

void QPParamLinkEditor::close()
{
    editor.removeElement (windowName);
}

void QPParamLinkEditor::addInstanceName (const Panel& panel)
{
    panel.addText ({ "label_instancename", { 420, 10, 170, 20 }, "Name of this Instance:", /*layer*/ 0 });
    panel.addPlate ({ "image_instancename", { 570, 10, 210, 20 }, /*layer*/ 3 });

    // The instance box lists names as well, so it is rebuilt to pick up the new one.
    const auto rename = [this] (const juce::String& name)
    {
        editor.getProcessor().setInstanceName (name);
        editor.getProcessor().requestHostRefresh();
        refreshInstanceList();
    };

    const OV::TextFieldDescriptor field { panel.place ("textField_instancename", { 575, 8, 200, 20 }, 5), maxNameLength,
                                          rename };

    editor.addAndInit (field)->setText (panel.processor.getInstanceName());
}

void QPParamLinkEditor::addInstanceChoice (const Panel& panel)
{
    // Polled for the selected item, so each query doubles as a check for a changed selection. The
    // list is rebuilt only when the ids differ.
    const auto findItem = [this]
    {
        // Instances leave without a signal.
        if (editedInstance.getInstanceId() != shownInstanceId)
            refreshInstanceList();

        return findListedInstance();
    };

    // The item can index listedInstances directly, as the box was filled from it in the same
    // order. The group box is left alone here: findGroupItem sees the other instance's group index
    // at its next query and refills it.
    const auto edit = [this] (int item)
    {
        editedInstance.select (listedInstances[(size_t) item].id);
        refreshInstanceList();
    };

    panel.addText ({ "label_editedInstance", { 40, 60, 100, 20 }, "Instance:" });
    addChoice (panel, { .name = instanceBoxName,
                        .bounds = { 110, 60, 200, 20 },
                        .help = { { "Select the instance to edit" }, { 30, -20, 170, 20 } },
                        .selectedIndex = findItem,
                        .onSelect = edit,
                        .refill = [this] { refreshInstanceList(); } });
}

void QPParamLinkEditor::addGroupChoice (const Panel& panel)
{
    const auto findGroupItem = [this]
    {
        // A restored state, or the departure of the edited instance, changes the group without a signal.
        if (editedInstance.getGroupIndex() != shownGroupIndex)
            refillGroupBox();

        // Converts a group index to an item: no group, -1, is item 0, and group 2 is item 3.
        return shownGroupIndex + firstGroupItem;
    };

    // Undoes the offset: item 0 passes -1 on, and item 3 passes 2.
    const auto join = [this] (int item)
    {
        editedInstance.joinGroup (item - firstGroupItem);
        refreshGroupList();
    };

    panel.addText ({ "label_linkgroup", { 330, 60, 100, 20 }, "Link Group:" });
    addChoice (panel,
               { .name = groupBoxName,
                 .bounds = { 410, 60, 200, 20 },
                 .help = { { "Choose the group for the", "selected instance and for editing." }, { 0, -40, 200, 40 } },
                 .selectedIndex = findGroupItem,
                 .onSelect = join,
                 .refill = [this] { refillGroupBox(); } });
}

void QPParamLinkEditor::addGroupButtons (const Panel& panel)
{
    // Runs the action and then asks for the host refresh, so the actions below need not. The inner
    // handler copies action, since it is called long after this function has returned.
    const auto addGroupButton = [&] (const TextButton& button, std::function<void()> action)
    {
        panel.addButton (button,
                         [this, action]
                         {
                             action();
                             editor.getProcessor().requestHostRefresh();
                         });
    };

    addGroupButton ({ "button_renamegroup",
                      { 670, 60, 60, 20 },
                      { "Rename" },
                      { { "Rename the chosen group." }, { -55, -20, 170, 20 } } },
                    [this]
                    {
                        // With "none" chosen the index is -1 and the click has no effect. The
                        // prompt uses the index to look up the group without checking it, so it
                        // must not get a negative one.
                        if (shownGroupIndex >= 0)
                            openGroupNameEditor (shownGroupIndex, /*isNewGroup*/ false);
                    });

    addGroupButton (
        { "button_addgroup", { 620, 60, 40, 20 }, { "Add" }, { { "Create a new group." }, { -45, -20, 130, 20 } } },
        [this]
        {
            // The new group's index is the size before the append: with three groups it is 3. The
            // lock spans both steps, because a group appended by another thread in between would
            // take that index, and the prompt would name the wrong group.
            std::unique_lock lock (manager.lock);
            const auto index = (int) manager.groups.size();
            // The lock is already held here, so addGroup is told not to take it.
            manager.addGroup ({}, /*lockManager*/ false);
            // Let go before the prompt opens, since the prompt takes manager.lock itself to look
            // up the group.
            lock.unlock();

            openGroupNameEditor (index, /*isNewGroup*/ true);
        });

    addGroupButton ({ "button_delgroup",
                      { 740, 60, 30, 20 },
                      { "Del" },
                      { { "Delete the chosen group." }, { -105, -20, 160, 20 } } },
                    [this]
                    {
                        if (shownGroupIndex >= 0)
                            confirmGroupDeletion (shownGroupIndex);
                    });
}

// Gives the item of the shown instance, or -1 if the list is empty or does not contain it.
int QPParamLinkEditor::findListedInstance() const
{
    const auto found = std::ranges::find (listedInstances, shownInstanceId, &LinkSelection::Instance::id);
    return found != listedInstances.end() ? (int) (found - listedInstances.begin()) : -1;
}

void QPParamLinkEditor::refreshInstanceList()
{
    auto* box = editor.findElement<OV::GUIComboBox> (instanceBoxName);

    if (box == nullptr)
        return;

    // Stored before the box is touched. Should the box ask findItem for its selection during the
    // rebuild, the ids already agree and the refill does not start again.
    shownInstanceId = editedInstance.getInstanceId();
    listedInstances = editedInstance.listInstances();
    box->clearItems();

    for (const auto& instance : listedInstances)
        box->addItem (instance.name);

    // The item is searched for anew because positions shift when instances leave: if the ids 5, 7
    // and 9 become 7 and 9, instance 7 moves from item 1 to item 0.
    box->setSelectedIndex (findListedInstance());
    refreshMemberList();
}

void QPParamLinkEditor::refreshGroupList()
{
    // A closed dialog has to be caught here, as refillGroupBox() relies on the box being there.
    if (editor.findElement (groupBoxName) == nullptr)
        return;

    refillGroupBox();
    editor.getProcessor().requestHostRefresh();
}

void QPParamLinkEditor::refillGroupBox()
{
    // Precondition: the group box exists. The callers are open(), after adding it, the box's own
    // callbacks, and refreshGroupList(), after checking.
    auto& box = *editor.findElement<OV::GUIComboBox> (groupBoxName);

    // Stored first for the same reason as the instance id: a query during the rebuild must find
    // the indices equal.
    shownGroupIndex = editedInstance.getGroupIndex();
    box.clearItems();
    box.addItem ("none");

    // Only its position ties an item to its group, so the names have to come in the order of the
    // group indices, directly after "none".
    for (const auto& name : editedInstance.listGroupNames())
        box.addItem (name);

    box.setSelectedIndex (shownGroupIndex + firstGroupItem);
    refreshMemberList();
}
