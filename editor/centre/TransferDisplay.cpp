// Output level over input level as the kernel applies it now, with a disc riding on the curve for each detector
// channel.

#include "editor/centre/CentreRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/CurveMesh.h"
#include "editor/patterns/DisplaySmoother.h"
#include "gl/OpenGLElement.h"
#include "gui/displays/GUI3DMeshObject.h"
#include "gui/displays/GUIDrawing.h"

namespace QPLayout
{
namespace
{
// Later elements refer to earlier ones by these names, so they are spelled only once.
constexpr auto plateName = "image_transCurveBG";
constexpr auto areaName = "transcurvecutter";
constexpr auto curveName = "mesh_transcurve";

/// The side of the plate, and the number of the curve's samples.
constexpr int size = 162;
// Kept free on each side between the plate and the display, which leaves 146 of the 162 pixels.
constexpr int margin = 8;

/// The curve reaches beyond the display on every side.
constexpr float curveBottomDb = -64.0f, curveTopDb = 4.0f;

// Returns a copy, so the lock is held just for the copying and not while the curve is evaluated.
QP::GainCurves readCurves (QPAudioKernel& kernel)
{
    const std::scoped_lock lock (*kernel.getLock());
    return kernel.engine.getSmoothedCurves();
}

// Samples the curve at 162 input levels and uploads the heights. Both axes run from -64 to 4 dB:
// sample 81 is an input of -30 dB, and an output of -30 dB then has the height 34 / 68 = 0.5.
void updateTransferCurve (QPAudioKernel& kernel, OV::OpenGLElement& layer)
{
    const auto curves = readCurves (kernel);
    std::array<float, size> heights;
    std::array<float, 2 * size> pairs;

    for (size_t i = 0; i < heights.size(); ++i)
    {
        const auto inputDb = juce::jmap (static_cast<float> (i) / size, curveBottomDb, curveTopDb);
        heights[i] = juce::jmap (curves.outputLevelDb (inputDb), curveBottomDb, curveTopDb, 0.0f, 1.0f);
    }

    // Each height becomes two values, hence the array of twice the size.
    CurveMesh::toPairs (heights, pairs);
    layer.setUniformData (0, pairs.data(), static_cast<int> (pairs.size()), false);
}

void addCurve (const Row& area)
{
    const auto layout = [area, builtFor = Watched<float>(),
                         overhang = fillReference (-2)] (int part, const OV::LayoutReferences& references) mutable
    {
        // The geometry depends on the display's scale, so it is built in the layout step, and only
        // when the scale has changed. The heights are not part of it; they arrive with each
        // update.
        if (const auto scale = area.editor.getDisplayScale(); builtFor.changesTo (scale))
        {
            const auto& mesh = area.get<OV::GUI3DMeshObject> (curveName).mesh;
            mesh.getLayer()->setMeshGeometry (CurveMesh::build (std::array { CurveMesh::Curve { size } }, scale),
                                              mesh.get());
        }

        return overhang (part, references);
    };

    OV::MeshObjectDescriptor record { area.element (curveName, layout, 4, { { Layers::transferCurve } },
                                                    { areaName }) };

    record.configure = [&kernel = area.kernel] (OV::GUI3DMeshObject& curve)
    {
        auto& layer = *curve.mesh.getLayer();
        CurveMesh::prepareLayer (layer);
        // The layer belongs to the curve that stores this callback, so the reference stays valid
        // as long as it can be called.
        curve.updateCallback = [&kernel, &layer] { updateTransferCurve (kernel, layer); };
    };

    area.add (std::move (record));
}

// Places one disc for each detector channel at its input level and the output level that the curve
// gives for it.
class LevelDiscs
{
public:
    LevelDiscs (QPAudioKernel& source, OV::GUIDrawing& target) : kernel (source), drawing (target)
    {
        levelsDb.fill (outOfSightDb);
    }

    void operator()()
    {
        constexpr float opacity = 0.71f;

        const auto count = static_cast<size_t> (kernel.detectorChannelCount.load());
        const auto curves = readCurves (kernel);
        std::array<float, 2 * QP::maxChannels> positions;

        for (size_t channel = 0; channel < count; ++channel)
        {
            // Levels above 0 dB are held at the edge, so a disc can't leave the display at the
            // loud end.
            const auto inputDb = std::min (follow (channel), 0.0f);
            const auto outputDb = std::clamp (curves.outputLevelDb (inputDb), outOfSightDb, 0.0f);

            // The input is 1 at 0 dB and 0 at the lower end of the meter's range. The output is
            // counted the other way, 0 at 0 dB and growing as the level falls.
            positions[2 * channel] = 1.0f + inputDb / meterRangeDb;
            positions[2 * channel + 1] = -outputDb / meterRangeDb;
        }

        // Only the first 2 * count values have been written, so no more than those may be sent.
        drawing.mesh.getLayer()->setUniformData (0, positions.data(), static_cast<int> (2 * count), false);
        // The scale argument carries the number of discs; the added 0.1 keeps it just above the
        // whole number, so two channels go as 2.1.
        drawing.setScale (static_cast<float> (count) + 0.1f, opacity, false);
    }

private:
    /// Where a disc waits until its channel has been measured.
    static constexpr float outOfSightDb = -70.0f;
    // A disc rises quickly and falls back slowly.
    static constexpr float attackMs = 50.0f, releaseMs = 400.0f;

    // The floor is applied before smoothing, so that silence can't drag the stored level far down
    // and delay the disc's return.
    float follow (size_t channel)
    {
        const auto measuredDb =
            std::max (outOfSightDb, kernel.readMeter (QP::EngineMeters::firstChannelSlot + static_cast<int> (channel)));
        return smoother.step (levelsDb[channel], measuredDb);
    }

    QPAudioKernel& kernel;
    OV::GUIDrawing& drawing;
    DisplaySmoother smoother { attackMs, releaseMs };
    QPAudioKernel::PerChannel<float> levelsDb;
};

void addDiscs (const Row& area)
{
    OV::DrawingDescriptor record { area.element ("drawing_transPoint", fillReference(), 6, {}, { areaName }),
                                   Layers::levelDiscs };
    // The drawing owns the object that updates it, and the object's reference to the drawing
    // relies on that.
    record.configure = [&kernel = area.kernel] (OV::GUIDrawing& drawing)
    { drawing.onUpdate = LevelDiscs (kernel, drawing); };
    area.add (std::move (record));
}
} // namespace

void addTransferDisplay (const Row& row)
{
    // The order matters: the plate comes first because the grid, the lines and the area refer to
    // it, and the area precedes the curve and the discs that are placed in it.
    addPlate (row, plateName, Bounds (285, 28, size, size));
    row.add (OV::DrawingDescriptor { row.element ("drawing_curvethrbg", overReference (margin), 3, {}, { plateName }),
                                     Layers::transferGrid });
    addThresholdLines (row, "drawing_curvethr", overReference (margin), 9, { plateName });

    const auto area = addDisplayArea (row, areaName, plateName, overReference (margin));
    addCurve (area);
    addDiscs (area);
}
} // namespace QPLayout
