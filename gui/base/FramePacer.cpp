#include "gui/base/FramePacer.h"

#include <algorithm>
#include <array>
#include <cmath>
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

double FramePacer::scheduleFrame (double nowMs)
{
    if (! pacing)
        return 0.0;

    const auto start = std::clamp (nextFrameTime, nowMs, nowMs + nominalFrameMs);
    nextFrameTime = start + nominalFrameMs;
    return start - nowMs;
}

bool FramePacer::takeDueRefresh (double nowMs)
{
    if (pacing && nowMs < nextRefreshTime)
        return false;

    // Keeps the average rate although the caller is always a little late, but does not catch up after a stall.
    nextRefreshTime = (std::abs (nowMs - nextRefreshTime) < nominalFrameMs ? nextRefreshTime : nowMs) + nominalFrameMs;
    return true;
}
} // namespace OV
