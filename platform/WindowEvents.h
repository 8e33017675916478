#pragma once

namespace OV
{
/// Handles the window system's events that the message loop would overlook. Message thread; never waits. Like any
/// event they can destroy the caller, so nothing may follow the call.
///
/// On X11 the loop wakes only when the connection's socket is readable. A thread that waits for a reply there, as the
/// render thread does in every frame, moves the events before it into Xlib's queue. The last of them, such as a mouse
/// release or a key, would lie there until the next one came.
void dispatchQueuedWindowEvents();
} // namespace OV
