// The render thread's callbacks, and the timer that refreshes the widgets after each of its frames.

#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
using namespace juce::gl;

void PluginEditorCommons::timerCallback()
{
    if (sizeLimitsPending.exchange (false) && ! getGUIDescription()->sizeSpec->fixedSize)
        applySizeRules (maxTextureSize / 2);

    if (! contextReady)
        return;

    const auto pacing = pacer.isPacing();

    if (pacing && ! pacer.takeDueFrame (juce::Time::getMillisecondCounterHiRes()))
        return;

    if (frameDrawn)
        refresh();

    // This also asks for the next frame.
    openGLContext.setContinuousRepainting (! pacing);
}

void PluginEditorCommons::refresh()
{
    update();
    forEachElement ([] (GUIElement& element) { element.update(); });
    frameDrawn = false;

    if (const auto scale = getDisplayScale(); ! juce::exactlyEqual (scale, lastScale))
    {
        lastScale = scale;
        resized();
    }
}

void PluginEditorCommons::newOpenGLContextCreated()
{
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
}

void PluginEditorCommons::renderOpenGL()
{
    const std::scoped_lock lock (renderLock);

    if (renderSuspended)
        return;

    pacer.frameStarted (juce::Time::getMillisecondCounterHiRes());

    glEnable (GL_MULTISAMPLE);
    glDisable (GL_LINE_SMOOTH);
    glEnable (GL_BLEND);
    glClearColor (0.0f, 0.0f, 0.0f, 1.0f);
    glClear (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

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
    contextReady = false;

    const std::scoped_lock lock (renderLock);

    for (const auto& entry : openGLElements)
        entry.second->releaseGL();
}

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
