/*
 * Lets the user load and save preset files through a menu, file dialogs and alert windows. The
 * menu and both dialogs first ask for the preset folder and stop with an alert if there is none.
 * Otherwise they return at once, and a callback finishes the job: a file to load goes straight to
 * the preset handler, while a file to save passes through saveChosenFile, which settles its name
 * and any overwriting, and then save. The menu and the overwrite question hold weak references to
 * this object, whereas the file dialog is owned by it.
 */
#include "gui/presets/PresetHandlerGUI.h"

#include "framework/PresetHandler.h"
#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/text/GUILabel.h"

namespace OV
{
namespace
{
constexpr auto presetPattern = "*.xml";
constexpr auto presetExtension = ".xml";
constexpr auto alertName = "dialogWindow_nopresetfile";
constexpr auto alertTitle = "ALERT";

// The label joins the alert window by naming it as its parent, which is why showAlert adds the
// window first.
void addAlertLabel (PluginEditorCommons& editor,
                    const char* name,
                    juce::Rectangle<int> bounds,
                    std::vector<juce::String> lines,
                    float fontHeight)
{
    LabelDescriptor record { { .name = name, .layout = fixedLayout (bounds), .parent = alertName },
                             std::move (lines),
                             juce::Colours::white };

    record.configure = [fontHeight] (GUILabel& label)
    {
        label.setFont (label.getLookAndFeel().mainFont.withHeight (fontHeight));
        label.setJustification (juce::Justification::centred);
    };

    editor.addAndInit (record);
}

/// Does nothing while an alert is open.
void showAlert (PluginEditorCommons& editor, std::vector<juce::String> lines)
{
    if (editor.findElement<GUIDialogWindow> (alertName) != nullptr)
        return;

    DialogWindowDescriptor window { { .name = alertName, .layout = fixedLayout ({ 520, 200 }) } };
    window.backgroundColour = juce::Colours::darkred.darker (0.4f);
    window.title = alertTitle;
    window.escapeKeyCloses = true;
    editor.addAndInit (window)->open (true);

    addAlertLabel (editor, "label_sourceSetup_title", { 20, 20, 480, 40 }, { alertTitle }, 30.0f);
    addAlertLabel (editor, "label_sourceSetup_msg", { 20, 60, 480, 120 }, std::move (lines), 14.0f);
}

juce::Array<juce::File> findSorted (const juce::File& folder, juce::File::TypesOfFileToFind kind, const char* pattern)
{
    // Not recursive, because createMenu walks the subfolders itself.
    auto found = folder.findChildFiles (kind, false, pattern);
    // Natural order puts "Pad 2" before "Pad 10", which plain text order would reverse.
    juce::File::NaturalFileComparator order (true);
    found.sort (order);
    return found;
}

/// Whatever else follows a full stop, as in "Bus 5.1" or "Drums.Bright", is part of the name.
bool isPresetFile (const juce::File& file)
{
    return file.getFileName().endsWithIgnoreCase (presetExtension);
}
} // namespace

PresetHandlerGUI::PresetHandlerGUI (PresetHandler* handler, PluginEditorCommons* owner, juce::LookAndFeel* lookAndFeel)
    : presetHandler (*handler), editor (*owner), menuLookAndFeel (lookAndFeel)
{
}

void PresetHandlerGUI::alertPresetFolderDoesNotExist (PluginEditorCommons* editor)
{
    showAlert (*editor, { "Preset folder does not exist! Please reinstall the software properly",
                          "to have the preset folder created! You may also need to restart",
                          "your DAW or reinstantiate the plugin." });
}

// Returns null with the alert already raised, so a caller only has to stop.
const juce::File* PresetHandlerGUI::getFolderOrAlert()
{
    const auto* folder = presetHandler.getPresetFolder();

    if (folder == nullptr)
        alertPresetFolderDoesNotExist (&editor);

    return folder;
}

void PresetHandlerGUI::loadFromPresetList (juce::Component* target, std::function<void()> afterLoad)
{
    const auto* folder = getFolderOrAlert();

    if (folder == nullptr)
        return;

    juce::Array<juce::File> presets;
    auto menu = createMenu (*folder, presets);
    menu.setLookAndFeel (menuLookAndFeel);

    // The list is copied here, after createMenu has filled it. The callback needs its own copy
    // because showMenuAsync returns before the user has chosen.
    const auto menuClosed = [self = juce::WeakReference (this), presets, done = std::move (afterLoad)] (int itemId)
    {
        // An ID of 0 means that the menu was dismissed; ID 3 loads presets[2].
        if (self != nullptr && itemId > 0)
        {
            self->presetHandler.loadPreset (presets[itemId - 1]);
            // An empty function is skipped here.
            juce::NullCheckedInvocation::invoke (done);
        }
    };

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (target), menuClosed);
}

// Subfolders come first, and each becomes a submenu by recursion. All levels append to the same
// array, so IDs are unique across the whole menu: if the only subfolder holds two presets, they
// take 1 and 2, and the first preset beside that folder gets 3.
juce::PopupMenu PresetHandlerGUI::createMenu (const juce::File& folder, juce::Array<juce::File>& presets) const
{
    juce::PopupMenu menu;

    for (const auto& subFolder : findSorted (folder, juce::File::findDirectories, "*"))
        menu.addSubMenu (subFolder.getFileName(), createMenu (subFolder, presets));

    // The pattern would be taken letter case and all.
    for (const auto& file : findSorted (folder, juce::File::findFiles, "*"))
    {
        if (! isPresetFile (file))
            continue;

        presets.add (file);
        // The size after adding serves as the ID, so numbering starts at 1. Disabled presets are
        // counted too, which keeps IDs and entries in step.
        menu.addItem (presets.size(), PresetHandler::getPresetNameOf (file),
                      ! isPresetEnabled || isPresetEnabled (file));
    }

    return menu;
}

void PresetHandlerGUI::openLoadDialog()
{
    choose ("Load Preset", juce::FileBrowserComponent::openMode,
            [this] (const juce::File& file) { presetHandler.loadPreset (file); });
}

void PresetHandlerGUI::openSaveDialog()
{
    choose ("Save Preset", juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting,
            [this] (const juce::File& file) { saveChosenFile (file); });
}

// Both dialogs share one chooser, so opening either replaces the other. The callbacks can hold a
// plain pointer to this object because the chooser belongs to it.
void PresetHandlerGUI::choose (const juce::String& title, int flags, std::function<void (const juce::File&)> onChosen)
{
    const auto* folder = getFolderOrAlert();

    if (folder == nullptr)
        return;

    // Replacing or destroying the chooser closes its dialog and drops its callback.
    chooser = std::make_unique<juce::FileChooser> (title, *folder, presetPattern, useSystemDialogs);
    // Returns at once, so the chooser has to live on in the member until the dialog ends.
    chooser->launchAsync (flags | juce::FileBrowserComponent::canSelectFiles,
                          [chosen = std::move (onChosen)] (const juce::FileChooser& dialog)
                          {
                              // A cancelled dialog yields an empty File.
                              if (const auto file = dialog.getResult(); file != juce::File())
                                  chosen (file);
                          });
}

void PresetHandlerGUI::saveChosenFile (const juce::File& file)
{
    // "Bus 5.1" becomes "Bus 5.1.xml", while "Pad.XML" stays as it is.
    const auto target = isPresetFile (file) ? file : juce::File (file.getFullPathName() + presetExtension);

    // The dialog has asked about the name as it was typed.
    if (target == file || ! target.exists())
    {
        // Choosing an existing "Pad.xml" by its full name saves at once. Typing "Pad" while
        // "Pad.xml" exists goes on to the question below.
        save (target);
        return;
    }

    const auto question = juce::MessageBoxOptions::makeOptionsOkCancel (
        juce::MessageBoxIconType::WarningIcon, "File already exists",
        "There's already a file called " + target.getFileName() + ".\n\nAre you sure you want to overwrite it?",
        "Overwrite", "Cancel", &editor);

    // The question stays open only as long as this member holds it, so a new one replaces the old.
    // Cancel reports 0 and leaves the file alone.
    overwriteQuestion = juce::AlertWindow::showScopedAsync (question,
                                                            [self = juce::WeakReference (this), target] (int confirmed)
                                                            {
                                                                if (self != nullptr && confirmed != 0)
                                                                    self->save (target);
                                                            });
}

void PresetHandlerGUI::save (const juce::File& file)
{
    // If another alert is still open, showAlert keeps that one and this message is dropped.
    if (! presetHandler.savePreset (file))
        showAlert (editor, { "Preset file could not be written. Please check if you have sufficient",
                             "space and privileges to access the chosen folder and save the file!" });
}
} // namespace OV
