/*
 * Opens the input selector by labelling the channels, measuring the window and filling its two
 * halves, and closes it by removing the window by name.
 */
#include "dialogs/selector/QPInputSelector.h"

#include "dialogs/selector/SelectorPanel.h"

namespace
{
constexpr int windowHeight = 480;
} // namespace

void QPInputSelector::open()
{
    using namespace QPSelector;

    auto& processor = editor.getProcessor();
    const auto inputs = labelChannels (processor, InputBus::main);
    const auto detectorInputs =
        processor.getKernel().externalSideChain ? labelChannels (processor, InputBus::sideChain) : inputs;
    // The longer list sets the width for both halves: outside the module, 2 inputs with a side
    // chain of 16 channels need 16 * 35 - 5 + 60 = 615.
    const Metrics metrics (processor.hostedAsModule, (int) std::max (inputs.size(), detectorInputs.size()));

    if (const auto window =
            QPLayout::Panel::open (editor, { windowName, "Input Configuration", metrics.width, windowHeight }))
    {
        const SelectorPanel panel (*window, metrics);
        addDetectorMixer (panel, detectorInputs);
        addInputSelection (panel, inputs);
    }
}

void QPInputSelector::close()
{
    editor.removeElement (QPSelector::windowName);
}
