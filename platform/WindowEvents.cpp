#include "platform/WindowEvents.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
    #include <juce_events/native/juce_EventLoopInternal_linux.h>
#endif

namespace OV
{
void dispatchQueuedWindowEvents()
{
#if JUCE_LINUX || JUCE_BSD
    const auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();

    if (auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
#endif
}
} // namespace OV
