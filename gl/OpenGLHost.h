#pragma once

#include <juce_graphics/juce_graphics.h>

#include <mutex>

namespace OV
{
/// Sprite sheets are drawn, and component areas reserved, at this many pixels per logical pixel.
inline constexpr float artworkScale = 2.0f;

/// What the drawing layer sees of the editor. The message thread and the render thread both call everything here.
class OpenGLHost
{
public:
    virtual ~OpenGLHost() = default;

    /// Held by the render thread for a whole frame, and by whoever edits meshes. Never wait for it while holding
    /// a lock that the audio thread takes.
    virtual std::recursive_mutex& getRenderLock() = 0;

    /// Physical pixels per logical pixel.
    virtual float getDisplayScale() const = 0;

    /// Width (x) and height (y) of the editor in logical pixels.
    virtual juce::Point<int> getLogicalSize() const = 0;

    virtual double getFramesPerSecond() const = 0;

    /// GL_MAX_TEXTURE_SIZE of the context created last.
    virtual int getMaxTextureSize() const = 0;

    /// The scale at which widgets paint into a component target, and at which the target samples what they painted.
    float getRasterScale() const { return juce::jlimit (1.0f, artworkScale, getDisplayScale()); }
};
} // namespace OV
