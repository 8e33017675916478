#pragma once

#include "platform/DuzaInterface.h"

#include <stop_token>

namespace StandIn
{
/// The module's library from this build, loaded as a host loads it. It must outlive its modules.
class ModuleLibrary
{
public:
    /// Throws a Failure when it cannot be loaded.
    ModuleLibrary();

    static juce::File getFile();

    /// Runs the modules' messages on this thread until the condition holds.
    void dispatchUntil (const std::function<bool()>& condition) const;

    /// Runs `audio` on a thread of its own, and the modules' messages on this one, until it returns; what it throws
    /// comes out here. It is asked to stop once `shouldStop`, polled on this thread, says so.
    void runAudioThread (
        const std::function<void (std::stop_token)>& audio,
        const std::function<bool()>& shouldStop = [] { return false; }) const;

    DUZA::Module* (*createModule) (DUZA::Host*, bool option) = nullptr;
    const char* (*getManufacturerName)() = nullptr;
    const char* (*getModuleName)() = nullptr;

private:
    const std::unique_ptr<void, int (*) (void*)> handle;
    void (*dispatchPendingMessages)() = nullptr;
};
} // namespace StandIn
