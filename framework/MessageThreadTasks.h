#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace OV
{
/// Runs an object's tasks on the message thread, and only until it is closed.
///
/// A weak reference alone would not do: in some hosts the message thread runs beside the thread that destroys the
/// plug-in, so the destructor has to wait for a task that is under way.
class MessageThreadTasks
{
public:
    MessageThreadTasks() = default;
    MessageThreadTasks (const MessageThreadTasks&) = delete;
    MessageThreadTasks& operator= (const MessageThreadTasks&) = delete;
    ~MessageThreadTasks() { close(); }

    /// Any thread. Allocates, but never waits for a running task.
    void post (std::function<void()> task) const;
    void postAfter (int delayMs, std::function<void()> task) const;

    /// Waits for a task that runs on another thread; none starts afterwards.
    void close();

private:
    struct Gate
    {
        std::recursive_mutex mutex; ///< A task may run a modal loop, or destroy the owner.
        bool open = true;
    };

    std::function<void()> guarded (std::function<void()> task) const;

    const std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};
} // namespace OV
