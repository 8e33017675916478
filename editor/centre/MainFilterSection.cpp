#include "editor/centre/CentreRow.h"
#include "editor/patterns/FilterDisplay.h"

void QPLayout::addMainFilterSection (const Row& row)
{
    const auto filtersOn = [row] { return row.isOn (QPParam::filt); };
    const auto highPass = [] { return QPParam::mainHighPass; };
    const auto lowPass = [] { return QPParam::mainLowPass; };
    const Bounds slopeBubble (-77, -20, 200, 20);

    addParameterToggle (
        row,
        { "button_filt", { 552, 60, 34, 35 }, QPSprites::filters, { { "Main filter on/off" }, { -43, -20, 120, 20 } } },
        QPParam::filt);

    addSlopeButton (row, { "button_hpslope",
                           "bg_mhp",
                           { 546, 93 },
                           { { "Processing Filter High Pass slope" }, slopeBubble },
                           highPass,
                           filtersOn });
    addSlopeButton (row, { "button_lpslope",
                           "bg_mlp",
                           { 546, 27 },
                           { { "Processing Filter Low Pass slope" }, slopeBubble },
                           lowPass,
                           filtersOn });

    addFilterDisplay (row, { .plateName = "drawing_filtBack",
                             .areaName = "mfiltercutter",
                             .analyserName = "manalyser",
                             .position = { 593, 28 },
                             .spectrumLayer = Layers::mainSpectrum,
                             .analyser = &row.kernel.outputAnalyser,
                             .feed = &row.kernel.outputFeedSender,
                             .curveLayer = Layers::mainFilterCurves,
                             .highPass = { "eqc-mhp", "mfiltv_labelHP", &row.kernel.mainHighPassCurve, highPass },
                             .lowPass = { "eqc-mlp", "mfiltv_labelLP", &row.kernel.mainLowPassCurve, lowPass },
                             .showsCurves = filtersOn });
}
