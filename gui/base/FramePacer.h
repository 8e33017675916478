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

    /// How long the render thread should wait before it draws; never more than one frame. Call it once a frame.
    double scheduleFrame (double nowMs);

    /// While pacing, true at no more than the nominal rate: a refresh that repaints a component brings about a frame
    /// that cannot wait. Message thread.
    bool takeDueRefresh (double nowMs);

private:
    std::atomic<double> framesPerSecond { nominalFramesPerSecond };
    std::atomic<bool> pacing { false };
    double lastFrameTime = 0.0, nextFrameTime = 0.0;
    int hastyFrames = 0;
    double nextRefreshTime = 0.0;
};
} // namespace OV
