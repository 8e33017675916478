#include "editor/detector/DetectorTimeControl.h"

#include "gui/sliders/GUISlider.h"
#include "gui/text/GUITextField.h"

namespace
{
/// The knob is logarithmic in the time plus 1 ms, which lets it reach 0.
constexpr float base = QPDetectorTimes::maxTimeMs + 1.0f;

float positionToMs (int /*thumb*/, float position)
{
    return std::pow (base, position) - 1.0f;
}

float msToPosition (int /*thumb*/, float ms)
{
    return std::log10 (ms + 1.0f) / std::log10 (base);
}
} // namespace

void DetectorTimeControl::attach (OV::GUISlider& knob, QPPluginProcessor& processor, QPDetectorTimes& times, Time time)
{
    const auto control = std::make_shared<DetectorTimeControl> (processor, times, time);

    knob.setValueGetter ([control] (int) { return control->getField().load(); });
    knob.setNormalisedToPlain (positionToMs);
    knob.setPlainToNormalised (msToPosition);
    knob.resetValue = [] (int) { return 0.0f; };
    knob.refreshValue();

    knob.hoverValueChanged.connect (&knob, [control] (int, float ms) { control->change (ms); });
    knob.wheelValueChanged.connect (&knob, [control] (int, float) { control->holdLatency(); });

    // The right button opens the value for typing.
    knob.mouseDownSignal.connect (&knob,
                                  [control] (int, const juce::MouseEvent& event)
                                  {
                                      if (! event.mods.isRightButtonDown())
                                          control->holdLatency();
                                  });

    knob.mouseUpSignal.connect (&knob, [control] (int, const juce::MouseEvent&) { control->recordEdit(); });
    knob.doubleClicked.connect (&knob, [control] { control->recordEdit(); });
    knob.textField->editingFinished.connect (&knob, [control] { control->recordEdit(); });
    knob.thumbExited.connect (&knob, [control] (int) { control->leave(); });
}

DetectorTimeControl::DetectorTimeControl (QPPluginProcessor& owner, QPDetectorTimes& editedTimes, Time editedTime)
    : processor (owner), kernel (owner.getKernel()), times (editedTimes), time (editedTime)
{
}

DetectorTimeControl::~DetectorTimeControl()
{
    leave();
}

std::atomic<float>& DetectorTimeControl::getField() const
{
    return time == Time::rms || times.linkRmsLookAhead ? times.rmsTime : times.lookAheadTime;
}

void DetectorTimeControl::change (float ms)
{
    auto& field = getField();

    // A link group can switch the link in the middle of a drag.
    if (openEdit.has_value() && openEdit->field != &field)
        recordEdit();

    // From the kernel's own value: the knob's has been through the mapping and back.
    openEdit = Edit { &field, openEdit.has_value() ? openEdit->fromMs : field.load(), ms };
    field = ms;
}

void DetectorTimeControl::recordEdit()
{
    const auto edit = std::exchange (openEdit, std::nullopt);

    if (! edit.has_value() || juce::exactlyEqual (edit->fromMs, edit->toMs))
        return;

    // The step outlives the editor, and keeps to its field whatever becomes of the link.
    const auto setTo = [&] (float ms)
    {
        return [&kernel = kernel, field = edit->field, ms]
        {
            *field = ms;
            kernel.updateLatency (/*notify*/ true);
        };
    };

    processor.getUndoRedo().perform (setTo (edit->fromMs), setTo (edit->toMs));
}

void DetectorTimeControl::holdLatency()
{
    if (time == Time::lookAhead || times.linkRmsLookAhead)
        kernel.latencyHold = holdsLatency = true;
}

void DetectorTimeControl::leave()
{
    if (std::exchange (holdsLatency, false))
    {
        kernel.latencyHold = false;
        kernel.updateLatency (/*notify*/ true);
    }

    recordEdit();
}
