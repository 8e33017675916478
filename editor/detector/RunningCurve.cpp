// The detectors' levels over the last two seconds or so, on the scale of the threshold lines that cross them.

#include "editor/detector/BottomRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/CurveMesh.h"
#include "gl/OpenGLElement.h"
#include "gui/displays/GUI3DMeshObject.h"

namespace QPLayout
{
namespace
{
constexpr auto plateName = "bg_runningc";
constexpr auto areaName = "runningCurvecutter";
constexpr auto linesName = "drawing_runningCurve";
constexpr auto curveName = "mesh_runningCurve";

/// One for each pixel of the display's width.
constexpr int numSteps = 130;
constexpr int margin = 7;

/// Moves the curves a pixel to the left and enters the highest levels since its last step at the right.
class LevelHistory
{
public:
    LevelHistory (const Row& displayRow, OV::OpenGLElement& curveLayer) : row (displayRow), layer (curveLayer)
    {
        for (size_t curve = 0; curve < heights.size(); ++curve)
            heights[curve].fill (curve == 0 || usesThreeDetectors (row) ? 0.0f : notDrawn);
    }

    void operator()()
    {
        const auto nowMs = juce::Time::getMillisecondCounterHiRes();

        if (nowMs - lastStepMs < minStepMs)
            return;

        lastStepMs = nowMs;
        const auto newest = readHeights();
        std::array<float, 2 * numSteps> pairs;

        for (size_t curve = 0; curve < heights.size(); ++curve)
        {
            auto& history = heights[curve];
            std::shift_left (history.begin(), history.end(), 1);
            history.back() = newest[curve];

            CurveMesh::toPairs (history, pairs);
            layer.setUniformData (static_cast<int> (curve * pairs.size()), pairs.data(), 2 * numSteps, false);
        }
    }

private:
    /// Keeps the speed in bounds on displays with a high refresh rate.
    static constexpr double minStepMs = 12.0;
    static constexpr float notDrawn = -0.0001f;

    float readHeight (int slot) const
    {
        return std::clamp (1.0f + row.kernel.readMeter (slot) / meterRangeDb, 0.0f, 1.0f);
    }

    /// Reads the slots that are not shown too, or they would keep an old peak for the next change of topology.
    std::array<float, QP::numDetectors> readHeights() const
    {
        const std::array ofThree { readHeight (0), readHeight (1), readHeight (2) };
        const std::array ofOne { readHeight (QP::EngineMeters::overallSlot), notDrawn, notDrawn };
        return usesThreeDetectors (row) ? ofThree : ofOne;
    }

    Row row;
    OV::OpenGLElement& layer;
    std::array<std::array<float, numSteps>, QP::numDetectors> heights;
    double lastStepMs = 0.0;
};

OV::OpenGLGeometry buildCurves (bool threeDetectors, float displayScale)
{
    const auto curve = [] (int index, juce::Colour colour)
    {
        return CurveMesh::Curve {
            .numSamples = numSteps, .firstSample = index * numSteps, .xOffset = 1, .colour = colour
        };
    };

    return CurveMesh::build (
        std::array { curve (0, threeDetectors ? Palette::detector1CurveColour : Palette::curveColour),
                     curve (1, Palette::detector2CurveColour), curve (2, Palette::detector3CurveColour) },
        displayScale);
}

void addCurves (const Row& area)
{
    OV::MeshObjectDescriptor record { area.element (curveName, overReference(), 8, { { Layers::runningCurve } },
                                                    { linesName }) };

    record.configure = [area] (OV::GUI3DMeshObject& curves)
    {
        auto& layer = *curves.mesh.getLayer();
        CurveMesh::prepareLayer (layer);
        curves.updateCallback = LevelHistory (area, layer);
    };

    area.add (std::move (record));

    area.onRefresh (
        [area, builtFor = Watched<std::pair<bool, float>>()] (const Refresh&) mutable
        {
            const auto three = usesThreeDetectors (area);
            const auto scale = area.editor.getDisplayScale();

            if (builtFor.changesTo ({ three, scale }))
            {
                auto& curves = area.get<OV::GUI3DMeshObject> (curveName);
                curves.mesh.getLayer()->setMeshGeometry (buildCurves (three, scale), curves.mesh.get());
                curves.layout();
            }
        });
}
} // namespace

void addRunningCurve (const Row& row)
{
    addPlate (row, plateName, Bounds (702, 29, numSteps + 2 * margin, 162));

    const auto area = addDisplayArea (row, areaName, plateName, overReference (margin));
    addThresholdLines (area, linesName, fillReference(), 4, { areaName });
    addCurves (area);
}
} // namespace QPLayout
