#pragma once

#include <atomic>

namespace OV
{
/// Measures the frame rate, and stands in for the vertical sync where there is none: a software renderer, or a driver
/// whose sync is switched off, would otherwise draw as fast as the processor allows.
class FramePacer
{
public:
    static constexpr double nominalFramesPerSecond = 60.0;

    /// Render thread, with the GL_RENDERER text of a new context.
    void contextCreated (const char* rendererName);

    /// Render thread.
    void frameStarted (double nowMs);

    double getFramesPerSecond() const { return framesPerSecond; }

    /// Whether frames must be asked for one by one, as `takeDueFrame` allows. Any thread.
    bool isPacing() const { return pacing; }

    /// True at the nominal rate, if asked more often than that. Message thread.
    bool takeDueFrame (double nowMs);

private:
    std::atomic<double> framesPerSecond { nominalFramesPerSecond };
    std::atomic<bool> pacing { false };
    double lastFrameTime = 0.0;
    int hastyFrames = 0;
    double nextFrameTime = 0.0;
};
} // namespace OV
