/*
 * Builds the main filter's switch, its slope selector and its curve display with the analyser. A
 * single record describes the display, and the selector and the display are both built from it, so
 * they work on the same curves, parameters and slope selection. The record holds addresses of
 * members of the kernel and the editor, not copies, so those objects have to outlive what is built
 * here.
 */
#include "editor/centre/CentreRow.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/SlopeSelector.h"

void QPLayout::addMainFilterSection (const Row& row)
{
    // The record asks for its parameters through functions. These two give the same answer on
    // every call.
    const auto highPass = [] { return QPParam::mainHighPass; };
    const auto lowPass = [] { return QPParam::mainLowPass; };

    addParameterToggle (
        row,
        { "button_filt", { 552, 60, 34, 35 }, QPSprites::filters, { { "Main filter on/off" }, { -43, -20, 120, 20 } } },
        QPParam::filt);

    const FilterDisplay display { .plateName = "drawing_filtBack",
                                  .areaName = "mfiltercutter",
                                  .analyserName = "manalyser",
                                  .position = { 593, 28 },
                                  .spectrumLayer = Layers::mainSpectrum,
                                  .analyser = &row.kernel.outputAnalyser,
                                  .feed = &row.kernel.outputFeedSender,
                                  .curveLayer = Layers::mainFilterCurves,
                                  .highPass = { "eqc-mhp", "mfiltv_labelHP", &row.kernel.mainHighPassCurve, highPass },
                                  .lowPass = { "eqc-mlp", "mfiltv_labelLP", &row.kernel.mainLowPassCurve, lowPass },
                                  .onOff = QPParam::filt,
                                  .slopeSelection = &row.editor.mainSlopeSelection };

    addSlopeSelector (row, display,
                      { .highPass = { "button_hpslope", "bg_mhp", { 546, 93 }, 0 },
                        .lowPass = { "button_lpslope", "bg_mlp", { 546, 27 }, 1 },
                        .title = "Processing Filter",
                        .bubble = { -77, -20, 200, 20 } });
    addFilterDisplay (row, display);
}
