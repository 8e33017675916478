/*
 * Assembles the filter display: a plate, a clipped area on it, the spectrum analyser and two
 * filter bands with their curves, handles and labels. The set-up happens once, in callbacks that
 * configure each widget; after that, refresh rules keep visibility, mouse handling, the dragged
 * parameter and the label text in step with the plug-in's state. Both bands share one data layer,
 * split by band index, so the mesh offsets and the widgets' data offsets must agree. The models,
 * the feed and the slope selection are held by pointer or reference and must outlive the display.
 */
#include "editor/patterns/FilterDisplay.h"

#include "editor/patterns/Basics.h"
#include "editor/patterns/CurveMesh.h"
#include "editor/patterns/SpectrumMapper.h"
#include "framework/ParameterEdit.h"
#include "gui/displays/GUIEQCurve.h"
#include "gui/displays/GUIFrequencyAnalyser.h"
#include "gui/text/GUILabel.h"

namespace QPLayout
{
namespace
{
constexpr int displayWidth = 128;

/// A model gives two curves, its own response and then that of both filters, as a pair of floats for each pixel.
constexpr int curvesPerBand = 2;
// Two curves of 128 pairs make 512 floats, so band 0 owns floats 0 to 511 of the layer and band 1
// owns 512 to 1023.
constexpr int floatsPerBand = curvesPerBand * 2 * displayWidth;

void addAnalyser (const Row& area, const FilterDisplay& display)
{
    OV::FrequencyAnalyserDescriptor record { area.element (display.analyserName, fillReference(), 1, {},
                                                           { display.areaName }) };
    record.curveElement = display.spectrumLayer;

    record.configure =
        [&editor = area.editor, model = display.analyser, feed = display.feed] (OV::GUIFrequencyAnalyser& analyser)
    {
        analyser.model = model;
        feed->connect (&analyser,
                       [&analyser] (const float* samples, int count) { analyser.pushSamples (samples, count); });

        // The writer owns its mapper and is mutable, so the mapper can keep state from one call to
        // the next. The number of points is read once, here, and sets the length of both input
        // spans.
        analyser.curveWriter = [&editor, numPoints = static_cast<size_t> (model->getFFTSize()),
                                mapper = SpectrumMapper()] (const float* positions, const float* levels, float* columns,
                                                            int numColumns) mutable
        {
            constexpr float minPointSpacing = 2.0f;
            // The spacing follows the display scale: 2 at scale 1, 4 at scale 2.
            mapper.map ({ positions, numPoints }, { levels, numPoints }, { columns, static_cast<size_t> (numColumns) },
                        minPointSpacing * editor.getDisplayScale());
        };
    };

    area.add (std::move (record));
}

/// Makes a drag one gesture and one undo step, all on the parameter that it began on.
void bracketDrags (OV::GUIEQCurve& curve, QPFilterCurveModel& model)
{
    // Both callbacks share this edit, which lives from mouse down to mouse up. It is made with the
    // parameter that the model has at the press, so a later change of the model's parameter does
    // not move the edit to another one.
    const auto dragged = std::make_shared<std::optional<OV::ParameterEdit>>();

    curve.mouseDownSignal.connect (&curve, [dragged, &model] (const juce::MouseEvent&)
                                   { dragged->emplace (model.getParameter()); });
    curve.mouseUpSignal.connect (&curve, [dragged] { dragged->reset(); });
}

/// Both curves draw from the data of one layer, where `index` says which band's part is theirs.
void addCurve (const Row& area, const FilterDisplay& display, const FilterDisplay::Band& band, int index)
{
    const auto layout = [area, name = band.curveName, index,
                         builtFor = Watched<float>()] (int part, const OV::LayoutReferences& references) mutable
    {
        // The mesh depends on the scale but not on the position, so a layout at an unchanged scale
        // keeps the old one.
        if (const auto scale = area.editor.getDisplayScale(); builtFor.changesTo (scale))
        {
            // Counted in pairs, not floats: band 1 starts at pair 256, with its second curve at
            // 384. Pair 256 is float 512, which matches the dataOffset set below.
            const auto first = index * curvesPerBand * displayWidth;
            const CurveMesh::Curve curves[] { { displayWidth, first }, { displayWidth, first + displayWidth } };
            area.get<OV::GUIEQCurve> (name).setCurveGeometry (CurveMesh::build (curves, scale));
        }

        // The handle's rectangle is relative to its hot spot, reaching 9 to the left, 10 to the
        // right and 12 up and down.
        const Bounds aroundHotSpot (-9, -12, 19, 24);
        return part == 0 ? references.front()->getBounds().withZeroOrigin() : aroundHotSpot;
    };

    const auto handle = QPSprites::curveHandle.in (Layers::frontSprites);
    OV::EQCurveDescriptor record { area.element (band.curveName, layout, 6, { handle, handle }, { display.areaName }),
                                   display.curveLayer };

    record.configure = [area, band, index] (OV::GUIEQCurve& curve)
    {
        band.model->curveSize = floatsPerBand;
        curve.setModel (band.model);
        curve.dataOffset = index * floatsPerBand;
        curve.alwaysRefresh = true;
        curve.dragSpeedX = 0.5f;
        CurveMesh::prepareLayer (*curve.curveElement);

        bracketDrags (curve, *band.model);
    };

    area.add (std::move (record));
}

void addBand (const Row& area,
              const FilterDisplay& display,
              const FilterDisplay::Band& band,
              int index,
              const juce::String& prefix)
{
    addCurve (area, display, band, index);
    addLabel (area, { band.labelName, { 20, 30, 90, 20 }, {}, TextStyle::readout (9.0f), 12 });

    area.onRefresh (
        [area, band, prefix, display, cutoff = Watched<int>()] (const Refresh& pass) mutable
        {
            auto& curve = area.get<OV::GUIEQCurve> (band.curveName);
            auto& label = area.get<OV::GUILabel> (band.labelName);
            // The curve needs both conditions: filters on and no slope screen open. The same flag
            // decides whether its children get the mouse, so a hidden handle cannot be grabbed.
            const auto shown = area.isOn (display.onOff) && ! display.slopeSelection->has_value();

            curve.setVisible (shown, pass.fadeMs);
            curve.getComponent()->setInterceptsMouseClicks (false, shown);
            label.setVisible (shown && curve.handle.isHovered(), pass.fadeMs);

            // Linking can swap which filter this band stands for. The model follows at the next
            // refresh, but not during a drag, which has to stay on the parameter it began on.
            if (! curve.handle.isMouseButtonDown())
                band.model->setParameter (area.parameter (band.filter().cutoff));

            // The fraction is cut off, so 999.7 shows as 999, and the text is set again when the
            // whole number changes.
            if (const auto hertz = static_cast<int> (area.valueInEffect (band.filter().cutoff));
                cutoff.changesTo (hertz))
                label.setText ({ prefix + juce::String (hertz) + " Hz" });
        });
}
} // namespace

void addFilterDisplay (const Row& row, const FilterDisplay& display)
{
    addPlate (row, display.plateName, Bounds (141, 95) + display.position);

    // Reducing the 141 wide plate by 7 on each side leaves 127, so the width is set to 128 to give
    // each curve sample its own pixel.
    const auto area = addDisplayArea (row, display.areaName, display.plateName,
                                      [] (int, const OV::LayoutReferences& plate)
                                      { return plate.front()->getBounds().reduced (7).withWidth (displayWidth); });

    addAnalyser (area, display);
    addBand (area, display, display.highPass, 0, "HP: ");
    addBand (area, display, display.lowPass, 1, "LP: ");

    // A slope screen lies beneath the display's area, and covers the spectrum, which is drawn above the screen.
    row.onRefresh (
        [row, display, &screen = *display.slopeSelection, uncovered = Watched<bool>()] (const Refresh& pass) mutable
        {
            // The area itself never takes the mouse. While a slope screen is open its children
            // don't either, so clicks reach the screen beneath.
            row.get (display.areaName).getComponent()->setInterceptsMouseClicks (false, ! screen.has_value());

            if (uncovered.changesTo (! screen.has_value()))
                row.show (display.analyserName, ! screen.has_value(), pass.fadeMs);
        });
}
} // namespace QPLayout
