#pragma once

#include "gl/OGLRectangleTexture.h"

#include <mutex>
#include <span>
#include <vector>

namespace OV
{
/// The free-form floats that shaders read with `getDValue`. They have a lock of their own, held for a copy and no
/// longer, so a writer never waits for a frame.
class OGLDataTexture
{
public:
    static constexpr int floatsPerRow = 16384;

    /// Any thread. Grows by whole rows as needed.
    void write (int offset, std::span<const float> values);

    /// Render thread: binds the texture and sends what was written since the last call.
    void upload();

    /// Render thread.
    void release();

private:
    /// Brings `staged` up to date and returns the range of floats that changed.
    juce::Range<int> stageChanges();

    std::mutex dataLock;
    std::vector<float> data;
    juce::Range<int> changed;

    std::vector<float> staged; ///< the render thread's copy, so that the driver works outside the lock
    OGLRectangleTexture texture { TextureUnit::data, OGLRectangleTexture::Format::floats };
};
} // namespace OV
