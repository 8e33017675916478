#pragma once

namespace OV
{
/// Call it at the end of `newOpenGLContextCreated`.
///
/// On X11 JUCE makes a new context current on the render thread, but lets go of it only after a first frame. If the
/// window closes before that, the message thread destroys a context that is still current there, and the driver
/// crashes at the next frame of any other editor in the process.
void finishOpenGLContextCreation();
} // namespace OV
