/*
 * Loads the module's shared library, finds its exported functions, and runs its messages while
 * audio plays on another thread. The constructor either fills every function pointer or throws.
 * The thread that calls runAudioThread() keeps dispatching messages, polls for the wish to stop,
 * and returns only when the audio thread has ended.
 */
#include "tools/host/ModuleLibrary.h"

#include "tools/host/Failure.h"

#include <dlfcn.h>
#include <future>

namespace StandIn
{
// RTLD_NOW resolves the library's functions here, so an unresolved one fails at loading and not in
// the middle of a run.
ModuleLibrary::ModuleLibrary() : handle (dlopen (BRONTEL_MODULE_FILE, RTLD_NOW | RTLD_LOCAL), dlclose)
{
    if (handle == nullptr)
        throw Failure ("cannot load the module: " + juce::String::fromUTF8 (dlerror()));

    // The pointer's type is deduced from the member it fills, so the cast follows the member's
    // declaration.
    const auto find = [this]<typename Function> (Function& function, const char* name)
    {
        function = reinterpret_cast<Function> (dlsym (handle.get(), name));

        if (function == nullptr)
            throw Failure (juce::String ("the module does not export ") + name);
    };

    find (createModule, "createModule");
    find (getManufacturerName, "getManufacturerName");
    find (getModuleName, "getModuleName");
    find (dispatchPendingMessages, "dispatchPendingMessages");
}

juce::File ModuleLibrary::getFile()
{
    return juce::File (juce::CharPointer_UTF8 (BRONTEL_MODULE_FILE));
}

void ModuleLibrary::dispatchUntil (const std::function<bool()>& condition) const
{
    // Messages are dispatched once before the first test, even if the condition already holds.
    for (dispatchPendingMessages(); ! condition(); dispatchPendingMessages())
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
}

void ModuleLibrary::runAudioThread (const std::function<void (std::stop_token)>& audio,
                                    const std::function<bool()>& shouldStop) const
{
    // The task keeps an exception for its future; thrown from a bare thread function, it would end
    // the program. The jthread passes its stop token to the task.
    std::packaged_task task (audio);
    auto result = task.get_future();
    std::jthread thread (std::move (task));

    dispatchUntil (
        [&]
        {
            // Once a stop has been requested, shouldStop() is not called again.
            if (! thread.get_stop_token().stop_requested() && shouldStop())
                thread.request_stop();

            return result.wait_for (std::chrono::seconds (0)) == std::future_status::ready;
        });

    thread.join();
    // Rethrows here what the audio function threw.
    result.get();
}
} // namespace StandIn
