// The render thread's callbacks, and the timer that refreshes the widgets after each of its frames.

#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"
#include "platform/OpenGLSupport.h"
#include "platform/WindowEvents.h"

#include <thread>

namespace OV
{
using namespace juce::gl;

void PluginEditorCommons::timerCallback()
{
    // The render thread only raises the flag, as resizing belongs on the message thread. A texture
    // limit of 16384 allows sides of up to 8192.
    if (sizeLimitsPending.exchange (false) && ! getGUIDescription()->sizeSpec->fixedSize)
        applySizeRules (maxTextureSize / 2);

    // takeDueRefresh() comes last because a true result also moves the next due time. Asked
    // earlier, it could use up a turn while no frame was ready.
    if (contextReady && frameDrawn && pacer.takeDueRefresh (juce::Time::getMillisecondCounterHiRes()))
        refresh();

    dispatchQueuedWindowEvents();
}

void PluginEditorCommons::refresh()
{
    update();
    forEachElement ([] (GUIElement& element) { element.update(); });
    // Cleared after the updates, so a frame finished while they ran does not cause another
    // refresh.
    frameDrawn = false;
    ++refreshCount;

    // A change of display scale alters no bounds by itself, so the layout is run again by hand.
    if (const auto scale = getDisplayScale(); ! juce::exactlyEqual (scale, lastScale))
    {
        lastScale = scale;
        resized();
    }
}

void PluginEditorCommons::newOpenGLContextCreated()
{
    // Starts from the old value, which remains if the query fails.
    GLint textureSize = maxTextureSize;
    glGetIntegerv (GL_MAX_TEXTURE_SIZE, &textureSize);
    maxTextureSize = textureSize;
    pacer.contextCreated (reinterpret_cast<const char*> (glGetString (GL_RENDERER)));

    {
        const std::scoped_lock lock (renderLock);

        for (const auto& entry : openGLElements)
            entry.second->contextCreated();
    }

    // A host may have given the editor JUCE's own corner.
    post (
        [this]
        {
            if (isResizable() && resizableCorner != nullptr)
            {
                addAndMakeVisible (*resizableCorner);
                resizableCorner->setAlwaysOnTop (true);
                resizableCorner->toFront (false);
            }
        });

    sizeLimitsPending = true;
    contextReady = true;
    finishOpenGLContextCreation();
}

void PluginEditorCommons::renderOpenGL()
{
    // The wait happens before the lock is taken, so a paced frame does not hold up the message
    // thread while it sleeps.
    const std::chrono::duration<double, std::milli> wait (
        pacer.scheduleFrame (juce::Time::getMillisecondCounterHiRes()));

    // For a frame that also paints components, JUCE has stopped the message thread.
    if (! juce::MessageManager::existsAndIsLockedByCurrentThread())
        std::this_thread::sleep_for (wait);

    const std::scoped_lock lock (renderLock);

    if (renderSuspended)
        return;

    // Measured after the wait, so that the frame rate includes the pacing.
    pacer.frameStarted (juce::Time::getMillisecondCounterHiRes());

    glEnable (GL_MULTISAMPLE);
    glDisable (GL_LINE_SMOOTH);
    glEnable (GL_BLEND);
    glClearColor (0.0f, 0.0f, 0.0f, 1.0f);
    glClear (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Cleared before the sorting, so a request that arrives meanwhile is kept for the next frame.
    if (meshesPending.exchange (false))
        for (const auto& entry : openGLElements)
            entry.second->sortMeshesByLayer();

    const auto scale = getDisplayScale();

    for (const auto& entry : openGLElements)
        entry.second->render (scale);

    ++frameCount;
    frameDrawn = true;
}

void PluginEditorCommons::openGLContextClosing()
{
    // Stops further refreshes before the GL objects are released.
    contextReady = false;

    const std::scoped_lock lock (renderLock);

    for (const auto& entry : openGLElements)
        entry.second->releaseGL();
}

// The timer goes first, so no refresh starts during the shutdown. Taking the lock waits for a
// frame in progress, and later frames see the flag and return at once.
void PluginEditorCommons::stopRendering()
{
    stopTimer();
    leaveState();

    {
        const std::scoped_lock lock (renderLock);
        renderSuspended = true;
    }

    // Waits for the render thread, which may itself be waiting for the lock.
    openGLContext.detach();
}
} // namespace OV
