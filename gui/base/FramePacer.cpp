#include "gui/base/FramePacer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace OV
{
namespace
{
constexpr std::array softwareRenderers { "llvmpipe", "softpipe", "SwiftShader", "Basic Render", "GDI Generic" };

/// No display is this fast, so a run of such frames is not being synchronised.
constexpr double hastyFrameMs = 2.0;
constexpr int hastyFramesBeforePacing = 30;

constexpr double shortestFrameMs = 0.01, longestFrameMs = 1000.0;
constexpr double nominalFrameMs = 1000.0 / FramePacer::nominalFramesPerSecond;
} // namespace

void FramePacer::contextCreated (const char* rendererName)
{
    const std::string_view name = rendererName != nullptr ? rendererName : "";

    hastyFrames = 0;
    pacing = std::ranges::any_of (softwareRenderers, [name] (auto known) { return name.find (known) != name.npos; });
}

void FramePacer::frameStarted (double nowMs)
{
    const auto elapsedMs = nowMs - lastFrameTime;
    lastFrameTime = nowMs;
    framesPerSecond = 1000.0 / std::clamp (elapsedMs, shortestFrameMs, longestFrameMs);

    if (elapsedMs >= hastyFrameMs)
        hastyFrames = 0;
    else if (++hastyFrames >= hastyFramesBeforePacing)
        pacing = true;
}

bool FramePacer::takeDueFrame (double nowMs)
{
    if (nowMs < nextFrameTime)
        return false;

    // Keeps the average rate although the caller is always a little late, but does not catch up after a stall.
    nextFrameTime = (nowMs - nextFrameTime < nominalFrameMs ? nextFrameTime : nowMs) + nominalFrameMs;
    return true;
}
} // namespace OV
