/*
 * Puts a source on a handler's list or takes it off; joining leaves first, so none is listed
 * twice.
 */
#include "framework/PluginStateDataSource.h"

#include "framework/PluginStateHandler.h"

namespace OV
{
void PluginStateDataSource::joinState (PluginStateHandler& handlerToJoin)
{
    leaveState();
    handlerToJoin.addDataSource (this);
}

void PluginStateDataSource::leaveState()
{
    if (joinedHandler != nullptr)
        joinedHandler->removeDataSource (this);
}
} // namespace OV
