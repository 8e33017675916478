#pragma once

#include "editor/QPGUIDescription.h"
#include "gui/base/PluginEditorBase.h"
#include "product/QPPluginProcessor.h"

namespace OV
{
class PresetHandlerGUI;
}

class QPDialogs;

/// The product's editor. Its widgets, and the rules that keep them up to date, come from QPGUIDescription; here is
/// only what the sections share. Message thread.
class QPPluginEditor final : public OV::PluginEditorBase<QPPluginProcessor, QPPluginEditor, QPGUIDescription>
{
public:
    enum class Dialog
    {
        about,
        inputSelector,
        linkGroups
    };

    explicit QPPluginEditor (QPPluginProcessor&);
    ~QPPluginEditor() override;

    void initialize() override;
    void update() override;
    void resized() override;

    /// Exists once the editor is built.
    OV::PresetHandlerGUI& getPresetHandlerGUI() const { return *presetHandlerGUI; }

    QPDialogs& getDialogs() const { return *dialogs; }

    /// Emitted by the buttons that open a dialog.
    OV::Sender<Dialog> dialogRequested;

    /// Called after every layout pass, for a host that has to follow the editor's size.
    std::function<void()> onResized;

    /// What the user is looking at. The refresh applies it; it is not saved.
    bool showBelowControls = false;
    bool showPresetActions = false;
    std::optional<int> mainSlopeSelection, scSlopeSelection; ///< The open slope screen of either pair of filters.

private:
    void runRefreshRules (int fadeMs);
    void closeDialogsOfOldLayout();

    std::unique_ptr<OV::PresetHandlerGUI> presetHandlerGUI;
    std::unique_ptr<QPDialogs> dialogs;

    /// Copies of the description's: they remember what they last applied.
    std::vector<QPGUIDescription::RefreshRule> refreshRules;

    /// Set on the thread that changes the buses.
    std::atomic<bool> layoutChanged { false };

    /// What the kernel asked for with a change of topology, until the next refresh takes it.
    std::atomic<int> topologyFadeMs { QPGUIDescription::Refresh::standardFadeMs };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QPPluginEditor)
};
