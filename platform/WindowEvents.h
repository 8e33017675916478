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

/// From now on a request about a window that no longer exists just fails. Message thread.
///
/// On X11 JUCE asks about a window's frame, which the window manager may destroy at any moment, and Xlib's answer to an
/// error is to end the process. Only our own connection is affected: the host's error handler stays as it is.
void ignoreVanishedWindows();
} // namespace OV
