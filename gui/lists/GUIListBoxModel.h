#pragma once

#include "gui/base/GUIElementDescriptor.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
/// Gives a GUIListBox its rows, and keeps their selection. Message thread only.
class GUIListBoxModel
{
public:
    virtual ~GUIListBoxModel() = default;

    virtual int getNumRows() = 0;

    /// In logical pixels; the position is that of the row's top edge in the scrolling content.
    virtual int getRowHeight (int row) = 0;
    virtual int getRowPosition (int row) = 0;

    virtual bool isRowSelected (int row) = 0;

    /// A row that is not selectable ignores clicks and is kept unselected.
    virtual bool isRowSelectable (int /*row*/) { return true; }

    /// Called once for a new row: adds its elements to the editor, with `rowDescriptor.name` as their parent.
    virtual void populateRow (int row, const GUIElementDescriptor& rowDescriptor, int layer) = 0;

    /// Brings the content and the selection look of the row's elements up to date.
    virtual void updateRow (int row, const GUIElementDescriptor& rowDescriptor) = 0;

    /// A press in the list that hit no row.
    virtual void backgroundClicked (const juce::MouseEvent&) {}

    virtual void setRowSelected (int row, bool selected) = 0;
    virtual void deselectAllRows() = 0;
};
} // namespace OV
