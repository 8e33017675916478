/*
 * Builds the mixer for the detector's inputs: a header with commands above a row of channel
 * strips, which can scroll sideways. addDetectorMixer() makes one strip per label, and a label's
 * position in the vector is the channel number used for the kernel and the routing. The faders
 * keep no gain of their own here: they read it from the routing and write it back there. Callbacks
 * run long after the building functions have returned, so they hold the panel or its routing by
 * value.
 */
#include "dialogs/selector/SelectorPanel.h"
#include "gui/sliders/GUISlider.h"
#include "gui/text/GUITextField.h"

namespace QPSelector
{
namespace
{
constexpr int stripHeight = 240;

/// A square law: 0 dB is in the middle of the travel, where the fader is finest.
float positionOfGain (int, float gainDb)
{
    // The inverse of gainAtPosition(), so the two must change together. The root is taken of the
    // magnitude and the sign put back afterwards: a quarter of the maximum gives a root of 0.5 and
    // position 0.75, and the same cut gives 0.25. Gains beyond the maximum would land outside 0 to
    // 1.
    return 0.5f + 0.5f * std::copysign (std::sqrt (std::abs (gainDb) / QPAudioKernel::maxMixerGainDb), gainDb);
}

float gainAtPosition (int, float position)
{
    // Stretches the travel from 0..1 to -1..1. Multiplying by the magnitude squares the deflection
    // but keeps its sign: position 0.75 gives 0.5 and so a quarter of the maximum, position 0.25
    // the same amount as a cut.
    const auto deflection = 2.0f * position - 1.0f;
    return QPAudioKernel::maxMixerGainDb * deflection * std::abs (deflection);
}

void setUpValueField (const SelectorPanel& panel, OV::GUITextField& field)
{
    // The text stands on a tab in the accent colour.
    for (const int id : { (int) juce::TextEditor::textColourId, (int) juce::CaretComponent::caretColourId })
        field.setColour (id, Palette::darkColour);

    field.setJustification (juce::Justification::centred);
    field.setFont (field.getLookAndFeel().textFieldFont.withPointHeight (9.0f));

    // Gives the keyboard back to the window once a value has been typed.
    field.editingFinished.connect (&field,
                                   [panel, &field]
                                   {
                                       const auto* focused = juce::Component::getCurrentlyFocusedComponent();
                                       // Null if the field is in no window at all, and then the
                                       // focus is left alone.
                                       const auto* window = field.textEdit.getPeer();

                                       // Unless typing has moved on to another value, or the user to another window.
                                       if (dynamic_cast<const juce::TextEditor*> (focused) == nullptr
                                           && window != nullptr && window->isFocused())
                                           panel.keepKeyboardInWindow();
                                   });
}

void addFader (const SelectorPanel& panel, int channel, Bounds fader, Bounds valueField)
{
    // Called whenever the slider is laid out, so it holds copies of both rectangles. Part 0 is the
    // fader, and the other part is the value field.
    const auto layout = [=] (int part, const OV::LayoutReferences&) { return part == 0 ? fader : valueField; };

    OV::SliderDescriptor record { panel.element ("slider_detgain" + juce::String (channel), layout,
                                                 SelectorPanel::controlLayer,
                                                 { QPSprites::mixerCap.in (Layers::sprites) }) };

    record.configure = [panel, channel, routing = panel.routing] (OV::GUISlider& slider)
    {
        slider.setSliderStyle (OV::SliderStyle::verticalDrag);
        slider.setPlainToNormalised (positionOfGain);
        slider.setNormalisedToPlain (gainAtPosition);
        slider.setValueGetter ([=] (int) { return routing.getDetectorGainDb (channel); });
        // Resets to 0 dB, which positionOfGain() puts at 0.5, the middle of the travel.
        slider.resetValue = [] (int) { return 0.0f; };
        slider.decimals = 1;

        slider.hoverValueChanged.connect (&slider,
                                          [=] (int, float gainDb) { routing.setDetectorGainDb (channel, gainDb); });
        // A drag ends with the keyboard back at the window, as typing a value does.
        slider.mouseUpSignal.connect (&slider,
                                      [panel] (int, const juce::MouseEvent&) { panel.keepKeyboardInWindow(); });

        setUpValueField (panel, *slider.textField);
    };

    panel.add (record);
}

/// From the bottom up: the channel's button, its value on a tab, its fader on a track, and its number.
void addStrip (const SelectorPanel& panel, int channel, const ChannelLabel& label)
{
    constexpr int graphicsLayer = 3;
    constexpr float tabCornerScreenPixels = 6.0f;

    const juce::String index (channel);
    // Strips begin columnWidth apart but are only as wide as a button, so the difference is the
    // gap between neighbours.
    const Bounds strip (channel * panel.metrics.columnWidth, 0, panel.metrics.getButtonWidth(), stripHeight);
    // The strip is measured from its bottom edge up. If buttonHeight were 40, the button would
    // start at 200, the tab would span 170 to 190, the track 30 to 160, and the fader, 8 longer at
    // each end, 22 to 168.
    const auto buttonTop = stripHeight - panel.metrics.buttonHeight;
    const auto tab = strip.withY (buttonTop - 30).withHeight (20);
    const auto track = strip.withTop (30).withBottom (tab.getY() - 10);
    const auto fader = track.withSizeKeepingCentre (30, track.getHeight() + 16);

    // The number shown counts from 1, while the widget names and the routing count from 0.
    panel.addText ({ "label_detinputs" + index, strip.withHeight (20), juce::String (channel + 1), 0,
                     juce::Justification::centred });
    panel.addPlate ({ "image_detmixerbg" + index, track.withSizeKeepingCentre (2, track.getHeight()), graphicsLayer,
                      juce::Colours::black, /*cornerSize*/ 0.0f });
    // Divided by the display scale to keep the corner at 6 screen pixels: at a scale of 2 the
    // plate gets 3.
    panel.addPlate ({ "image_detmixertf" + index, tab, graphicsLayer, Palette::mainColour,
                      tabCornerScreenPixels / panel.editor.getDisplayScale() });

    addFader (panel, channel, fader, tab.translated (0, -2).withTrimmedRight (1));

    panel.addChannelButton (
        "button_scinput" + index, { strip.getX(), buttonTop }, label, panel.kernel.scInputSelected[(size_t) channel],
        [routing = panel.routing, channel] (bool on) { routing.selectDetectorInput (channel, on); });
}

/// A value that is being typed is committed a message after its field loses the focus, and must not outlast the reset.
void resetGainsAfterTyping (const SelectorPanel& panel)
{
    // Taking the focus away sets off the commit, and the posted reset queues up behind it. A
    // direct reset would run first, and the typed gain would then return on its channel.
    juce::Component::unfocusAllComponents();
    panel.editor.post ([routing = panel.routing] { routing.resetDetectorGains(); });
}

void addHeader (const SelectorPanel& panel)
{
    const auto routing = panel.routing;
    // Placed from the right edge: at a width of 800 this button spans 680 to 770 and the one
    // beside it 600 to 670.
    const Bounds resetGains (panel.metrics.width - 120, 10, 90, 20);
    const Bounds resetInputs (resetGains.getX() - 80, 10, 70, 20);
    // A reference to the engine's own flag, which the switch both shows and sets. The engine must
    // therefore outlive the switch.
    auto& listening = panel.kernel.engine.sideChainListen;

    panel.addText ({ "label_detmixer", { 30, 10, 200, 20 }, "Detector Input Mixer", SelectorPanel::controlLayer });

    panel.addCommand ("button_resetscingain", resetGains, "Reset Gains", { { "Reset All Gains" }, { -5, 20, 100, 20 } },
                      [panel] { resetGainsAfterTyping (panel); });

    panel.addCommand ("button_resetScInsAll", resetInputs, "Reset Ins",
                      { { "Reset Input Selection" }, { -30, 20, 130, 20 } },
                      [routing] { routing.selectAllDetectorInputs(); });

    // Decided while the header is built, so the header has to be built again to follow a change of
    // externalSideChain.
    if (panel.metrics.isModule && ! panel.kernel.externalSideChain)
        panel.addBusButtons ("button_offsc", resetInputs, "for the detector",
                             [routing] (BusKind kind) { routing.deselectDetectorInputs (kind); });

    panel.addSwitch ({ "button_listendetectordw",
                       { 170, 10, 50, 20 },
                       { "Listen" },
                       { { "Listen to detector input" }, { -50, 20, 150, 20 } },
                       SelectorPanel::controlLayer },
                     listening, [&listening] (bool on) { listening = on; });
}
} // namespace

void addDetectorMixer (const SelectorPanel& panel, const std::vector<ChannelLabel>& detectorInputs)
{
    const auto& metrics = panel.metrics;
    const auto numStrips = (int) detectorInputs.size();
    // The division counts whole columns only: a usable width of 730 with columns of 60 holds 12
    // strips. A 13th makes the row overflow, and getAreaWidth() is told so.
    const auto numFitting = (metrics.width - 2 * Metrics::margin) / metrics.columnWidth;
    const auto areaWidth = metrics.getAreaWidth (numStrips, /*overflows*/ numStrips > numFitting);

    addHeader (panel);
    panel.addPlate ({ "image_detmixer", { 20, 40, metrics.width - 40, 280 } });

    // Half of the unused width goes to the left, which centres a row that is narrower than the
    // dialog.
    const SelectorPanel strips (panel.addViewport ("viewport_detector_mixer",
                                                   { (metrics.width - areaWidth) / 2, 50, areaWidth, 260 }, 3,
                                                   SelectorPanel::Scrolling::horizontal),
                                metrics);

    // The strips are added to the viewport's panel, not to the outer one, so their coordinates
    // start at its corner and they scroll with it.
    for (int channel = 0; channel < numStrips; ++channel)
        addStrip (strips, channel, detectorInputs[(size_t) channel]);
}
} // namespace QPSelector
