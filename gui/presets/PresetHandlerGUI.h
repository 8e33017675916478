#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace OV
{
class PluginEditorCommons;
class PresetHandler;

/// The editor's side of presets: the menu of the preset folder, the load and save dialogs, and the alerts that they
/// raise. Menu and dialogs run asynchronously and have no effect once this object is gone; the dialogs close with it,
/// the menu with the editor. Each of them shows an alert instead if there is no preset folder. Message thread only.
class PresetHandlerGUI
{
public:
    /// `menuLookAndFeel` may be null; otherwise it must live as long as the editor's widgets.
    PresetHandlerGUI (PresetHandler* presetHandler, PluginEditorCommons* editor, juce::LookAndFeel* menuLookAndFeel);

    /// Shows the preset folder as a menu at `target`, or at the mouse if that is null. Choosing a preset loads it and
    /// then calls `afterLoad`, which may be empty.
    void loadFromPresetList (juce::Component* target, std::function<void()> afterLoad = {});

    void openLoadDialog();
    void openSaveDialog();

    /// What the save dialog does with the user's choice: a name that does not end in ".xml", in any letter case, gets
    /// ".xml", with a question first if that makes it the name of an existing file, and a failure raises an alert.
    void saveChosenFile (const juce::File& file);

    static void alertPresetFolderDoesNotExist (PluginEditorCommons* editor);

    /// Decides which presets can be chosen from the menu; all of them if empty.
    std::function<bool (const juce::File&)> isPresetEnabled;

    /// False takes JUCE's own file dialogs even where the system has some.
    bool useSystemDialogs = true;

private:
    const juce::File* getFolderOrAlert();

    /// Appends the presets below `folder` to `presets`; the item with the ID n stands for entry n - 1.
    juce::PopupMenu createMenu (const juce::File& folder, juce::Array<juce::File>& presets) const;

    void choose (const juce::String& title, int flags, std::function<void (const juce::File&)> onChosen);
    void save (const juce::File&);

    PresetHandler& presetHandler;
    PluginEditorCommons& editor;
    juce::LookAndFeel* const menuLookAndFeel;

    std::unique_ptr<juce::FileChooser> chooser;
    juce::ScopedMessageBox overwriteQuestion;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetHandlerGUI)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetHandlerGUI)
};
} // namespace OV
