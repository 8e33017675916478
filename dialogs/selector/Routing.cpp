/*
 * Turns the selector's clicks into changes of the kernel's selections, link flag and mixer gains.
 * A selection edit settles refusals and channel lists first, then writes the flags and publishes
 * the display state under the kernel's lock, and releases it before asking for a host refresh or a
 * latency update. The link flag and the gains are written without the lock.
 */
#include "dialogs/selector/Routing.h"

#include "product/QPPluginProcessor.h"

namespace QPSelector
{
namespace
{
constexpr int maxChannels = (int) QP::maxChannels;

/// The channels of the host's buses of that kind, and those beyond the `numInUse` of the present layout.
std::vector<int> findChannelsToDeselect (const QPPluginProcessor& processor, BusKind kind, int numInUse)
{
    std::vector<int> channels;
    int channel = 0;

    // The channel index runs on across the buses, clipped to the layout. With 10 speaker channels,
    // 4 objects and 12 in use, speakers are 0 to 9 and objects 10 and 11.
    for (const auto& bus : processor.inputBusNames)
    {
        const auto kindOfBus = bus.id == QPPluginProcessor::BusName::objectBusId ? BusKind::objects : BusKind::speakers;

        for (const auto end = std::min (channel + bus.channelCount, numInUse); channel < end; ++channel)
            if (kindOfBus == kind)
                channels.push_back (channel);
    }

    // Channels outside the layout are added for either kind, so deselecting one kind of bus also
    // clears what the layout does not reach.
    for (channel = numInUse; channel < maxChannels; ++channel)
        channels.push_back (channel);

    return channels;
}
} // namespace

Routing::Routing (QPPluginProcessor& owner) : processor (owner), kernel (owner.getKernel()) {}

int Routing::getNumInputs() const
{
    return processor.getChannelCountOfBus (/*isInput*/ true, 0);
}

int Routing::getNumDetectorInputs() const
{
    return processor.getChannelCountOfBus (/*isInput*/ true, kernel.externalSideChain ? 1 : 0);
}

void Routing::selectInput (int channel, bool selected) const
{
    const bool linked = kernel.inputSelectorLinked;

    // Linked, this click would reach the detectors too. Returning before the first write leaves
    // both selections as they were.
    if (linked && ! selected && kernel.singleDetectorChannel)
        return;

    {
        const std::scoped_lock lock (*kernel.getLock());

        // Written before the main selection, so that the state published below already contains
        // it. The detectors' bus may be narrower than the main one, hence the range check.
        if (linked && channel < getNumDetectorInputs())
            kernel.scInputSelected[(size_t) channel] = selected;

        // This publishes the display state.
        kernel.selectInput (channel, selected);
    }

    processor.scMeterExpanded = false;
    processor.requestHostRefresh();
}

void Routing::selectDetectorInput (int channel, bool selected) const
{
    if (! selected && kernel.singleDetectorChannel)
        return;

    {
        const std::scoped_lock lock (*kernel.getLock());
        kernel.scInputSelected[(size_t) channel] = selected;

        // Selecting the input publishes the display state too.
        if (kernel.inputSelectorLinked && channel < getNumInputs())
            kernel.selectInput (channel, selected);
        else
            kernel.publishDisplayState();
    }

    processor.scMeterExpanded = false;
    kernel.updateLatency (/*notify*/ true);
}

void Routing::setLinked (bool linked) const
{
    // A request to link while the external side chain is in use stores false, so it also ends a
    // link that was still set.
    kernel.inputSelectorLinked = linked && ! kernel.externalSideChain;
    processor.requestHostRefresh();
}

void Routing::selectAllInputs() const
{
    {
        const std::scoped_lock lock (*kernel.getLock());

        // Runs over all channels, not just those of the layout. Those already on are skipped, as
        // selectInput publishes the display state at every call.
        for (int channel = 0; channel < maxChannels; ++channel)
            if (! kernel.inputSelected[(size_t) channel])
                kernel.selectInput (channel, true);
    }

    processor.requestHostRefresh();
}

void Routing::selectAllDetectorInputs() const
{
    {
        const std::scoped_lock lock (*kernel.getLock());
        // The flags are filled directly, so one publication after the last write is enough.
        std::ranges::fill (kernel.scInputSelected, true);
        kernel.publishDisplayState();
    }

    kernel.updateLatency (/*notify*/ true);
}

void Routing::deselectInputs (BusKind kind) const
{
    // The list allocates memory, so it is built before the lock is taken.
    const auto channels = findChannelsToDeselect (processor, kind, getNumInputs());

    {
        const std::scoped_lock lock (*kernel.getLock());

        for (const auto channel : channels)
            kernel.selectInput (channel, false);
    }

    kernel.updateLatency (/*notify*/ true);
}

void Routing::deselectDetectorInputs (BusKind kind) const
{
    const auto channels = findChannelsToDeselect (processor, kind, getNumDetectorInputs());

    {
        const std::scoped_lock lock (*kernel.getLock());

        for (const auto channel : channels)
            kernel.scInputSelected[(size_t) channel] = false;

        kernel.publishDisplayState();
    }

    kernel.updateLatency (/*notify*/ true);
}

float Routing::getDetectorGainDb (int channel) const
{
    constexpr auto limitDb = QPAudioKernel::maxMixerGainDb;
    // The floor of -limitDb makes a gain of 0 readable as a number instead of minus infinity, and
    // the minimum caps a stored gain that is too high. A gain of 1 reads as 0 dB.
    return std::min (juce::Decibels::gainToDecibels (kernel.scInputGain[(size_t) channel].load(), -limitDb), limitDb);
}

void Routing::setDetectorGainDb (int channel, float gainDb) const
{
    kernel.scInputGain[(size_t) channel] = gainFromDb (gainDb);
    processor.requestHostRefresh();
}

void Routing::resetDetectorGains() const
{
    std::ranges::fill (kernel.scInputGain, 1.0f);
    processor.requestHostRefresh();
}
} // namespace QPSelector
