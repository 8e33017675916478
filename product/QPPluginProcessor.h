#pragma once

#include "framework/PluginProcessorBase.h"
#include "framework/UndoRedo.h"
#include "kernel/QPAudioKernel.h"
#include "product/QPInstanceInfo.h"
#include "product/QPInstanceNaming.h"
#include "product/QPModuleBuses.h"

class QPParamLinkManager;
class QPPluginEditor;
struct QPPluginParameterList;

/// One instance of the plug-in, in every format. `QPKernelOwner` holds the members that the kernel shares:
/// `hostedAsModule`, `moduleHostOption`, `selectedDetector` and `lfeChannels`.
class QPPluginProcessor
    : public QPKernelOwner,
      public OV::PluginProcessorBase<QPPluginProcessor, QPPluginEditor, QPAudioKernel, QPPluginParameterList>,
      public OV::PluginStateDataSource
{
public:
    using InstanceInfo = QPInstanceInfo;

    /// One of the module host's buses.
    struct BusName
    {
        static constexpr int objectBusId = -1;

        juce::String name;
        int id = 0;
        int channelCount = 0;
    };

    /// For the VST3 and AAX formats: no option is set.
    QPPluginProcessor();
    QPPluginProcessor (bool isHostedAsModule, bool hasModuleHostOption, bool hasAlwaysOffOption);
    ~QPPluginProcessor() override;

    /// The history of the current snapshot. Message thread.
    OV::UndoRedo& getUndoRedo();

    QPParamLinkManager& getLinkManager() const { return *linkManager; }

    /// Both take the link manager's lock.
    juce::String getInstanceName() const;
    void setInstanceName (const juce::String& name);

    /// Fits the kernel to the buses and finds their LFE channels. Takes the kernel's lock; not while audio runs.
    void rebuildLfeChannelList();

    double getTailLengthSeconds() const override { return 1.0; }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    /// The same speakers in and out, and up to 128 channels on each bus.
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    std::vector<OV::ParameterSetEntry> getState (bool forSnapshot) override;
    void setState (OV::PluginStateHandler&, bool fromSnapshot) override;

    QPLinkMember& getLinkMember() override { return instanceInfo; }
    GroupMembership getGroupMembership() const override;
    void restoreGroupMembership (const juce::String& name, const std::function<void (QPLinkGroup&)>& setFlags) override;

    InstanceInfo instanceInfo { *this };

    /// Which meters show their labelled channels. Kept here so that they outlive the editor; not saved.
    bool inputMeterExpanded = false;
    bool outputMeterExpanded = false;
    bool scMeterExpanded = false;

    /// Keeps the input selector from moving the keyboard focus. No format sets it.
    const bool alwaysOffOption;

    /// @name Set by the host module alone
    /// @{
    QPModuleBuses* module = nullptr;
    std::vector<BusName> inputBusNames;
    BusName sideChainBusName;
    /// @}

    /// The entry of `lfeChannels` that the editor shows in the module; -1 when there is none.
    std::atomic<int> moduleLfeEntry { -1 };

private:
    std::vector<LfeEntry> findLfeChannelsOfLayout() const;
    std::vector<LfeEntry> findLfeChannelsOfModule() const;

    std::array<OV::UndoRedo, 2> undoHistories;
    QPInstanceNaming naming;
    QPParamLinkManager* linkManager = nullptr;
};
