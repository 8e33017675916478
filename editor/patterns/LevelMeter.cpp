/*
 * Builds a multichannel level meter: bars in a scrolling viewport, an invisible button over them,
 * channel labels below, and an optional plate and threshold lines behind and above. Layout
 * callbacks work out a fresh MeterGeometry from the channel count and the expanded flag each time
 * they run, so nothing caches a position. A click merely flips the flag; the refresh rule notices
 * the new geometry, lays the elements out again and replaces the labels. The two functions at the
 * end supply channel names and turn peaks into bar heights.
 */
#include "editor/patterns/LevelMeter.h"

#include "editor/patterns/Basics.h"
#include "editor/patterns/MeterGeometry.h"
#include "framework/ChannelNames.h"
#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/containers/GUIViewport.h"
#include "gui/displays/GUIMetering.h"
#include "gui/text/GUILabel.h"

namespace QPLayout
{
namespace
{
// Reads the count and the flag at the moment of the call. Layouts must go through here and not
// keep a copy, or they would miss a change of either.
MeterGeometry geometryOf (const LevelMeter& meter)
{
    return { meter.numChannels(), *meter.expanded };
}
juce::String viewportOf (const LevelMeter& meter)
{
    return "viewport_" + meter.name;
}
juce::String buttonOf (const LevelMeter& meter)
{
    return "button_" + meter.name;
}
juce::String labelGroupOf (const LevelMeter& meter)
{
    return "group_" + meter.name + "_labels";
}
juce::String thresholdsOf (const LevelMeter& meter, int barRow)
{
    return meter.thresholdName + (barRow == 0 ? "" : "2");
}

void addBars (const Row& view, const LevelMeter& meter)
{
    const auto layout = [meter] (int part, const OV::LayoutReferences&) { return geometryOf (meter).part (part); };

    view.add (OV::MeteringDescriptor {
        view.element (meter.name, layout, 6), Layers::overMarkers, Layers::levelBars, meter.numChannels,
        [read = meter.readPeak] (int channel, OV::GUIMetering&) { return toBarHeight (read (channel)); },
        juce::Colours::transparentBlack, Palette::clipColour });
}

/// An invisible button over the bars.
void addExpandButton (const Row& view, const LevelMeter& meter)
{
    // Laid out over the meter's own bounds, it needs the meter to be placed first and grows with
    // it when the meter expands.
    OV::ButtonDescriptor record { view.element (buttonOf (meter), overReference(), 15, {}, { meter.name }), true, 1 };

    record.configure = [view, meter] (OV::GUIButton& button)
    {
        button.setColour (OV::GUIButton::backgroundOffColour, juce::Colours::transparentBlack);
        button.setColour (OV::GUIButton::backgroundOnColour, juce::Colours::transparentBlack);
        button.setStateFunction ([expanded = meter.expanded] { return *expanded; });
        view.setHelp (button,
                      { { meter.title, "Right click to expand and", "see the channel types" }, { -48, -20, 160, 50 } });

        button.toggleClicked.connect (&button,
                                      [view, meter] (bool, const juce::MouseEvent& event)
                                      {
                                          // Changing the flag is enough: the refresh rule in
                                          // addLevelMeter() sees it and does the layout.
                                          if (event.mods.isRightButtonDown())
                                              *meter.expanded = ! *meter.expanded;

                                          // The button lies above the meter and takes its clicks,
                                          // so each one, left or right, is handed on for the meter
                                          // to handle.
                                          view.get (meter.name).getComponent()->mouseDown (event);
                                      });
    };

    view.add (std::move (record));
}

void addLabelGroup (const Row& view, const LevelMeter& meter)
{
    const auto layout = [meter] (int, const OV::LayoutReferences&)
    {
        const auto bars = geometryOf (meter).bounds();
        // Sits directly under the bars and scrolls with them. Collapsed, it has no height and so
        // takes no room.
        return bars.withY (bars.getBottom()).withHeight (*meter.expanded ? MeterGeometry::labelSize : 0);
    };

    view.add (OV::GroupComponentDescriptor { view.element (labelGroupOf (meter), layout, 5) });
}

/// JUCE paints these, which lets the viewport scroll and clip them.
void replaceLabels (const Row& group, const LevelMeter& meter)
{
    // Labels from an earlier layout have to go before new ones are added under the same names.
    // Doing this ahead of the check below also clears them when the meter collapses.
    group.editor.removeElement (labelGroupOf (meter), true);

    if (! *meter.expanded)
        return;

    const auto geometry = geometryOf (meter);
    // A StringArray gives an empty string beyond its end, so if there are fewer names than
    // channels the remaining labels are blank.
    const auto names = meter.channelNames();
    const auto style = TextStyle::readout (8.0f);

    for (int channel = 0; channel < geometry.numChannels; ++channel)
    {
        // Takes x and width from the bar so that the name stands under its column. The y is 0
        // because the group, not the meter, is the parent.
        const auto bounds = geometry.bar (channel).withY (0).withHeight (MeterGeometry::labelSize);

        group.add (OV::LabelDescriptor {
            group.element ("label_" + meter.name + juce::String (channel), OV::fixedLayout (bounds), 10),
            { names[channel] },
            style.colour,
            [style] (OV::GUILabel& label) { style.applyTo (label); } });
    }
}

void layOutAgain (const Row& row, const LevelMeter& meter)
{
    // The meter comes first, as the button takes its bounds from it.
    for (const auto& name : { meter.name, buttonOf (meter), labelGroupOf (meter) })
        row.get (name).layout();

    if (meter.plateName.isNotEmpty())
        row.get (meter.plateName).layout();

    if (meter.thresholdName.isNotEmpty())
        for (const auto barRow : { 0, 1 })
            row.get (thresholdsOf (meter, barRow)).layout();

    row.get<OV::GUIMetering> (meter.name).setBarGap (geometryOf (meter).cornerRadius());
    replaceLabels (row.within (labelGroupOf (meter)), meter);
}
} // namespace

void addLevelMeter (const Row& row, const LevelMeter& meter)
{
    const auto viewBounds = Bounds (MeterGeometry::viewWidth, MeterGeometry::viewHeight) + meter.position;

    // The plate is 80 by 162: the 64 by 150 view with 8 more at each side and 6 above and below.
    // It loses a pixel at the right when the last collapsed bar ends on an odd one.
    if (meter.plateName.isNotEmpty())
        addPlate (row, meter.plateName,
                  [meter, plate = viewBounds.expanded (8, 6)] (int, const OV::LayoutReferences&)
                  { return plate.withTrimmedRight (geometryOf (meter).endsOnOddPixel() ? 1 : 0); });

    OV::ViewportDescriptor viewport { row.element (viewportOf (meter), OV::fixedLayout (viewBounds), 3) };
    viewport.margins.bottom = 10;
    viewport.horizontalScrollBar = true;
    row.add (std::move (viewport));

    const auto view = row.within (viewportOf (meter));
    addBars (view, meter);
    addExpandButton (view, meter);
    addLabelGroup (view, meter);

    // These belong to the row and not to the viewport, so they stay put while the bars scroll, and
    // the meter's position has to be added. Both exist from the start; the second has no height
    // until there are two rows of bars.
    if (meter.thresholdName.isNotEmpty())
        for (const auto barRow : { 0, 1 })
            addThresholdLines (
                row, thresholdsOf (meter, barRow),
                [meter, barRow] (int, const OV::LayoutReferences&)
                { return geometryOf (meter).thresholdArea (barRow) + meter.position; },
                9);

    row.onRefresh (
        [row, meter, geometry = Watched<MeterGeometry>()] (const Refresh& pass) mutable
        {
            // A change of buses counts even if the geometry stays equal: two layouts of six
            // channels can have different names, and the labels are made in layOutAgain().
            if (geometry.changesTo (geometryOf (meter)) || pass.busesChanged)
                layOutAgain (row, meter);
        });
}

juce::StringArray getChannelNames (const juce::AudioChannelSet& layout, bool isSideChain)
{
    const auto inItuOrder = ! isSideChain && OV::PluginProcessorCommons::isItuLayout (layout);
    juce::StringArray names;

    for (int position = 0; position < layout.size(); ++position)
    {
        // The index runs over the meter's bars; for an ITU layout it is first translated to the
        // channel at that place. A side chain skips this and keeps the host's order.
        const auto channel =
            inItuOrder ? OV::PluginProcessorCommons::getItuOutputChannelIndex (position, layout) : position;
        auto name = juce::AudioChannelSet::getAbbreviatedChannelTypeName (layout.getTypeOfChannel (channel));
        OV::toShortChannelName (name);
        names.add (name);
    }

    return names;
}

// Decibels are clamped at the bottom of the range, so silence gives 1 - 1 = 0 and a gain of 1
// gives 1. Half the range below full scale gives 0.5. There is no upper limit: a gain above 1
// returns more than 1.
float toBarHeight (QP::MeterRecord linearPeak)
{
    return 1.0f
           + juce::Decibels::gainToDecibels (linearPeak.consumed ? 0.0f : linearPeak.value, -meterRangeDb)
                 / meterRangeDb;
}
} // namespace QPLayout
