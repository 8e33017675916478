// The filters in front of the detectors. While they are linked, their controls stand for the main filters.

#include "editor/detector/BottomRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/SlopeSelector.h"

namespace QPLayout
{
namespace
{
// Linking takes effect only while the main filters are on as well. With `filt` off, `linkf` keeps
// its value, but the button shows as off and the detector's own filters are edited again.
bool areLinked (const Row& row)
{
    return row.isOn (QPParam::linkf) && row.isOn (QPParam::filt);
}

void addLinkButton (const Row& row)
{
    const Button button { "button_linkband",
                          { 327, 160, 34, 35 },
                          QPSprites::linkFilters,
                          { { "Link Detector Filters", "with Processing Filters" }, { -53, -40, 140, 40 } } };

    // A gesture for the host, but no undo step.
    const auto link = [row] (bool on)
    {
        row.parameter (QPParam::linkf)
            .applyValue (on ? 1.0f : 0.0f, { .notifyHost = true, .notifyReceivers = true, .asGesture = true });
    };

    addPicture (row, "bg_linkband", button.bounds, 1, QPSprites::socket);
    addToggle (
        row, button, [row] { return areLinked (row); }, link);

    row.onRefresh (
        [row, name = button.name] (const Refresh& pass)
        {
            // The button appears with the detector filters, but it can be pressed only while the
            // main filters are on too, as `areLinked` would otherwise stay false whatever the
            // press did.
            const auto shown = row.isOn (QPParam::filterssc);
            row.showControl (name, shown, pass.fadeMs);
            row.get (name).setEnabled (shown && row.isOn (QPParam::filt));
        });
}
} // namespace

void addSideChainFilterSection (const Row& row)
{
    // Asked anew at each call instead of being fixed here, so the same controls change over
    // between the two sets of parameters when the link or the main filters are switched.
    const auto highPass = [row] { return areLinked (row) ? QPParam::mainHighPass : QPParam::scHighPass; };
    const auto lowPass = [row] { return areLinked (row) ? QPParam::mainLowPass : QPParam::scLowPass; };

    addParameterToggle (row,
                        { "button_scfiltersonoff",
                          { 216, 29, 34, 35 },
                          QPSprites::filters,
                          { { "Detector Filters on/off" }, { -53, -20, 140, 20 } } },
                        QPParam::filterssc);
    addLinkButton (row);

    // The slope selector and the display below get the same description, so both follow the same
    // choice of parameters. The link swaps just the parameters: the curves come from the
    // side-chain objects of the kernel in either case. The pointers reach into the kernel and the
    // editor, which must outlive the elements built from them.
    const FilterDisplay display { .plateName = "drawing_scfiltBack",
                                  .areaName = "scfiltercutter",
                                  .analyserName = "scanalyser",
                                  .position = { 217, 63 },
                                  .spectrumLayer = Layers::sideChainSpectrum,
                                  .analyser = &row.kernel.sideChainAnalyser,
                                  .feed = &row.kernel.sideChainFeedSender,
                                  .curveLayer = Layers::sideChainFilterCurves,
                                  .highPass = { "eqc-schp", "scfiltv_labelHP", &row.kernel.scHighPassCurve, highPass },
                                  .lowPass = { "eqc-sclp", "scfiltv_labelLP", &row.kernel.scLowPassCurve, lowPass },
                                  .onOff = QPParam::filterssc,
                                  .slopeSelection = &row.editor.scSlopeSelection };

    addSlopeSelector (row, display,
                      { .highPass = { "button_schpslope", "bg_schp", { 215, 160 }, 2 },
                        .lowPass = { "button_sclpslope", "bg_sclp", { 316, 29 }, 3 },
                        .title = "Detector Filter",
                        .bubble = { -72, -20, 190, 20 } });
    addFilterDisplay (row, display);
}
} // namespace QPLayout
