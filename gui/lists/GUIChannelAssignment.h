#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"

namespace OV
{
class GUIChannelAssignment;

/// `layout` is asked for the parts in GUIChannelAssignment::Part. Every function but `configureInputHeader` and
/// `configure` is required.
struct ChannelAssignmentDescriptor : GUIElementDescriptor
{
    using Widget = GUIChannelAssignment;

    ViewportDescriptor::Margins margins {}; ///< Of all three viewports, as is `trimToContent`.
    bool trimToContent = false;
    bool horizontalScrollBar = false; ///< Of the grid.
    bool verticalScrollBar = false;   ///< Of the grid.

    std::function<std::vector<juce::String>()> getChannelNames {}; ///< One for each row.
    std::function<std::vector<bool>()> getAvailableInputs {};      ///< One for each column.
    std::function<std::vector<int>()> getAssignedInputs {};        ///< For each row its column, or -1.
    std::function<std::vector<int>()> getChannelTypes {};          ///< For each row 0 (normal), or the LFE's number.

    /// A cell within its viewport, given its column or row.
    LayoutFunction inputHeaderBounds {}, channelNumberBounds {}, channelNameBounds {}, channelTypeBounds {};
    std::function<juce::Rectangle<int> (int row, int column, const LayoutReferences&)> tickBoxBounds {};

    std::function<void (GUILabel&, int column)> configureInputHeader {};
    Configurator<Widget> configure {};
};

/// A routing matrix: for each output channel a row with its number, an editable name, a type and one tick box for each
/// input. Scrolling the grid scrolls the header and the channel column with it. It stores no routing itself, but asks
/// the descriptor's functions and reports changes through signals. JUCE paints all of it.
class GUIChannelAssignment : public GUIElement
{
public:
    /// The three viewports are named after the element, with "v" and their number appended.
    enum Part
    {
        whole,
        header,
        channels,
        grid
    };

    /// Runs the configurator.
    GUIChannelAssignment (const ChannelAssignmentDescriptor&, PluginEditorCommons*);

    /// Takes the elements that it has added with it.
    ~GUIChannelAssignment() override;

    /// Builds all rows and headers anew; the next update then sets the tick boxes. Every layout does so too.
    void repopulate();

    juce::Rectangle<int> getBounds() const override { return computeBounds (whole); }
    void layout() override;
    void update() override;
    void setEnabled (bool enabled) override;

    Sender<int, int> inputAssigned;                      ///< The row, and its column or -1.
    Sender<int, const juce::String&> channelNameChanged; ///< The row, and its name.
    Sender<int, int> channelTypeChanged;                 ///< The row, and its type.

private:
    void init() override;

    GUIViewport* addViewport (Part);
    juce::String getPartName (Part part) const { return descriptor.name + "v" + juce::String (part); }
    GUIElementDescriptor describeCell (const char* kind, int index, Part, const LayoutFunction&, int layerOffset) const;
    void addChannel (int row, const juce::String& name);
    void addTickBoxes (int row);
    void addTypeHeading();
    void addInputHeader (int column);

    const ChannelAssignmentDescriptor settings;
    ElementPointer<GUIViewport> headerViewport, channelViewport, gridViewport;
    int inputCount = 0, channelCount = 0;
    bool refreshPending = false;
};
} // namespace OV
