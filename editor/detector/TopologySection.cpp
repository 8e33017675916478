// The switch between one detector and three. Each of the three has a button that brings up its knobs, and a lamp that
// lights while it measures the highest level.

#include "editor/detector/BottomRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"

namespace QPLayout
{
namespace
{
struct Detector
{
    // Counts from 1 and is compared with `selectedDetector`, unlike the kernel's arrays, which
    // count from 0.
    int number;
    int y;
    QPSprite button;
    const char* lampName;
    QPSprite lamp, litLamp;

    juce::String litLampName() const { return juce::String (lampName) + "On"; }
};

// The order matters: `refreshLamps` pairs the entry at an index with the kernel's flag at the same
// index, so detector 1 must come first.
constexpr std::array<Detector, QP::numDetectors> detectors { {
    { 1, 63, QPSprites::detector1, "fastc_label", QPSprites::fastLamp, QPSprites::fastLampLit },
    { 2, 111, QPSprites::detector2, "midc_label", QPSprites::midLamp, QPSprites::midLampLit },
    { 3, 160, QPSprites::detector3, "slowc_label", QPSprites::slowLamp, QPSprites::slowLampLit },
} };

/// The undo step outlives the editor.
void switchTopology (QPPluginProcessor& processor, bool toThree)
{
    // Makes the action for either state. It captures the kernel alone, since a row or an editor
    // could be gone by the time the step is undone.
    const auto setTo = [&kernel = processor.getKernel()] (bool three)
    {
        return [&kernel, three]
        {
            kernel.setTopology (three ? QPAudioKernel::threeDetectors : QPAudioKernel::singleDetector,
                                QPAudioKernel::switchedFadeMs);
            // Comes after the switch, so that the latency is worked out for the new topology, on
            // undo as well as on redo.
            kernel.updateLatency (/*notify*/ true);
        };
    };

    // The way back comes first, then the way forward: a switch to three passes `setTo (false)` and
    // `setTo (true)`. This takes for granted that the present state is the opposite of the wanted
    // one, as it is when a toggle is pressed.
    processor.getUndoRedo().perform (setTo (! toThree), setTo (toThree));
}

void addDetectorButton (const Row& row, const Detector& detector)
{
    const juce::String number (detector.number);
    const Button button { "button_det" + number,
                          { 389, detector.y, 34, 35 },
                          detector.button,
                          { { "Show parameters for Detector " + number + "." }, { -83, -20, 200, 20 } } };
    const auto isChosen = [row, detector]
    { return usesThreeDetectors (row) && row.processor.selectedDetector == detector.number; };

    addPicture (row, "bg_btndet" + number, button.bounds, 1, QPSprites::socket);
    // The state passed by the toggle is ignored: a press always selects this detector, and it
    // can't leave the three without a selection.
    addToggle (row, button, isChosen, [row, detector] (bool) { row.processor.selectedDetector = detector.number; });

    row.onRefresh (
        [row, name = button.name, isChosen] (const Refresh& pass)
        {
            // The chosen detector's button stays visible but is disabled, as pressing it again
            // would change nothing. The socket added above is not touched here and remains with
            // one detector too.
            const auto shown = usesThreeDetectors (row);
            row.showControl (name, shown, pass.topologyFadeMs);
            row.get (name).setEnabled (shown && ! isChosen());
        });
}

// Three pictures lie on one spot: the socket, the unlit lamp and the lit one on top. Lighting up
// therefore means showing the top picture, while the unlit lamp stays beneath it.
void addLamp (const Row& row, const Detector& detector)
{
    const Bounds bounds (421, detector.y + 1, 30, 30);

    addPicture (row, "drawing_domCurveBack" + juce::String (detector.number), bounds, 1, QPSprites::lampSocket);
    addPicture (row, detector.lampName, bounds, 2, detector.lamp);
    addPicture (row, detector.litLampName(), bounds, 3, detector.litLamp);
}

void refreshLamps (const Row& row, const Refresh& pass)
{
    const auto shown = usesThreeDetectors (row);
    // Each flag is read and cleared in one step, so it tells whether the detector has led at some
    // time since the last reading, and a lead set between two passes isn't lost.
    std::array<bool, QP::numDetectors> led {};

    for (size_t index = 0; index < led.size(); ++index)
        led[index] = shown && row.kernel.detectorActive[index].exchange (false);

    // As in silence: then none of them leads.
    const auto allTied = std::ranges::all_of (led, std::identity());

    // Flags of 1, 0, 0 light the first lamp and 1, 1, 0 light two, as the lead can change between
    // two refreshes. With 1, 1, 1 all three stay dark.
    for (size_t index = 0; index < led.size(); ++index)
    {
        row.show (detectors[index].lampName, shown, pass.topologyFadeMs);
        row.show (detectors[index].litLampName(), led[index] && ! allTied, pass.topologyFadeMs);
    }
}

/// The strokes that join the buttons, and those that join the lamps.
void addConnectors (const Row& row)
{
    const TextStyle stroke { 20.0f, 1.0f, Palette::greyColour.brighter (0.4f) };

    // The first button ends at y = 98 and the second begins at 111, so a box from 90 to 114
    // bridges the gap. Its centre, x = 406, is that of the buttons. Moving a detector means moving
    // these boxes by hand.
    addLabel (row, { "det12BI_label", { 403, 90, 6, 24 }, "I", stroke });
    addLabel (row, { "det23BI_label", { 403, 138, 6, 24 }, "I", stroke });
    addLabel (row, { "det12DI_label", { 434, 90, 6, 24 }, "I", stroke });
    addLabel (row, { "det23DI_label", { 434, 138, 6, 24 }, "I", stroke });
}
} // namespace

void addTopologySection (const Row& row)
{
    const Help help { { "Enable 3 parallel detectors which work similar to those",
                        "in the famous QORN mastering compressor.",
                        "The detector measuring the highest level will be used",
                        "to determine the degree of compression or expansion." },
                      { -131, -65, 330, 65 } };

    addToggle (
        row,
        { .name = "button_topqorn",
          .bounds = { 387, 29, 68, 35 },
          .sprite = QPSprites::topology,
          .help = help,
          .layer = 15 },
        [row] { return usesThreeDetectors (row); }, [row] (bool on) { switchTopology (row.processor, on); });

    for (const auto& detector : detectors)
    {
        addDetectorButton (row, detector);
        addLamp (row, detector);
    }

    addConnectors (row);
    row.onRefresh ([row] (const Refresh& pass) { refreshLamps (row, pass); });
}
} // namespace QPLayout
