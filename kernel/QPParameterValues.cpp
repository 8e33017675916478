/*
 * Caches each parameter as a normalised value, a plain value and, for some, a linear gain, then
 * copies them into the engine's settings. `refresh` must run before the getters or `writeTo` mean
 * anything, since until then the cache holds its initial values.
 */
#include "kernel/QPParameterValues.h"

#include "framework/AudioParameter.h"
#include "kernel/dsp/EngineSettings.h"

using namespace QPParam;

float QPParameterValues::read (const OV::AudioParameter& parameter)
{
    return std::clamp (parameter.getValue(), 0.0f, 1.0f);
}

QPParameterValues::QPParameterValues()
{
    // For these, `refresh` also turns decibels into a factor: -6 dB gives about 0.501. For the
    // others `gain` stays at 1, and `makeup` is passed on in its plain form.
    for (const auto id : { ingain, MSDRV, MSMK, LFEMK, LFEMK2, driveFast, driveMid, driveSlow })
        values[id.index].isGain = true;
}

void QPParameterValues::refresh (const Parameters& parameters)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        auto& value = values[i];
        const auto current = read (*parameters[i]);

        // Skips both the mapping and the power function while the parameter rests.
        if (juce::exactlyEqual (current, value.normalised))
            continue;

        value.normalised = current;
        value.plain = parameters[i]->normalisedToPlain (current);

        if (value.isGain)
            value.gain = gainFromDb (value.plain);
    }
}

// Input gain, LFE gains, `MS`, `linkf` and the filters' cutoffs and slopes are not written here.
void QPParameterValues::writeTo (QP::EngineSettings& settings) const
{
    settings.threshAbove = plain (threshAbove);
    settings.ratioAbove = plain (ratioAbove);
    settings.kneeAbove = plain (kneeAbove);
    settings.rangeAbove = plain (rangeAbove);

    settings.threshBelow = plain (threshBelow);
    settings.ratioBelow = plain (ratioBelow);
    settings.kneeBelow = plain (kneeBelow);
    settings.rangeBelow = plain (rangeBelow);

    settings.makeup = plain (makeup);
    settings.automakeup = isOn (automakeup);
    settings.GIlimit = plain (GIlimit);
    settings.GIlimitOnOff = isOn (GIlimitOnOff);
    settings.GRlimit = plain (GRlimit);
    settings.GRlimitOnOff = isOn (GRlimitOnOff);

    settings.link = normalised (QPParam::link);
    settings.peakmode = normalised (peakmode);
    settings.mix = normalised (mix);
    settings.filt = isOn (filt);
    settings.filterssc = isOn (filterssc);
    settings.sideDetectorGain = gain (MSDRV);
    settings.sideLevel = gain (MSMK);

    for (size_t d = 0; d < detectors.size(); ++d)
    {
        settings.detectors[d].attackMs = plain (detectors[d].attack);
        settings.detectors[d].holdMs = plain (detectors[d].hold);
        settings.detectors[d].releaseMs = plain (detectors[d].release);
        settings.detectorGain[d] = gain (detectors[d].drive);
    }
}
