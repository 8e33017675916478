/*
 * Builds the lower half of the selector window: a header with a link switch and a reset command,
 * and a grid with one button per main input. addInputSelection derives the grid from the metrics,
 * then adds header, plate, viewport and buttons in that order. The buttons show the kernel's
 * atomics and send clicks through Routing. Callbacks hold their own copy of Routing, because the
 * panel passed in is a local of the code that opens the window and is gone when the user clicks.
 */
#include "dialogs/selector/SelectorPanel.h"

namespace QPSelector
{
namespace
{
void addHeader (const SelectorPanel& panel)
{
    const auto routing = panel.routing;
    const auto width = panel.metrics.width;
    const Bounds reset (width - 100, 340, 70, 20);

    panel.addText ({ "label_inputs", { 30, 340, 150, 20 }, "Input Selector", SelectorPanel::controlLayer });

    panel.addSwitch ({ "button_inputssellink",
                       { width / 2 - 40, 335, 80, 20 },
                       { "Link" },
                       { { "Link detector input selection", "and main input selection" }, { -70, -35, 180, 35 } },
                       SelectorPanel::controlLayer },
                     panel.kernel.inputSelectorLinked, [routing] (bool on) { routing.setLinked (on); });

    panel.addCommand ("button_resetInsAll", reset, "Reset Ins", { { "All Inputs On" }, { -15, 20, 100, 20 } },
                      [routing] { routing.selectAllInputs(); });

    // The reset button starts at 865 in the module's 965 wide window, so the first bus button ends
    // at 855 and the second goes to the left of that.
    if (panel.metrics.isModule)
        panel.addBusButtons ("button_off", reset, "for processing",
                             [routing] (BusKind kind) { routing.deselectInputs (kind); });
}
} // namespace

void addInputSelection (const SelectorPanel& panel, const std::vector<ChannelLabel>& inputs)
{
    constexpr int maxInputsWithoutScrolling = 42, scrollBarRoom = 10;
    using Scrolling = SelectorPanel::Scrolling;

    const auto& metrics = panel.metrics;
    const auto numInputs = (int) inputs.size();
    // One gap is added because the last column needs none after it: a width of 965 gives 910 / 35
    // = 26 columns, or 910 / 65 = 14 in the module.
    const auto perRow = (metrics.width - 2 * Metrics::margin + Metrics::gap) / metrics.columnWidth;
    const auto rowPitch = metrics.buttonHeight + Metrics::gap;
    const auto areaWidth = metrics.getAreaWidth (numInputs, /*overflows*/ numInputs > perRow);
    const auto scrolls = metrics.isModule || numInputs > maxInputsWithoutScrolling;

    addHeader (panel);
    panel.addPlate ({ "image_inputs", { 20, 370, metrics.width - 40, 90 }, 3 });

    const SelectorPanel grid (
        panel.addViewport ("viewport_input_selector",
                           { (metrics.width - areaWidth) / 2, 380, areaWidth + scrollBarRoom, 70 }, 7,
                           scrolls ? Scrolling::vertical : Scrolling::none),
        metrics);

    // Fills the grid row by row: with 14 columns and a pitch of 40, channel 15 is in column 1 of
    // row 1, at x 65 and y 40.
    for (int channel = 0; channel < numInputs; ++channel)
        grid.addChannelButton ("button_input" + juce::String (channel),
                               { channel % perRow * metrics.columnWidth, channel / perRow * rowPitch },
                               inputs[(size_t) channel], panel.kernel.inputSelected[(size_t) channel],
                               [routing = panel.routing, channel] (bool on) { routing.selectInput (channel, on); });
}
} // namespace QPSelector
