#pragma once

namespace DUZA
{
struct BusInfo;
}

/// The module host's description of its buses, as the host module offers it to the processor and the dialogs.
/// The records are the host's: read them at once, and not on the audio thread.
class QPModuleBuses
{
public:
    virtual ~QPModuleBuses() = default;

    virtual int getNumInputBuses() const = 0;
    virtual int getNumSideChainBuses() const = 0;

    /// For every index below the count.
    virtual const DUZA::BusInfo* getInputBusInfo (int busIndex) = 0;
    virtual const DUZA::BusInfo* getSideChainBusInfo (int busIndex) = 0;
};
