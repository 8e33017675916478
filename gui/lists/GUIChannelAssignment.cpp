/*
 * Builds a scrollable matrix out of ordinary elements that the editor holds under names derived
 * from this element's own. First init adds three viewports and links their scrolling, with the
 * grid in the lead. Each layout in a built editor calls repopulate, which replaces the cells with
 * new ones made from the descriptor's functions and sets refreshPending. The next update takes
 * that flag and sets which boxes are enabled and ticked. What the user does leaves through the
 * signals, with the row as the first argument.
 */
#include "gui/lists/GUIChannelAssignment.h"

#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/buttons/GUITickBoxes.h"
#include "gui/containers/GUIViewport.h"
#include "gui/lists/GUIComboBox.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUITextField.h"

namespace OV
{
namespace
{
constexpr int headingLayerOffset = 5, typeLayerOffset = 10;
constexpr int maxNameLength = 18;
constexpr auto typeHeadingSuffix = "lfel";

LabelDescriptor describeLabel (const GUIElementDescriptor& element, const juce::String& text)
{
    return { element, { text }, juce::Colour (LookAndFeelCommons::defaultTextColour), [] (GUILabel& label) {
                label.setJustification (juce::Justification::centred);
            } };
}

// A row beyond the list's end gives -1, the value for nothing assigned, so the lists may be
// shorter than the channel names.
int getEntry (const std::vector<int>& entries, int row)
{
    return juce::isPositiveAndBelow (row, entries.size()) ? entries[static_cast<size_t> (row)] : -1;
}
} // namespace

GUIChannelAssignment::GUIChannelAssignment (const ChannelAssignmentDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), settings (record)
{
    if (record.configure)
        record.configure (*this);
}

GUIChannelAssignment::~GUIChannelAssignment()
{
    // The editor holds these elements, so they have to be removed by name. The type heading lies
    // outside the viewports and needs its own call.
    for (const auto part : { header, channels, grid })
        editor->removeElement (getPartName (part));

    editor->removeElement (descriptor.name + typeHeadingSuffix);
}

void GUIChannelAssignment::init()
{
    headerViewport = addViewport (header);
    channelViewport = addViewport (channels);
    gridViewport = addViewport (grid);

    // The channel column takes over only the grid's vertical position and the header only its
    // horizontal one.
    gridViewport->visibleAreaChanged.connect (this,
                                              [this] (const juce::Rectangle<int>& area)
                                              {
                                                  channelViewport->viewport.setViewPosition (0, area.getY());
                                                  headerViewport->viewport.setViewPosition (area.getX(), 0);
                                              });

    // The wheel over the channel column is passed to the grid, whose change of area then moves the
    // column through the connection above.
    channelViewport->mouseWheelMoved.connect (this,
                                              [this] (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
                                              { gridViewport->viewport.useMouseWheelMoveIfNeeded (e, wheel); });

    components = { &channelViewport->viewport };
}

GUIViewport* GUIChannelAssignment::addViewport (Part part)
{
    ViewportDescriptor record { { .name = getPartName (part),
                                  .references = descriptor.references,
                                  .layout = [this, part] (int, const LayoutReferences& references)
                                  { return descriptor.layout (part, references); },
                                  .parent = descriptor.parent,
                                  .layer = descriptor.layer },
                                settings.margins,
                                settings.trimToContent };

    record.horizontalScrollBar = part == grid && settings.horizontalScrollBar;
    record.verticalScrollBar = part == grid && settings.verticalScrollBar;

    auto* viewport = editor->add (record);
    viewport->resolveReferences();
    viewport->attach();
    return viewport;
}

void GUIChannelAssignment::layout()
{
    for (auto* viewport : { headerViewport.get(), channelViewport.get(), gridViewport.get() })
        viewport->layout();

    // Elements added at this stage of the build would never be initialised; the first refresh lays out again.
    if (editor->isBuilt())
        repopulate();

    laidOut = true;
}

void GUIChannelAssignment::setEnabled (bool enabled)
{
    for (auto* viewport : { headerViewport.get(), channelViewport.get(), gridViewport.get() })
        viewport->viewport.setInterceptsMouseClicks (enabled, enabled);
}

void GUIChannelAssignment::repopulate()
{
    // The counts are kept for update, which has to go by the cells that were built and not by
    // lists that may have grown since.
    const auto names = settings.getChannelNames();
    channelCount = static_cast<int> (names.size());
    inputCount = static_cast<int> (settings.getAvailableInputs().size());

    // Clears out the old cells; the viewports must remain, as the new cells name them as their
    // parents.
    for (const auto part : { header, channels, grid })
        editor->removeElement (getPartName (part), true);

    for (int row = 0; row < channelCount; ++row)
    {
        addChannel (row, names[static_cast<size_t> (row)]);
        addTickBoxes (row);
    }

    // The heading belongs to the element's parent, not to a viewport, so the removal above leaves
    // it in place and it is added only once.
    if (editor->findElement (descriptor.name + typeHeadingSuffix) == nullptr)
        addTypeHeading();

    for (int column = 0; column < inputCount; ++column)
        addInputHeader (column);

    refreshPending = true;
}

// Names a cell by kind and index, such as "tickbox3" after the element's name, which is how update
// finds a row's boxes again. The bounds function gets this index in place of the one that the
// layout passes.
GUIElementDescriptor GUIChannelAssignment::describeCell (
    const char* kind, int index, Part part, const LayoutFunction& cellBounds, int layerOffset) const
{
    return { .name = descriptor.name + kind + juce::String (index),
             .references = descriptor.references,
             .layout = [cellBounds, index] (int, const LayoutReferences& references)
             { return cellBounds (index, references); },
             .parent = getPartName (part),
             .layer = descriptor.layer + layerOffset };
}

void GUIChannelAssignment::addChannel (int row, const juce::String& name)
{
    editor->addAndInit (describeLabel (describeCell ("channelNum", row, channels, settings.channelNumberBounds, 0),
                                       juce::String (row + 1)));

    TextFieldDescriptor nameField { describeCell ("channelName", row, channels, settings.channelNameBounds, 0) };
    nameField.maxLength = maxNameLength;
    nameField.onCommit = [this, row] (const juce::String& text) { channelNameChanged.emit (row, text); };

    auto* field = editor->addAndInit (nameField);
    field->setText (name);
    field->setColour (juce::TextEditor::outlineColourId, juce::Colour (LookAndFeelCommons::defaultControlColour));
    field->setColour (juce::TextEditor::backgroundColourId, juce::Colour (LookAndFeelCommons::defaultControlColour));
    field->setColour (juce::TextEditor::textColourId, juce::Colour (LookAndFeelCommons::defaultTextColour));

    ComboBoxDescriptor typeBox { describeCell ("lfe", row, channels, settings.channelTypeBounds, typeLayerOffset) };
    // The position in this list is also the type: 0 is normal, 1 and 2 are the LFE numbers. A
    // missing entry gives -1, which leaves the combo box as it is.
    typeBox.items = { "normal", "LFE 1", "LFE 2" };
    typeBox.onSelect = [this, row] (int type) { channelTypeChanged.emit (row, type); };
    typeBox.selectedIndex = [this, row] { return getEntry (settings.getChannelTypes(), row); };
    editor->addAndInit (typeBox);
}

void GUIChannelAssignment::addTickBoxes (int row)
{
    TickBoxesDescriptor boxes { describeCell ("tickbox", row, grid, {}, 0) };
    // Replaces the empty function given above: one element holds all boxes of the row, so the
    // index passed in is the column.
    boxes.layout = [this, row] (int column, const LayoutReferences& references)
    { return settings.tickBoxBounds (row, column, references); };
    boxes.count = inputCount;
    boxes.onSelect = [this, row] (int column) { inputAssigned.emit (row, column); };
    editor->addAndInit (boxes);
}

void GUIChannelAssignment::addTypeHeading()
{
    // Above the type column, level with the input numbers.
    const auto headingBounds = [this] (int, const LayoutReferences& references)
    {
        // The heading's parent is that of the whole element, so the position of the whole is added
        // to the cell's. With the whole at (10, 20), a type cell at x = 150 and input numbers at y
        // = 4, the heading goes to (160, 24).
        return settings.channelTypeBounds (0, references).withY (settings.inputHeaderBounds (0, references).getY())
               + descriptor.layout (whole, references).getPosition();
    };

    editor->addAndInit (describeLabel ({ .name = descriptor.name + typeHeadingSuffix,
                                         .references = descriptor.references,
                                         .layout = headingBounds,
                                         .parent = descriptor.parent,
                                         .layer = descriptor.layer + headingLayerOffset },
                                       "type"));
}

void GUIChannelAssignment::addInputHeader (int column)
{
    auto heading =
        describeLabel (describeCell ("input", column, header, settings.inputHeaderBounds, headingLayerOffset),
                       juce::String (column + 1));

    // The label's centring is kept and runs first, so that the optional function can override it.
    heading.configure = [this, column, centre = heading.configure] (GUILabel& label)
    {
        centre (label);
        juce::NullCheckedInvocation::invoke (settings.configureInputHeader, label, column);
    };

    editor->addAndInit (heading);
}

void GUIChannelAssignment::update()
{
    if (! std::exchange (refreshPending, false))
        return;

    const auto assigned = settings.getAssignedInputs();
    const auto available = settings.getAvailableInputs();
    // The list of inputs may have become shorter since the boxes were built; the smaller count
    // keeps both in range.
    const auto numColumns = std::min (inputCount, static_cast<int> (available.size()));

    for (int row = 0; row < channelCount; ++row)
    {
        auto* boxes = editor->findElement<GUITickBoxes> (descriptor.name + "tickbox" + juce::String (row));

        if (boxes == nullptr)
            continue;

        const auto ownInput = getEntry (assigned, row);

        for (int column = 0; column < numColumns; ++column)
        {
            // An input taken by another row is barred. With inputs 0 and 2 assigned to rows 0 and
            // 1, row 0 can have 0 or an unassigned column, but not 2.
            const auto isFree = column == ownInput || std::ranges::find (assigned, column) == assigned.end();
            boxes->setTickBoxEnabled (column, isFree && available[static_cast<size_t> (column)]);
        }

        boxes->selectTickBox (ownInput);
    }
}
} // namespace OV
