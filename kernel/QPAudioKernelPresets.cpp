/*
 * Writes the sound settings to XML and reads them back. Both directions walk the same table,
 * `QPPresetFormat::attributes`, whose entries are either a parameter or the times of one detector,
 * so a new entry is saved and loaded alike; the topology is handled beside it. Loading must happen
 * without the render lock, which `setTopology` takes.
 */
#include "framework/AudioParameter.h"
#include "kernel/QPAudioKernel.h"
#include "kernel/QPPresetFormat.h"

juce::XmlElement QPAudioKernel::createPreset()
{
    juce::XmlElement preset (QPPresetFormat::rootTag);
    preset.setAttribute (QPPresetFormat::topology, topology);

    const auto setReal = [&preset] (const char* name, float value)
    { preset.setAttribute (name, juce::String (value)); };

    for (const auto& attribute : QPPresetFormat::attributes)
    {
        if (const auto* parameter = std::get_if<QPPresetFormat::Parameter> (&attribute))
        {
            // Stored as the plain value, not the normalised one, which is why `loadPreset` sets
            // `valueIsPlain`.
            setReal (parameter->name, getParameter (parameter->id).getPlainValue());
        }
        else
        {
            const auto& names = std::get<QPPresetFormat::Times> (attribute);
            const auto& times = detectorTimes[names.detector];
            setReal (names.lookAhead, times.lookAheadTime);
            preset.setAttribute (names.link, times.linkRmsLookAhead ? 1 : 0);
            setReal (names.rms, times.rmsTime);
        }
    }

    return preset;
}

void QPAudioKernel::loadPreset (const juce::XmlElement& preset)
{
    // JUCE returns 0 for a missing attribute, so an incomplete preset sets 0 instead of keeping
    // the current value.
    const auto getReal = [&preset] (const char* name) { return (float) preset.getDoubleAttribute (name); };

    for (const auto& attribute : QPPresetFormat::attributes)
    {
        if (const auto* parameter = std::get_if<QPPresetFormat::Parameter> (&attribute))
        {
            getParameter (parameter->id)
                .applyValue (getReal (parameter->name),
                             { .notifyHost = true, .notifyReceivers = true, .valueIsPlain = true, .asGesture = true });
        }
        else
        {
            const auto& names = std::get<QPPresetFormat::Times> (attribute);
            auto& times = detectorTimes[names.detector];
            DetectorTimes::restore (times.lookAheadTime, getReal (names.lookAhead));
            times.linkRmsLookAhead = preset.getIntAttribute (names.link) != 0;
            DetectorTimes::restore (times.rmsTime, getReal (names.rms));
        }
    }

    setTopology (preset.getIntAttribute (QPPresetFormat::topology), restoredFadeMs);
    // Comes last, because the latency depends on both the detector times and the topology restored
    // above.
    updateLatency (/* notify */ true);
}
