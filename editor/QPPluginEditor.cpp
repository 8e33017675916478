/*
 * Carries changes in the processor and the kernel over to the widgets. Both signals only store a
 * value in an atomic, which the next pass of the refresh rules takes and hands to each rule.
 * initialize() copies the rules and runs them once, before any update(); from then on update()
 * repeats them with the standard fade.
 */
#include "editor/QPPluginEditor.h"

#include "dialogs/QPDialogs.h"
#include "gui/presets/PresetHandlerGUI.h"

QPPluginEditor::QPPluginEditor (QPPluginProcessor& owner)
    : PluginEditorBase (owner), dialogs (std::make_unique<QPDialogs> (*this))
{
    setComponentID ("PluginEditor");
    owner.layoutChanged.connect (this, [this] { layoutChanged = true; });
    owner.getKernel().topologyChanged.connect (this, [this] (int fadeMs) { topologyFadeMs = fadeMs; });
}

QPPluginEditor::~QPPluginEditor()
{
    // Called here because the base class's destructor runs only after this class's members are
    // gone.
    stopRendering();
    getProcessor().layoutChanged.disconnect (this, true);
    getProcessor().getKernel().topologyChanged.disconnect (this, true);
}

void QPPluginEditor::initialize()
{
    auto& layout = *getGUIDescription();

    presetHandlerGUI = std::make_unique<OV::PresetHandlerGUI> (getProcessor().getKernel().presetHandler.get(), this,
                                                               layout.lookAndFeel.get());
    // runRefreshRules() below walks this copy, so it has to be filled first.
    refreshRules = layout.refreshRules;
    dialogs->overlays.open (/*force*/ false);

    // So that the first frame is already the right one.
    runRefreshRules (QPGUIDescription::Refresh::instantFadeMs);
    forEachElement ([] (OV::GUIElement& element) { element.update(); });
}

void QPPluginEditor::update()
{
    runRefreshRules (QPGUIDescription::Refresh::standardFadeMs);
}

void QPPluginEditor::resized()
{
    PluginEditorBase::resized();
    juce::NullCheckedInvocation::invoke (onResized);
}

void QPPluginEditor::runRefreshRules (int fadeMs)
{
    // While audio runs, each chunk publishes this, and the audio thread must not wait for the editor. Without audio,
    // nothing else would follow the parameters and the buses.
    if (auto& processor = getProcessor(); ! processor.isAudioRunning())
    {
        auto& kernel = processor.getKernel();
        const std::scoped_lock lock (*kernel.getLock());
        kernel.publishDisplayState();
    }

    // Reading and resetting in one step keeps a request that arrives during the pass for the next
    // one. Through std::min the kernel can shorten the fade of this pass but not lengthen it.
    const auto askedFadeMs = topologyFadeMs.exchange (QPGUIDescription::Refresh::standardFadeMs);
    const QPGUIDescription::Refresh pass { .fadeMs = fadeMs,
                                           .topologyFadeMs = std::min (fadeMs, askedFadeMs),
                                           .busesChanged = layoutChanged.exchange (false) };

    for (auto& rule : refreshRules)
        rule (pass);

    if (pass.busesChanged)
        post ([this] { closeDialogsOfOldLayout(); });
}

void QPPluginEditor::closeDialogsOfOldLayout()
{
    dialogs->inputSelector.close();
    dialogs->linkEditor.close();
}
