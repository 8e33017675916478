#pragma once

class QPPluginEditor;

/// The window in which the user chooses the channels that are processed, and mixes those that the detectors hear. It is
/// a view of the kernel's routing and stores nothing. Its channels are those of the moment it opens, so whoever changes
/// the buses or the detectors' source closes it. Message thread.
class QPInputSelector
{
public:
    explicit QPInputSelector (QPPluginEditor& owner) : editor (owner) {}

    /// Does nothing while the window is open.
    void open();

    /// Destroys the window at once: not for its own widgets to call.
    void close();

private:
    QPPluginEditor& editor;
};
