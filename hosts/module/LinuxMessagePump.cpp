#include "platform/LibraryExport.h"

#include <juce_events/juce_events.h>

namespace juce::detail
{
/// No header declares it; JUCE's own plug-in clients reach it the same way.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

/// Linux has no message loop that a host and a library share. So the host calls this every few milliseconds, on the
/// thread that creates its modules, for their timers, posted states and editors to run. It never waits.
OV_LIBRARY_EXPORT void dispatchPendingMessages()
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        juce::detail::dispatchNextMessageOnSystemQueue (true);
}
