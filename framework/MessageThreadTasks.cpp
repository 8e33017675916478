/*
 * Wraps each task with a shared gate that is checked when the task runs, so close() can stop tasks
 * already posted.
 */
#include "framework/MessageThreadTasks.h"

#include <juce_events/juce_events.h>

namespace OV
{
void MessageThreadTasks::post (std::function<void()> task) const
{
    juce::MessageManager::callAsync (guarded (std::move (task)));
}

void MessageThreadTasks::postAfter (int delayMs, std::function<void()> task) const
{
    juce::Timer::callAfterDelay (delayMs, guarded (std::move (task)));
}

void MessageThreadTasks::close()
{
    const std::scoped_lock guard (gate->mutex);
    gate->open = false;
}

std::function<void()> MessageThreadTasks::guarded (std::function<void()> task) const
{
    // The copied pointer keeps the mutex alive for a task that outlives the owner.
    return [sharedGate = gate, run = std::move (task)]
    {
        const std::scoped_lock guard (sharedGate->mutex);

        if (sharedGate->open)
            run();
    };
}
} // namespace OV
