/*
 * Works the editor's top row as a user would: saving and loading presets through the file chooser,
 * picking one from the list, and switching, copying and undoing snapshots. Results are read mostly
 * from the threshold label, which each step sets to a value that tells success from no change. The
 * chooser is a separate modal window, so chooseFile() waits for focus and position before sending
 * it input.
 */
#include "gui/buttons/GUIButton.h"
#include "gui/text/GUILabel.h"
#include "platform/SystemFolders.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr juce::Point presetName { 300, 42 }, presetMenu { 476, 44 }, presetLoad { 350, 42 }, presetSave { 410, 42 };
constexpr juce::Point undo { 536, 44 }, redo { 575, 44 }, selectA { 635, 44 }, copy { 674, 44 }, selectB { 713, 44 };

juce::File createPresetFolder()
{
    // Succeeds too when the folder is already there from an earlier run.
    const auto folder = OV::getSharedDataFolder().getChildFile ("Orvane Audio/Brontel/Presets");
    EXPECT_TRUE (folder.createDirectory());
    return folder;
}

bool aWindowIsModal()
{
    return juce::Component::getCurrentlyModalComponent() != nullptr;
}

// Opens the preset actions, clicks one and enters a file name in the chooser. A failed ASSERT
// returns only from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void chooseFile (EditorRig& rig, juce::Point<int> action, const juce::String& name)
{
    rig.window->click (presetMenu);
    rig.window->settle();
    rig.window->click (action);

    ASSERT_TRUE (TestDesktop::waitUntil (aWindowIsModal));
    auto* dialog = dynamic_cast<juce::ResizableWindow*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (dialog, nullptr);
    // Keys go to whichever window has the focus, and clicks need the dialog's final position, so
    // both are awaited before the name field is touched.
    ASSERT_TRUE (TestDesktop::waitUntil ([dialog] { return dialog->getPeer()->isFocused(); }));
    TestDesktop::waitUntilPlaced (*dialog);

    juce::Component* nameField = nullptr;

    // The name field is the text editor two levels below the dialog's content.
    for (auto* browser : dialog->getContentComponent()->getChildren())
        for (auto* part : browser->getChildren())
            if (dynamic_cast<juce::TextEditor*> (part) != nullptr)
                nameField = part;

    ASSERT_NE (nameField, nullptr);
    rig.window->click (*nameField);
    ASSERT_TRUE (
        TestDesktop::waitUntil ([&] { return nameField->hasKeyboardFocus (false) && dialog->getPeer()->isFocused(); }))
        << "The chooser's name field did not take the keyboard";

    {
        // Selects the old text so that typing replaces it. The inner scope ends the hold on
        // Control before the name is typed, or its letters would act as shortcuts.
        const TestDesktop::HeldKey control ("Control_L");
        TestDesktop::pressKey ("a");
    }

    TestDesktop::typeText (name);
    TestDesktop::pressKey ("Return");
    ASSERT_TRUE (TestDesktop::waitUntil ([] { return ! aWindowIsModal(); }));
    rig.window->settle();
}
} // namespace

TEST (TopRow, SavesAndLoadsPresets)
{
    const auto folder = createPresetFolder();
    EditorRig rig;
    EXPECT_EQ (rig.textOf ("button_preset_label_"), "Init");

    rig.set (QPParam::threshAbove, -30.0f);
    // Typed without an extension, the name is saved as Gentle.xml, and the label shows it without
    // one.
    ASSERT_NO_FATAL_FAILURE (chooseFile (rig, presetSave, "Gentle"));
    EXPECT_TRUE (folder.getChildFile ("Gentle.xml").existsAsFile());
    EXPECT_EQ (rig.textOf ("button_preset_label_"), "Gentle");

    // Moves the threshold off the saved -30, so that only a real load can bring it back.
    rig.set (QPParam::threshAbove, -6.0f);
    ASSERT_NO_FATAL_FAILURE (chooseFile (rig, presetLoad, "Gentle.xml"));
    EXPECT_EQ (rig.textOf ("slider_threshAbove"), "-30");

    // The name is back in the place of the three actions, and opens the list.
    rig.set (QPParam::threshAbove, -6.0f);
    rig.window->click (presetName);
    ASSERT_TRUE (TestDesktop::waitUntil (aWindowIsModal));
    TestDesktop::pressKey ("Down");
    TestDesktop::pressKey ("Return");
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return std::abs (rig.get (QPParam::threshAbove) + 30.0f) < 0.01f; }));
}

TEST (TopRow, SnapshotsSwitchCopyAndKeepTheirOwnHistories)
{
    EditorRig rig;
    const auto thresholdAfter = [&] (juce::Point<int> button)
    {
        rig.window->click (button);
        rig.window->settle();
        return rig.textOf ("slider_threshAbove");
    };

    // Pulls the threshold of snapshot A from -18 down to -38, which makes one undo step in A's
    // history.
    rig.window->drag ({ 244, 155 }, { 0, 111 });
    EXPECT_EQ (thresholdAfter (selectB), "-18");
    EXPECT_TRUE (rig.window->get<OV::GUIButton> ("button_selectB").getToggleState());
    EXPECT_FALSE (rig.window->get<OV::GUIButton> ("button_selectA").getToggleState());
    // B has no edits yet, so undo does nothing here. The next line shows that it did not reach
    // into A's history either.
    EXPECT_EQ (thresholdAfter (undo), "-18");
    EXPECT_EQ (thresholdAfter (selectA), "-38");
    EXPECT_EQ (thresholdAfter (undo), "-18");
    EXPECT_EQ (thresholdAfter (redo), "-38");

    // The copy goes from the current snapshot to the other one.
    EXPECT_EQ (thresholdAfter (copy), "-38");
    EXPECT_EQ (thresholdAfter (selectB), "-38");
    // Edits B and copies again, now in the other direction, from B to A.
    rig.set (QPParam::threshAbove, -5.0f);
    EXPECT_EQ (thresholdAfter (copy), "-5");
    EXPECT_EQ (thresholdAfter (selectA), "-5");
}
