// The detectors' input: where it comes from, its meter, and a switch to listen to it.

#include "editor/detector/BottomRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/LevelMeter.h"
#include "gui/containers/GUIDialogWindow.h"

namespace QPLayout
{
namespace
{
/// It blinks while it is on, since nobody wants to print the detector input by mistake.
void addListenButton (const Row& row)
{
    const Button button { "button_listenSC",
                          { 63, 29, 34, 35 },
                          QPSprites::listen,
                          { { "Listen to detector input", "which can be external", "sidechain or main input" },
                            { -58, -50, 150, 50 } } };
    // Both functions of the toggle and the refresh below keep this reference, so the engine must
    // outlive them.
    auto& listening = row.kernel.engine.sideChainListen;

    // Stays in place under the blinking button, so that the socket shows a button at rest, not a
    // gap, during the dark half of each blink.
    addPicture (row, "bg_listenSC", button.bounds, 2, QPSprites::listenAtRest);
    addToggle (
        row, button, [&listening] { return listening.load(); }, [&listening] (bool on) { listening = on; });

    row.onRefresh (
        [row, name = button.name, &listening, phase = 0] (const Refresh& pass) mutable
        {
            // Counted in refreshes, not in milliseconds, so the speed of the blink depends on how
            // often the editor refreshes.
            constexpr int refreshesPerBlink = 60;

            // While off, the first condition holds and the button stays visible. While on, it is
            // visible for phases 0 to 29 and hidden for 30 to 59, then 59 wraps to 0. Switching
            // off resets the phase, so the next blink begins with the visible half.
            row.show (name, ! listening || phase < refreshesPerBlink / 2, pass.fadeMs);
            phase = listening ? (phase + 1) % refreshesPerBlink : 0;
        });
}

void switchExternalSideChain (const Row& row, bool on)
{
    {
        // The flag, the selector's link and the published state change under one lock, so another
        // holder of it can't see half of the switch. The scope ends before the window is closed
        // and the host is called, which keeps the lock short.
        const std::scoped_lock lock (*row.kernel.getLock());
        row.kernel.externalSideChain = on;

        // Switching on breaks the link of the input selectors. Switching off leaves it broken, as
        // the earlier state is not stored.
        if (on)
            row.kernel.inputSelectorLinked = false;

        row.kernel.publishDisplayState();
    }

    // Both show the channels of the other bus.
    if (auto* inputSelector = row.editor.findElement<OV::GUIDialogWindow> ("dw_InputSelector"))
        inputSelector->closeWindow();

    row.processor.scMeterExpanded = false;
    row.processor.requestHostRefresh();
}

/// One for each bar of the meter, which leaves out the sources that are not selected.
juce::StringArray getDetectorChannelNames (const Row& row)
{
    // Read once, so that the bus and the naming agree even if the flag changes in between.
    const bool external = row.kernel.externalSideChain;
    auto names = getChannelNames (row.processor.getChannelLayoutOfBus (true, external ? 1 : 0), external);

    // Runs backwards because a removal moves the later names down. With three sources and the
    // middle one deselected, index 2 is tested first, then 1 is removed, and index 0 still means
    // source 0.
    for (auto source = names.size(); --source >= 0;)
        if (! row.kernel.scInputSelected[static_cast<size_t> (source)])
            names.remove (source);

    return names;
}
} // namespace

void addSideChainSection (const Row& row)
{
    addListenButton (row);

    if (! row.processor.moduleHostOption)
        addToggle (
            row,
            { "button_extSC",
              { 63, 62, 34, 35 },
              QPSprites::externalSideChain,
              { { "Enable external", "sidechain input" }, { -33, -40, 100, 40 } } },
            [row] { return row.kernel.externalSideChain.load(); },
            [row] (bool on) { switchExternalSideChain (row, on); });

    addLevelMeter (row, { .name = "metering_SC",
                          .position = { 115, 36 },
                          .title = "Level Detector Input Meter",
                          .expanded = &row.processor.scMeterExpanded,
                          .numChannels = [row] { return row.kernel.detectorChannelCount.load(); },
                          .readPeak = [row] (int channel) { return row.kernel.readSideChainMeter (channel); },
                          .channelNames = [row] { return getDetectorChannelNames (row); },
                          .plateName = "bg_meterSC",
                          .thresholdName = "drawing_scthr" });
}
} // namespace QPLayout
