/*
 * Lays out the table of values that linked instances share: the parameters, the topology, the
 * detectors' times and the latency hold. Entries beyond the parameters also get a reader that
 * turns a kernel's setting into a float, which `applyLinkedValue` turns back.
 */
#include "kernel/QPLinkGroup.h"

#include "framework/AudioParameter.h"
#include "kernel/QPAudioKernel.h"

namespace
{
constexpr int maxEntryNameLength = 128;

float fromSwitch (bool isOn)
{
    return isOn ? 1.0f : 0.0f;
}
} // namespace

QPLinkGroup::QPLinkGroup (const juce::String& groupName, const QPAudioKernel& anyKernel) : name (groupName)
{
    for (size_t i = 0; i < QPParam::count; ++i)
        entries[i].name = anyKernel.getParameter (i).getName (maxEntryNameLength);

    // A reader is handed the kernel at each call and captures at most the detector's index, so the
    // table does not depend on the kernel it was built from.
    const auto describe = [this] (size_t index, const juce::String& entryName, auto reader)
    {
        entries[index].name = entryName;
        entries[index].reader = reader;
    };

    describe (topologyEntry, "DURU",
              [] (QPAudioKernel& kernel) { return fromSwitch (kernel.topology == QPAudioKernel::threeDetectors); });

    for (size_t d = 0; d < QPParam::detectors.size(); ++d)
    {
        const auto first = firstDetectorEntry + d * entriesPerDetector;
        const juce::String number (d + 1);

        describe (first + rmsTimeEntry, "RMS time " + number,
                  [d] (QPAudioKernel& kernel) { return kernel.detectorTimes[d].rmsTime / fullScaleMs; });
        describe (first + linkRmsLookAheadEntry, "Link RMS/LookAhead " + number,
                  [d] (QPAudioKernel& kernel) { return fromSwitch (kernel.detectorTimes[d].linkRmsLookAhead); });
        describe (first + lookAheadTimeEntry, "LookAhead time " + number,
                  [d] (QPAudioKernel& kernel) { return kernel.detectorTimes[d].lookAheadTime / fullScaleMs; });
    }

    describe (latencyHoldEntry, "", [] (QPAudioKernel& kernel) { return fromSwitch (kernel.latencyHold); });
    // Linked from the start; the constructor leaves this flag alone in the other entries.
    entries[latencyHoldEntry].linked = true;
}
