// A knob for each of up to two LFE parameters. With the module's host option every LFE channel has a level of its own
// instead: the first knob edits one of them, and a stepper in the place of the second chooses which.

#include "editor/centre/CentreRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Sliders.h"
#include "gui/buttons/GUIButton.h"
#include "gui/text/GUILabel.h"

namespace QPLayout
{
// The index may be negative or lie past the end, for instance 2 in a list of two entries, and both
// give null. The result points into the processor's list itself, so it must not be kept once the
// lock is released.
QPKernelOwner::LfeEntry* getChosenLfe (const Row& row)
{
    auto& entries = row.processor.lfeChannels;
    const auto index = row.processor.moduleLfeEntry.load();
    return juce::isPositiveAndBelow (index, entries.size()) ? &entries[static_cast<size_t> (index)] : nullptr;
}

namespace
{
// Connects the slider to a list entry instead of a parameter. The scale is borrowed from the LFE
// makeup parameter, so the knob covers the same range in either mode. The functions hold the row
// by value, as they run long after this call.
void bindToChosenLfe (const Row& row, OV::GUISlider& slider)
{
    const auto& scale = row.parameter (QPParam::LFEMK);

    slider.setPlainToNormalised ([&scale] (int, float plain) { return scale.plainToNormalised (plain); });
    slider.setNormalisedToPlain ([&scale] (int, float normalised) { return scale.normalisedToPlain (normalised); });
    // A reset goes to 0 dB.
    slider.resetValue = [] (int) { return 0.0f; };

    // The entry is looked up on each call, so a step to another channel moves the knob without any
    // new binding. Without an entry the knob reads 0 dB.
    slider.setValueGetter (
        [row] (int)
        {
            const std::scoped_lock lock (*row.kernel.getLock());
            const auto* entry = getChosenLfe (row);
            return entry != nullptr ? entry->levelDb : 0.0f;
        });

    slider.hoverValueChanged.connect (&slider,
                                      [row] (int, float levelDb)
                                      {
                                          // The lock covers both the lookup and the write, so the
                                          // entry can't disappear in between. With no entry the
                                          // change is dropped.
                                          const std::scoped_lock lock (*row.kernel.getLock());

                                          if (auto* entry = getChosenLfe (row))
                                              entry->levelDb = levelDb;
                                      });
}

// Adds a button that moves the choice by the given step, -1 or +1.
void addStepButton (const Row& row, const juce::String& name, int x, const juce::String& text, int step)
{
    OV::ButtonDescriptor record { row.element (name, OV::fixedLayout ({ x, 178, 18, 18 }), 10), false, 1 };

    record.configure = [row, text, step] (OV::GUIButton& button)
    {
        button.setLabelLines ({ text }, false);

        button.clicked.connect (&button,
                                [row, step] (const juce::MouseEvent&)
                                {
                                    // The choice wraps round: with three channels, a step back
                                    // from 0 gives 2 and a step on from 2 gives 0. The test for a
                                    // count above zero is needed because the modulo would
                                    // otherwise divide by zero.
                                    if (const auto count = ChannelFeatures (row).numLfes; count > 0)
                                        row.processor.moduleLfeEntry =
                                            juce::negativeAwareModulo (row.processor.moduleLfeEntry + step, count);
                                });
    };

    row.add (std::move (record));
}

// The plate, the number and the two buttons that choose the entry for the first knob. They meet at
// moduleLfeEntry: the buttons write it, while the label and the knob read it.
void addStepper (const Row& row)
{
    addPlate (row, "drawing_lfeindexback", Bounds (672, 150, 54, 54));
    addLabel (row, { "lfeindexno_label", { 679, 157, 40, 20 }, {}, { 9.0f, 1.0f, Palette::mainColour } });
    addStepButton (row, "btn_lfeindexback", 680, "-", -1);
    addStepButton (row, "btn_lfeindexfwd", 700, "+", 1);

    row.onRefresh (
        [row, place = Watched<std::pair<int, int>>()] (const Refresh&) mutable
        {
            const ChannelFeatures channels (row);
            const auto index = row.processor.moduleLfeEntry.load();

            for (const auto* name :
                 { "drawing_lfeindexback", "lfeindexno_label", "btn_lfeindexback", "btn_lfeindexfwd" })
                row.show (name, channels.lfeProcessed, 0);

            // The label counts from one, so entry 1 of three reads "2 / 3". The number of channels
            // is watched too, because the text has to change with it even when the index stays. A
            // negative index leaves the text as it was.
            if (place.changesTo ({ index, channels.numLfes }) && index >= 0)
                row.get<OV::GUILabel> ("lfeindexno_label")
                    .setText ({ juce::String (index + 1) + " / " + juce::String (channels.numLfes) });
        });
}
} // namespace

void addLfeSection (const Row& row)
{
    constexpr auto strip = KnobStrip::bipolar();
    const Bounds bubble (-23, -20, 120, 20);
    // Kept in a variable because either branch below adds this knob, under the same name. The
    // refresh can therefore show or hide it without knowing which mode is in use.
    const Knob first { "slider_lfemk", leftLevelKnob, 1, { { "LFE makeup gain" }, bubble }, strip };

    addPicture (row, "bg_lfebtn", { 546, 159, 47, 35 }, 4, QPSprites::wideSocket);
    addLabel (row, { "lfemk_label", { 593, 132, 72, 12 } });
    addLabel (row, { "lfemk2_label", { 663, 132, 72, 12 }, "LFE2 Level" });
    addKnob (row, { "slider_lfemk2", rightLevelKnob, 1, { { "LFE2 makeup gain" }, bubble }, strip }, QPParam::LFEMK2);

    if (row.processor.moduleHostOption)
    {
        // The row is bound here, and the slider comes as the remaining argument once it exists.
        addKnob (row, first, std::bind_front (bindToChosenLfe, row));
        addStepper (row);
    }
    else
    {
        addKnob (row, first, QPParam::LFEMK);
    }

    row.onRefresh (
        [row, numbered = Watched<bool>()] (const Refresh& pass) mutable
        {
            const ChannelFeatures channels (row);

            // The first label is added without text and gets it here. Its number appears only when
            // there is a second knob to tell it from.
            if (numbered.changesTo (channels.twoLfes))
                row.get<OV::GUILabel> ("lfemk_label").setText ({ channels.twoLfes ? "LFE1 Level" : "LFE Level" });

            row.show ("lfemk_label", channels.numLfes > 0, 0);
            row.show ("lfemk2_label", channels.twoLfes, 0);
            // Mid/side hides both knobs even while LFE channels are processed, since its own knobs
            // have the same positions. The captions above go by the channels alone.
            row.showControl ("slider_lfemk", channels.lfeProcessed && ! channels.midSide, pass.fadeMs);
            row.showControl ("slider_lfemk2", channels.secondLfeProcessed && ! channels.midSide, pass.fadeMs);
        });
}
} // namespace QPLayout
