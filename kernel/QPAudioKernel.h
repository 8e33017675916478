#pragma once

#include "framework/AudioKernelCommons.h"
#include "framework/PluginStateDataSource.h"
#include "framework/PresetHandler.h"
#include "kernel/QPAnalyserData.h"
#include "kernel/QPChannelBypass.h"
#include "kernel/QPDetectorTimes.h"
#include "kernel/QPFilterCurveModel.h"
#include "kernel/QPKernelOwner.h"
#include "kernel/QPParameterValues.h"
#include "kernel/dsp/Ballistics.h"
#include "kernel/dsp/DynamicsEngine.h"

/// Everything around the dynamics engine: routing, latency, meters, link-group synchronisation, and the settings that
/// are no host parameters, with their place in presets and in the plug-in's state.
///
/// The render lock (`getLock`) is held for each chunk and is not recursive. Main channels are those of input bus 0, in
/// the kernel's order; detector sources are the main channels, or those of bus 1 while `externalSideChain` is set.
class QPAudioKernel final : public OV::AudioKernelCommons, public OV::PluginStateDataSource, public OV::PresetDataSource
{
public:
    using DynamicsEngine = QP::DynamicsEngine;
    using Ballistics = QP::Ballistics;
    using Filter = QP::Filter;
    using MeterRecord = QP::MeterRecord;
    using FilterCurveModel = QPFilterCurveModel;
    using DetectorTimes = QPDetectorTimes;

    template <typename Value>
    using PerChannel = std::array<Value, QP::maxChannels>;

    /// An LFE channel of the host module that is being processed.
    struct ChannelLevel
    {
        int position = -1; ///< Among the selected main channels.
        float levelDb = 0.0f;
    };

    /// The values of `topology`.
    static constexpr int singleDetector = 0, threeDetectors = 1;

    /// What `topologyChanged` carries after a restore, and after the user or a link group made the change.
    static constexpr int restoredFadeMs = 1, switchedFadeMs = 200;

    static constexpr float maxMixerGainDb = 36.0f;

    template <std::derived_from<QPKernelOwner> Processor>
    explicit QPAudioKernel (Processor& owningProcessor) : QPAudioKernel (owningProcessor, owningProcessor)
    {
    }

    /// The second half of construction, once the parameters and both snapshots exist. Loads the default preset.
    void initialise();

    std::mutex* getLock() override { return &renderLock; }

    OV::AudioParameter& getParameter (QPParameterId id) const { return getParameter (id.index); }
    OV::AudioParameter& getParameter (size_t index) const { return *parameters[index]; }

    /// Takes the lock, resets the engine and publishes the latency for the processor to hand to the host.
    void setSampleRate (int rate) override;

    /// Takes the lock, resets the engine and emits `topologyChanged` with `fadeMs`. Leaves the latency to the next
    /// chunk.
    void setTopology (int newTopology, int fadeMs);

    /// Reports the latency of the current settings to the host at once; `notify` also asks for a host refresh.
    /// Message thread, or the host's thread while no audio runs. Call it without the lock, since the host may answer
    /// at once by stopping and preparing the audio.
    void updateLatency (bool notify);

    /// With the lock held: sizes the lines for the processor's buses, whichever of them feeds the detectors.
    void resizeInputBuffers();

    /// With the lock held: finds the LFE channels among the selected ones, lets the others' input meters fall, and
    /// publishes the display state.
    void publishLfeChannels();

    /// With the lock held, on any thread: derives from the buses, the selections and the parameters what each chunk
    /// publishes for the editor (the routing flags, mid/side, the LFE positions, the filters that the curves draw), so
    /// that an editor is right before the first block and while none comes. Allocates nothing.
    void publishDisplayState();

    /// With the lock held: changes `inputSelected` so that the other channels keep their audio inside the look-ahead,
    /// and publishes the LFE channels.
    void selectInput (int channel, bool shouldBeProcessed);

    /// @name Meters
    /// Each takes the lock, returns the record as it was and, but for `peekOutputMeter`, marks it consumed. The first
    /// four hold linear peaks; `QP::EngineMeters` describes the others, which move only while an editor is open.
    /// @{
    MeterRecord readInputMeter (int channel);
    MeterRecord readOutputMeter (int channel);
    MeterRecord peekOutputMeter (int channel);
    MeterRecord readSideChainMeter (int detectorChannel);
    MeterRecord readGainMeter();
    MeterRecord readDetectorMeter (int slot);
    MeterRecord readLfeMeter (int slot);
    float readMeter (int slot) { return readDetectorMeter (slot).value; }
    /// @}

    std::vector<OV::ParameterSetEntry> getState (bool forSnapshot) override;
    void setState (OV::PluginStateHandler&, bool fromSnapshot) override;

    void loadPreset (const juce::XmlElement&) override;
    juce::XmlElement createPreset() override;

    /// Under the lock, but for its atomics (`midSideActive`, `lfeChannel`, `lfe2Channel`, `sideChainListen`).
    DynamicsEngine engine;

    /// Made by `initialise`.
    std::unique_ptr<OV::PresetHandler> presetHandler;

    /// @name Routing
    /// Changed under the lock, so that no chunk sees half a routing; read anywhere.
    /// @{
    std::atomic<bool> externalSideChain { false };
    std::atomic<bool> inputSelectorLinked { true }; ///< The input selector changes both selections together.
    PerChannel<std::atomic<bool>> inputSelected;    ///< The main channels that are processed.
    PerChannel<std::atomic<bool>> scInputSelected;  ///< The detector sources that are used.
    PerChannel<std::atomic<float>> scInputGain;     ///< The detector sources' linear gains.
    /// @}

    /// Changed through `setTopology`.
    std::atomic<int> topology { singleDetector };

    /// Detectors 1 to 3 at the indexes 0 to 2.
    std::array<DetectorTimes, QP::numDetectors> detectorTimes;

    /// Holds the latency at 0.1 s, so that the host need not realign at each step of a dragged time.
    std::atomic<bool> latencyHold { false };

    /// @name What each chunk publishes, and `publishDisplayState` too
    /// @{
    std::atomic<int> detectorChannelCount { 0 };
    std::atomic<bool> singleDetectorChannel { false }; ///< At most one.
    std::atomic<bool> detectorFollowsInput { false };  ///< As many detector channels as processed ones.
    std::atomic<bool> stereoPairAvailable { false };   ///< Two of each.
    std::vector<ChannelLevel> moduleChannelLevels;     ///< Under the lock.
    std::atomic<int> numModuleChannelLevels { 0 };     ///< Its size, for those without the lock.
    /// @}

    /// Carries the time in ms over which the editor fades. Message thread, and the lock may be held.
    OV::Sender<int> topologyChanged;

    /// Emitted on the audio thread with the lock held: connect and disconnect under it, and never take it in a slot.
    OV::Sender<const float*, int> outputFeedSender, sideChainFeedSender;
    QPAnalyserData outputAnalyser, sideChainAnalyser;

private:
    QP::EngineMeters engineMeters;
    FilterCurveModel::Source mainFilters, sideChainFilters;

public:
    /// Set for the detector that led in a chunk; the editor clears them.
    std::array<std::atomic<bool>, QP::numDetectors>& detectorActive = engineMeters.detectorActive;

    /// The side chain's two follow the main filters while the filters are linked.
    FilterCurveModel mainHighPassCurve { FilterCurveModel::Role::highPass, mainFilters };
    FilterCurveModel mainLowPassCurve { FilterCurveModel::Role::lowPass, mainFilters };
    FilterCurveModel scHighPassCurve { FilterCurveModel::Role::highPass, sideChainFilters };
    FilterCurveModel scLowPassCurve { FilterCurveModel::Role::lowPass, sideChainFilters };

private:
    struct LookAhead
    {
        int delayFrames = 0; ///< Of the main signal, which makes it the latency.
        std::array<int, QP::numDetectors> detectorFrames {};
    };

    QPAudioKernel (OV::PluginProcessorCommons&, QPKernelOwner&);

    void acknowledgePrepare() override { preparePending = false; }
    void applyTopology (int newTopology);
    void publishRouting();
    void locateLfeChannels();
    size_t getNumDetectorSources() const;
    LookAhead getLookAhead (bool hasDetectorChannel) const;

    /// In frames, for the current routing and settings.
    int computeLatency() const;
    MeterRecord consume (MeterRecord&);

    // QPAudioKernelRender.cpp
    void renderAudio (int numSamples, bool bypassed, juce::MidiBuffer&) override;
    int renderChunk (size_t numFrames);
    void syncLinkGroup();
    void applyLinkedValue (size_t entry, float value);
    void advanceInputGain (size_t numFrames);
    DynamicsEngine::Chunk gatherChannels (size_t numFrames);
    void updateSettings (const LookAhead&);
    void updateLevelEntries (size_t numProcessed);
    void updateFilters();
    void runStage (const DynamicsEngine::Chunk&);
    void writeBack (size_t numFrames, int delayFrames);

    // QPAudioKernelState.cpp
    std::vector<OV::ParameterSetEntry> getMainState() const;
    std::vector<OV::ParameterSetEntry> getSnapshotState() const;
    void restoreLinkGroup (const OV::PluginStateHandler&);
    void restoreRouting (const OV::PluginStateHandler&);
    void restoreSnapshot (const OV::PluginStateHandler&);

    OV::PluginProcessorCommons& processor;
    QPKernelOwner& product;
    std::mutex renderLock;

    /// 0 until the host has prepared.
    std::atomic<int> sampleRate { 0 };
    std::atomic<size_t> numMainChannels { 0 }, numSideChainChannels { 0 };

    QPParameterValues::Parameters parameters {};
    QPParameterValues values;
    QPLinkMember::Values queuedValues {};

    OV::ValueRamp inputGainRamp;
    bool inputGainIsMoving = false;
    std::array<float, maxChunkSize> gainVector {}; ///< The chunk's input gains while they move.

    /// The selected channels' work buffers, which the engine uses in place.
    PerChannel<float*> processedChannels {};
    PerChannel<const float*> detectorChannels {};

    PerChannel<QPChannelBypass> channelBypasses;
    PerChannel<MeterRecord> inputMeters, outputMeters, sideChainMeters;
    PerChannel<float> processedPeaks {}; ///< The engine's output peaks, one for each selected channel.
};
