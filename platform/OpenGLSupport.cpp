/*
 * On Linux and BSD, releases the calling thread's current OpenGL context; elsewhere does nothing.
 */
#include "platform/OpenGLSupport.h"

#include <juce_opengl/juce_opengl.h>

namespace OV
{
void finishOpenGLContextCreation()
{
#if JUCE_LINUX || JUCE_BSD
    juce::OpenGLContext::deactivateCurrentContext();
#endif
}
} // namespace OV
