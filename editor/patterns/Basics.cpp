/*
 * Builds the plain parts that the sections of the editor share: groups, plates, pictures, labels
 * and threshold lines. Each function takes the row to build in, describes an element through
 * `row.element` and hands the description to `row.add`. Groups also return a row that stands for
 * their inside, so what is added to that row becomes part of the group. Settings that need the
 * finished widget are passed along as functions, which therefore hold copies of what they use.
 */
#include "editor/patterns/Basics.h"

#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/displays/GUIDrawing.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUILabel.h"

namespace QPLayout
{
namespace
{
Row addGroup (const Row& row, const OV::GUIElementDescriptor& element, bool clips)
{
    OV::GroupComponentDescriptor group { element };

    group.configure = [clips] (OV::GUIGroupComponent& widget)
    {
        // The group itself lets clicks through to what lies behind it, while its children still
        // receive theirs. Otherwise an empty part of a group would block the elements beneath.
        widget.groupComp.setInterceptsMouseClicks (false, true);
        widget.clipChildren = clips;
    };

    row.add (std::move (group));
    return row.within (element.name);
}
} // namespace

Row addRow (QPGUIDescription& description, QPPluginEditor& editor, const juce::String& name, Bounds bounds)
{
    // The group needs a parent row, so a temporary one is made for the root. The returned row
    // names the new group instead, and its elements are placed relative to that.
    addGroup ({ description, editor, rootGroup }, name, bounds, 5);
    return { description, editor, name };
}

Row addGroup (const Row& row, const juce::String& name, Bounds bounds, int layer)
{
    return addGroup (row, row.element (name, OV::fixedLayout (bounds), layer), false);
}

// Unlike a plain group it clips its children, so a curve can't run over the frame. The plate is
// passed as the reference for the layout and must be named as it was when added.
Row addDisplayArea (const Row& row, const juce::String& name, const juce::String& plateName, OV::LayoutFunction layout)
{
    return addGroup (row, row.element (name, std::move (layout), 5, {}, { plateName }), true);
}

void addPlate (const Row& row, const juce::String& name, OV::LayoutFunction layout)
{
    constexpr int border = 20;

    // Only a button can stretch its picture without distorting the corners.
    OV::ButtonDescriptor plate { row.element (name, std::move (layout), 1, { QPSprites::plate.in (Layers::sprites) }) };

    plate.configure = [] (OV::GUIButton& button)
    {
        // The centre is counted from the sprite's own corner, hence without its origin in the
        // sheet. The outer 20 pixels on each side keep their shape: a sprite of 100 by 80 would
        // stretch in its middle 60 by 40.
        button.setNineSliceCentre (QPSprites::plate.area().withZeroOrigin().reduced (border));
        // It is a button for its drawing alone and must not react to the mouse.
        button.setEnabled (false);
    };

    row.add (std::move (plate));
}

void addPlate (const Row& row, const juce::String& name, Bounds bounds)
{
    addPlate (row, name, OV::fixedLayout (bounds));
}

// The picture keeps its own size, so the bounds place it but don't scale it.
void addPicture (const Row& row, const juce::String& name, Bounds bounds, int layer, const OV::ImageReference& image)
{
    row.add (OV::ImageDescriptor { row.element (name, OV::fixedLayout (bounds), layer, { image }),
                                   juce::RectanglePlacement::doNotResize });
}

void addPicture (const Row& row, const juce::String& name, Bounds bounds, int layer, const QPSprite& sprite)
{
    addPicture (row, name, bounds, layer, sprite.in (Layers::sprites));
}

void TextStyle::applyTo (OV::GUILabel& label) const
{
    // Starts from the label's present font, so the typeface stays and only height and width
    // change.
    label.setJustification (juce::Justification::centred);
    label.setFont (label.getFontOptions().withPointHeight (pointHeight).withHorizontalScale (horizontalScale));
}

void addLabel (const Row& row, const Label& label)
{
    row.add (OV::LabelDescriptor { row.element (label.name, OV::fixedLayout (label.bounds), label.layer,
                                                { textArea (Layers::labels, label.bounds) }),
                                   { label.text },
                                   label.style.colour,
                                   [style = label.style] (OV::GUILabel& widget) { style.applyTo (widget); } });
}

// The tick's box is 8 wide and the unit's 24, starting 8 further left, so both are centred 4
// pixels right of `tick`. `showUnit` rebuilds the two names from the prefix, so they must match
// here and there.
void addUnit (const Row& row, const juce::String& prefix, juce::Point<int> tick, const juce::String& unit)
{
    addLabel (row, { prefix + "unitI_label", Bounds (0, 0, 8, 8) + tick, "I", TextStyle::caption (4.5f) });
    addLabel (row, { prefix + "unit_label", Bounds (-8, 6, 24, 8) + tick, unit, TextStyle::caption (8.0f) });
}

void showUnit (const Row& row, const juce::String& prefix, bool visible)
{
    row.show (prefix + "unitI_label", visible, 0);
    row.show (prefix + "unit_label", visible, 0);
}

void addThresholdLines (const Row& row,
                        const juce::String& name,
                        OV::LayoutFunction layout,
                        int layer,
                        std::vector<juce::String> references)
{
    OV::DrawingDescriptor lines { row.element (name, std::move (layout), layer, {}, std::move (references)),
                                  Layers::thresholdLines };

    lines.configure = [row] (OV::GUIDrawing& drawing)
    {
        // The thresholds are read at each update, so the lines follow a change without being built
        // again.
        drawing.onUpdate = [row, &drawing]
        {
            // The lines stay a pixel inside the top and the bottom edge.
            const auto height = static_cast<float> (std::max (drawing.getBounds().getHeight(), 2));
            // Maps 0 dB to the top and -`meterRangeDb` to the bottom. With a height of 162 these
            // give 161/162 and 1/162, one pixel from each edge. The minimum height of 2 prevents a
            // division by zero before the drawing has a size; both lines then lie at 0.5.
            const auto heightOf = [&] (QPParameterId threshold)
            { return ((1.0f + row.valueInEffect (threshold) / meterRangeDb) * (height - 2.0f) + 1.0f) / height; };

            drawing.setScale (heightOf (QPParam::threshAbove), heightOf (QPParam::threshBelow), false);
        };
    };

    row.add (std::move (lines));
}
} // namespace QPLayout
