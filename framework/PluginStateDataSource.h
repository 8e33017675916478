#pragma once

#include "framework/ParameterSet.h"

namespace OV
{
class PluginStateHandler;

/// Anything that owns a share of the plug-in's state.
///
/// A host may save from any thread at any time. So a source that comes and goes while the processor lives (the editor)
/// is constructed without a handler, calls joinState() once it is complete and leaveState() before it is taken apart.
class PluginStateDataSource
{
public:
    PluginStateDataSource() = default;
    explicit PluginStateDataSource (PluginStateHandler& handlerToJoin) { joinState (handlerToJoin); }
    PluginStateDataSource (const PluginStateDataSource&) = delete;
    PluginStateDataSource& operator= (const PluginStateDataSource&) = delete;
    virtual ~PluginStateDataSource() { leaveState(); }

    /// The source's entries for a snapshot, or for the main set. Called on the message thread or on whichever thread
    /// the host saves from, never on the audio thread.
    virtual std::vector<ParameterSetEntry> getState (bool forSnapshot) = 0;

    /// Reads the values back through PluginStateHandler::find(). Message thread.
    virtual void setState (PluginStateHandler& handler, bool fromSnapshot) = 0;

protected:
    void joinState (PluginStateHandler& handlerToJoin);

    /// Waits for a running capture, so don't hold a lock that some getState() takes.
    void leaveState();

private:
    friend class PluginStateHandler;

    PluginStateHandler* joinedHandler = nullptr; ///< Cleared by a handler that goes first.
};
} // namespace OV
