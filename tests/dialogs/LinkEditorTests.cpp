/*
 * Drives the parameter link editor through its real window with clicks, key presses and typed
 * text, then checks what the widgets show against what the link manager and the processors hold. A
 * rig owns the edited plug-in instance and opens the main dialog as it is built; further instances
 * are made beside it and meet it in the same groups. User actions settle the window before results
 * are read, because dialogs, menus and link changes arrive through the message queue. The tests
 * cover linking, group and instance names, prompts whose group or dialog disappears, and the
 * closing of the editor in the middle of an action.
 */
#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIViewport.h"
#include "gui/lists/GUIComboBox.h"
#include "gui/text/GUITextField.h"
#include "product/QPParamLinkManager.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

#include <ranges>

using namespace TestDesktop;

namespace
{
using Names = std::vector<std::string>;

constexpr auto mainDialog = "dw_ParamLinks", nameEditor = "dw_GroupNameEditor", confirmation = "dw_GroupDeleteConfirm";
constexpr auto instanceBox = "combobox_editedInstance", groupBox = "combobox_groups";

/// An instance named "Bed", with the link editor open.
struct LinkRig : EditorRig
{
    explicit LinkRig (float scale = 1.0f) : EditorRig ({}, scale)
    {
        // Named before the dialog opens, so the dialog is built with the name already in place.
        processor.setInstanceName ("Bed");
        open ("button_paramlinkeditor", mainDialog);
    }

    bool has (const juce::String& name) const { return editor().findElement (name) != nullptr; }
    // Dereferences the window at once, so the dialog must be open; ask has() first where that is
    // not certain.
    juce::DialogWindow& dialog (const char* name) const { return *window->get<OV::GUIDialogWindow> (name).getWindow(); }
    juce::ComboBox& box (const char* name) const { return window->get<OV::GUIComboBox> (name).box; }
    juce::TextEditor& nameField() const { return window->get<OV::GUITextField> ("textField_groupname").textEdit; }
    bool isLit (const char* name) const { return window->get<OV::GUIButton> (name).getToggleState(); }

    void click (const EditorWindow::Spot& spot)
    {
        window->click (spot);
        window->settle();
    }

    void press (const char* key)
    {
        pressKey (key);
        window->settle();
    }

    // Focus matters as much as existence here: the typing that follows goes to whatever holds the
    // keyboard focus.
    void waitForFocus (const char* name)
    {
        // The has() test comes first so that dialog() isn't called before the element exists. A
        // failed assertion leaves only this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE (waitUntil ([&] { return has (name) && dialog (name).getPeer()->isFocused(); })) << name;
        window->settle();
    }

    void open (const char* button, const char* name)
    {
        // Needs no settling of its own, since waitForFocus() settles once the new dialog is there.
        window->click (button);
        waitForFocus (name);
    }

    // Finds the menu as the currently modal component, as a JUCE popup menu is modal while it is
    // shown. The wait uses EXPECT because ASSERT can't be used in a function that returns a value.
    juce::Component& openMenu (const char* boxName)
    {
        click (boxName);
        EXPECT_TRUE (waitUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
        return *juce::Component::getCurrentlyModalComponent();
    }

    // Picks an item by clicking it in the open menu, so the box reports the change as it would for
    // a user.
    void choose (const char* boxName, const juce::String& text)
    {
        auto& menu = openMenu (boxName);
        const auto texts = items (boxName);
        // The position in the box serves as the child index in the menu, which holds only while
        // the menu has one child per item in the same order. With "none" and "Stems", choosing
        // "Stems" clicks child 1. An absent text gives an index one past the last item, where a
        // menu without further children returns null.
        const auto* item =
            menu.getChildComponent ((int) (std::ranges::find (texts, text.toStdString()) - texts.begin()));
        ASSERT_NE (item, nullptr) << text;

        // A menu ignores clicks in its first quarter of a second.
        const auto ready = juce::Time::getMillisecondCounterHiRes() + 250.0;
        ASSERT_TRUE (waitUntil ([ready] { return juce::Time::getMillisecondCounterHiRes() > ready; }));

        window->click (*item);
        // The choice reaches the box asynchronously, after the click has returned, so wait for the
        // popup to end before settling.
        ASSERT_TRUE (waitUntil ([&] { return ! box (boxName).isPopupActive(); }));
        window->settle();
    }

    Names items (const char* boxName) const
    {
        Names texts;

        for (int i = 0; i < box (boxName).getNumItems(); ++i)
            texts.push_back (box (boxName).getItemText (i).toStdString());

        return texts;
    }

    // Reads the member list from the labels on screen, whereas groups() asks the manager, so the
    // two can be checked independently.
    Names members() const
    {
        const auto labelOf = [] (size_t row)
        { return "listboxviewport_listBox_memberlist" + juce::String (row) + "label_instance"; };

        Names names;

        // The number of names found so far is also the next row to look for. With two members,
        // rows 0 and 1 are found and the absent row 2 ends the loop; a gap would end it early.
        while (has (labelOf (names.size())))
            names.push_back (textOf (labelOf (names.size())).toStdString());

        return names;
    }

    Names groups() const
    {
        Names names;

        for (const auto& group : manager.groups)
            names.push_back (group->name.toStdString());

        return names;
    }

    /// Behind the dialog's back.
    void join (ProcessorRig& rig, const char* groupName)
    {
        // Tests call this repeatedly with one group name to bring several instances together, and
        // rely on them all ending up in the same group.
        manager.addGroup (groupName, true);
        manager.setInstanceGroup (rig.processor.instanceInfo, groupName);
        window->settle();
    }

    // Initialised after the base class has built the processor and before the constructor body
    // opens the dialog. It is a reference, so it must not be used beyond the life of the rig.
    QPParamLinkManager& manager = processor.getLinkManager();
};

// Handed out as a pointer so that a test can destroy an instance midway with reset().
std::unique_ptr<ProcessorRig> makeInstance (const char* name)
{
    auto rig = std::make_unique<ProcessorRig>();
    rig->processor.setInstanceName (name);
    return rig;
}

/// Whether a value that is set on the first instance arrives at the second.
bool follows (ProcessorRig& leader, ProcessorRig& follower, QPParameterId id, float value)
{
    // Both instances must process audio and the pending events must be handled before a value can
    // be expected on the other side.
    const auto playBoth = [&]
    {
        for (auto* rig : { &leader, &follower })
            rig->play (noise(), 16);

        handlePendingEvents();
    };

    // This first round lets earlier changes finish, so that they can't arrive on top of the new
    // value.
    playBoth();
    leader.set (id, value);
    playBoth();
    // Compares with a tolerance of 0.01, so -30.005 passes for -30. Pass a value that the follower
    // doesn't already hold, or the result is true without any link.
    return std::abs (follower.get (id) - value) < 0.01f;
}

TEST (LinkEditor, MembersFollowEachOtherThroughARenameADeletionAndARestore)
{
    // Declared outside the block, as the saved states must outlive the instances that are
    // destroyed at its end.
    std::vector<juce::XmlElement> project;

    {
        LinkRig bed;
        const auto objects = makeInstance ("Objects"), voice = makeInstance ("Voice");
        bed.join (*voice, "Spare");

        bed.open ("button_addgroup", nameEditor);
        typeText ("Stems");
        bed.press ("Return");
        bed.choose (groupBox, "Stems");
        bed.choose (instanceBox, "Objects");
        // Objects is in no group yet, so changing the edited instance must not carry over the
        // "Stems" just chosen for Bed.
        EXPECT_EQ (bed.box (groupBox).getText(), "none");
        EXPECT_EQ (bed.members(), Names {});
        bed.choose (groupBox, "Stems");
        EXPECT_EQ (bed.members(), (Names { "Bed", "Objects" }));

        // The button's name ends in the parameter's index. This links threshAbove alone, which is
        // why threshBelow must not follow below.
        bed.click ("button_param" + juce::String (bed.kernel.getParameter (QPParam::threshAbove).getParameterIndex()));
        EXPECT_TRUE (follows (bed, *objects, QPParam::threshAbove, -30.0f));
        EXPECT_TRUE (follows (*objects, bed, QPParam::threshAbove, -12.0f));
        EXPECT_FALSE (follows (bed, *objects, QPParam::threshBelow, -47.0f));

        bed.open ("button_renamegroup", nameEditor);
        typeText ("Music");
        bed.click ("button_grpngroupyes");
        EXPECT_FALSE (bed.has (nameEditor));
        EXPECT_EQ (bed.box (groupBox).getText(), "Music");

        // Voice is the one in "Spare", so the deletion must hit that group and leave "Music" with
        // its link intact.
        bed.choose (instanceBox, "Voice");
        bed.open ("button_delgroup", confirmation);
        EXPECT_EQ (bed.textOf ("label_confirmdelete2"), "Spare");
        bed.click ("button_delgroupyes");
        EXPECT_FALSE (bed.has (confirmation));
        EXPECT_EQ (bed.items (groupBox), (Names { "none", "Music" }));
        EXPECT_EQ (bed.box (groupBox).getText(), "none");
        EXPECT_TRUE (follows (bed, *objects, QPParam::threshAbove, -20.0f));

        project = { bed.saveState(), objects->saveState() };
    }

    LinkRig bed;
    ProcessorRig objects;
    // The old groups must have gone with their instances; otherwise leftovers could pass for
    // restored state.
    ASSERT_EQ (bed.groups(), Names {});
    // Restored in the opposite order to the saving: index 1 is Objects, index 0 is Bed. The group
    // has to come together whichever member arrives first.
    objects.restoreState (project[1]);
    bed.restoreState (project[0]);
    bed.window->settle();

    EXPECT_EQ (bed.box (groupBox).getText(), "Music");
    // The second instance was built without a name here, so "Objects" can only come from its
    // restored state.
    EXPECT_EQ (bed.members(), (Names { "Bed", "Objects" }));
    EXPECT_TRUE (follows (objects, bed, QPParam::threshAbove, -33.0f));
}

TEST (LinkEditor, TheSelectorShowsAndSetsTheFlagsOfTheEditedInstancesGroup)
{
    LinkRig rig;

    // The edited instance has no group yet, so none of these buttons may light up or open a
    // prompt.
    for (const auto* name : { "button_param0", "button_addallparams", "button_renamegroup", "button_delgroup" })
        rig.click (name);

    EXPECT_FALSE (rig.isLit ("button_param0"));
    EXPECT_FALSE (rig.has (nameEditor) || rig.has (confirmation) || rig.has ("button_param56"));
    EXPECT_EQ (rig.textOf ("button_param45_label_"), "Peak Mode");
    EXPECT_EQ (rig.textOf ("button_param55_label_"), "LookAhead time 3");

    rig.join (rig, "Stems");
    // Refers into the group itself, which stays alive below even when the instance leaves it for
    // "none".
    const auto& entries = rig.manager.groups[0]->entries;
    const auto countLinked = [&] { return std::ranges::count_if (entries, [] (auto& e) { return e.linked.load(); }); };

    rig.click ("button_addallparams");
    // The buttons run from 0 to 55, which makes 56, so the 57 linked entries include one that has
    // no button.
    EXPECT_EQ (countLinked(), 57);

    // Scrolls the list down, so that the last buttons come within reach of a click.
    rig.window->turnWheel ("button_param4", -40);
    rig.click ("button_param55");
    EXPECT_FALSE (entries[55].linked);
    EXPECT_TRUE (rig.isLit ("button_param54"));

    rig.choose (groupBox, "none");
    // The button goes dark because the instance has left the group; the group's own flags are
    // kept.
    EXPECT_FALSE (rig.isLit ("button_param54"));
    EXPECT_EQ (rig.members(), Names {});

    rig.choose (groupBox, "Stems");
    rig.click ("button_remallparams");
    // Removing all spares the last entry: 57 were linked, button 55 took one away, and this leaves
    // 1.
    EXPECT_EQ (countLinked(), 1);
    EXPECT_TRUE (entries.back().linked);
}

TEST (LinkEditor, KeepsToTheEditedInstanceWhileOthersLeave)
{
    LinkRig rig;
    auto first = makeInstance ("First"), second = makeInstance ("Second"), third = makeInstance ("Third");
    rig.join (rig, "Own");
    rig.join (*third, "Stems");
    rig.choose (instanceBox, "Second");

    rig.press ("Escape");
    ASSERT_FALSE (rig.has (mainDialog));
    rig.open ("button_paramlinkeditor", mainDialog);
    // Closing and reopening the dialog must keep the selected instance rather than return to Bed.
    EXPECT_EQ (rig.box (instanceBox).getText(), "Second");

    // First was created before Second, so a selection remembered by position could slip to another
    // instance. Choosing a group next shows which instance is really being edited.
    first.reset();
    rig.choose (groupBox, "Stems");
    EXPECT_EQ (rig.members(), (Names { "Second", "Third" }));

    // Now the edited instance itself goes, and the dialog must fall back to its own instance, Bed,
    // along with Bed's group and members.
    second.reset();
    rig.window->settle();
    EXPECT_EQ (rig.items (instanceBox), (Names { "Bed", "Third" }));
    EXPECT_EQ (rig.box (instanceBox).getText(), "Bed");
    EXPECT_EQ (rig.box (groupBox).getText(), "Own");
    EXPECT_EQ (rig.members(), Names { "Bed" });
}

TEST (LinkEditor, TheNameFieldRenamesTheOwnInstance)
{
    LinkRig rig;
    const auto other = makeInstance ("Objects");
    rig.join (rig, "Stems");
    rig.join (*other, "Stems");
    // Edits another instance on purpose: the name field must still rename Bed and leave Objects
    // alone.
    rig.choose (instanceBox, "Objects");

    const auto append = [&] (const char* text)
    {
        rig.click ("textField_instancename");
        typeText (text);
    };

    append (" 1");
    // Clicking elsewhere takes the focus from the field, which commits the text.
    rig.click ("label_linkgroupEditor");
    EXPECT_EQ (rig.items (instanceBox), (Names { "Bed 1", "Objects" }));
    EXPECT_EQ (rig.members(), (Names { "Bed 1", "Objects" }));

    append ("x");
    // With the field focused, Escape drops the edit and leaves the dialog open; the next append()
    // depends on that.
    rig.press ("Escape");
    EXPECT_EQ (rig.processor.getInstanceName(), "Bed 1");

    // "Bed 1" and these 17 characters make 22, so the limit of 20 cuts the final "78". Closing the
    // dialog commits the rest.
    append ("23456789012345678");
    rig.click (*rig.dialog (mainDialog).getCloseButton());
    EXPECT_FALSE (rig.has (mainDialog));
    EXPECT_EQ (rig.processor.getInstanceName(), "Bed 1234567890123456");
}

TEST (LinkEditor, TheNameEditorRefusesEmptyAndTakenNames)
{
    LinkRig rig;
    rig.join (rig, "Stems");
    rig.open ("button_addgroup", nameEditor);
    // The offered name comes up selected, so typing replaces it and a single BackSpace empties the
    // field.
    EXPECT_EQ (rig.nameField().getHighlightedText(), "Group 2");

    rig.press ("BackSpace");
    rig.press ("Return");
    EXPECT_EQ (rig.nameField().getHighlightedText(), "Group 2");

    // A taken name is refused like an empty one: the editor stays open and offers "Group 2" again,
    // selected.
    typeText ("Stems");
    rig.click ("button_grpngroupyes");
    EXPECT_EQ (rig.nameField().getHighlightedText(), "Group 2");

    // These are 21 digits, of which the first 20 are kept.
    typeText ("123456789012345678901");
    rig.press ("Return");
    EXPECT_FALSE (rig.has (nameEditor));
    EXPECT_EQ (rig.items (groupBox), (Names { "none", "Stems", "12345678901234567890" }));
}

TEST (LinkEditor, OnlyCancellingANewGroupRemovesIt)
{
    LinkRig rig;
    rig.join (rig, "Stems");

    rig.open ("button_addgroup", nameEditor);
    // The group exists from the moment the editor opens, so answering no has to take it out again.
    rig.click ("button_grpngroupno");
    EXPECT_EQ (rig.groups(), Names { "Stems" });

    rig.open ("button_renamegroup", nameEditor);
    typeText ("x");
    rig.click ("button_grpngroupno");

    rig.open ("button_delgroup", confirmation);
    // Return must not confirm a deletion; the prompt has to stay open for the click that follows.
    rig.press ("Return");
    rig.click ("button_delgroupno");

    rig.open ("button_delgroup", confirmation);
    rig.press ("Escape");

    rig.open ("button_addgroup", nameEditor);
    typeText ("x");
    // The first Escape only restores the offered name, the second closes the editor. Unlike the no
    // button, closing this way keeps the new group.
    rig.press ("Escape");
    EXPECT_EQ (rig.nameField().getText(), "Group 2");
    rig.press ("Escape");

    EXPECT_FALSE (rig.has (nameEditor) || rig.has (confirmation));
    EXPECT_TRUE (rig.has (mainDialog));
    EXPECT_EQ (rig.groups(), (Names { "Stems", "Group 2" }));
}

struct Prompt
{
    const char *opener, *window, *answer;
};

// Each answer is the one that would alter a group. For a new group that is no, since cancelling
// removes it; for the other two it is yes.
constexpr Prompt prompts[] { { "button_renamegroup", nameEditor, "button_grpngroupyes" },
                             { "button_addgroup", nameEditor, "button_grpngroupno" },
                             { "button_delgroup", confirmation, "button_delgroupyes" } };

TEST (LinkEditor, APromptWhoseGroupHasGoneChangesNothing)
{
    LinkRig rig;

    for (const auto& prompt : prompts)
    {
        // The second pass puts another group in the place of the removed one, which a prompt that
        // remembered only a position would change by mistake.
        for (const auto isReplaced : { false, true })
        {
            rig.join (rig, "Doomed");
            rig.open (prompt.opener, prompt.window);
            // The last group is the prompt's own: "Doomed" for renaming and deleting, or the one
            // that opening the add prompt has just created behind it.
            rig.manager.removeGroup ((int) rig.manager.groups.size() - 1);

            if (isReplaced)
                rig.manager.addGroup ("Bystander", true);

            // Taken after the removal and the replacement, so any later difference comes from the
            // answer alone.
            const auto before = rig.groups();
            rig.click (prompt.answer);
            EXPECT_FALSE (rig.has (prompt.window)) << prompt.opener;
            EXPECT_EQ (rig.groups(), before) << prompt.opener;

            // The rig serves all six rounds, so each must start without groups.
            while (! rig.manager.groups.empty())
                rig.manager.removeGroup (0);
        }
    }
}

TEST (LinkEditor, TheEditorClosesWithAnythingOpen)
{
    const std::function<void (LinkRig&)> preparations[] {
        [] (LinkRig& rig) { rig.click ("textField_instancename"); }, [] (LinkRig& rig) { rig.openMenu (groupBox); },
        [] (LinkRig& rig) { rig.open ("button_renamegroup", nameEditor); },
        [] (LinkRig& rig) { rig.open ("button_delgroup", confirmation); },
        [] (LinkRig& rig)
        {
            // Answered, with the removal still in the message queue.
            rig.open ("button_renamegroup", nameEditor);
            // Calls the handler directly, because press() would settle the window and let the
            // queued removal run too early.
            rig.window->get<OV::GUITextField> ("textField_groupname").onReturnKey (rig.nameField());
        }
    };

    for (const auto& prepare : preparations)
    {
        LinkRig rig;
        rig.join (rig, "Stems");
        prepare (rig);
        rig.closeEditor();

        // Emitted once the editor is closed, so a dialog still listening to the manager would be
        // called here.
        rig.manager.changed.emit();
        // The desktop must end up without any component, which also rules out a menu or prompt
        // left behind.
        EXPECT_TRUE (waitUntil ([] { return juce::Desktop::getInstance().getNumComponents() == 0; }));
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_EQ (rig.processor.instanceInfo.groupName, "Stems");
    }
}

TEST (LinkEditor, APromptOutlivesTheDialogThatALayoutChangeCloses)
{
    LinkRig rig;
    rig.open ("button_addgroup", nameEditor);
    // Changing the channel layout closes the main dialog, while the name editor must stay usable
    // for the typing below.
    rig.setLayout (juce::AudioChannelSet::create5point1());
    ASSERT_TRUE (waitUntil ([&] { return ! rig.has (mainDialog); }));

    typeText ("Stems");
    rig.press ("Return");
    EXPECT_EQ (rig.groups(), Names { "Stems" });
}

TEST (LinkEditor, TypingReplacesTheOfferedNameThoughTheFocusCameAfterALayout)
{
    LinkRig rig;
    rig.open ("button_addgroup", nameEditor);
    // Lays the field out while it has no focus and only then gives the focus back. If the
    // selection were lost on the way, remains of the offered name would show up in the group's
    // name.
    juce::Component::unfocusAllComponents();
    handlePendingEvents();
    rig.window->get ("textField_groupname").layout();
    rig.nameField().grabKeyboardFocus();

    typeText ("Stems");
    rig.press ("Return");
    EXPECT_EQ (rig.groups(), Names { "Stems" });
}

TEST (LinkEditor, NoPlateCoversAText)
{
    for (const auto scale : { 1.0f, 2.0f })
    {
        LinkRig rig (scale);
        const auto objects = makeInstance ("Objects 1-118");
        // Two members are needed, as the second row of the member list is among the texts checked
        // below.
        rig.join (*objects, "Music stems");
        rig.join (rig, "Music stems");
        rig.click ("button_param1");
        rig.click ("button_param5");

        const auto expectTexts = [&] (const char* dialogName, std::initializer_list<const char*> names)
        {
            savePicture (capture (rig.dialog (dialogName)), dialogName + juce::String (scale));

            for (const auto* name : names)
            {
                const auto picture = capture (*rig.window->get (name).components.at (0));
                // Samples only the middle row of pixels: in a picture 20 high, that is row 10. One
                // pixel brighter than half is enough to show that the text isn't covered.
                const auto isBright = [&] (int i)
                { return picture.getPixelAt (i, picture.getHeight() / 2).getBrightness() > 0.5f; };

                EXPECT_TRUE (std::ranges::any_of (std::views::iota (0, picture.getWidth()), isBright)) << name;
            }
        };

        // Hovering brings up the hint, so the dialog is pictured with the hint showing.
        rig.window->moveMouse (groupBox);
        EXPECT_TRUE (waitUntil ([&] { return rig.has ("combobox_groupshint"); }));
        expectTexts (mainDialog, { "textField_instancename", "label_editedInstance", instanceBox, "button_addallparams",
                                   "label_paramslist", "button_param0", "listboxviewport_listBox_memberlist1" });

        savePicture (capture (rig.openMenu (groupBox)), "link-menu" + juce::String (scale));
        rig.press ("Escape");

        rig.open ("button_renamegroup", nameEditor);
        expectTexts (nameEditor, { "textField_groupname", "button_grpngroupno" });
        rig.click ("button_grpngroupno");

        rig.open ("button_delgroup", confirmation);
        expectTexts (confirmation, { "label_confirmdelete2", "button_delgroupyes" });
    }
}
} // namespace
