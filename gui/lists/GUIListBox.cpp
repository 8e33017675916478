/*
 * Keeps one editor group per model row inside a scrolling viewport, and turns clicks on those
 * groups into selection changes in the model. refresh only sets flags; update does the work later,
 * dropping surplus rows, adding missing ones and refreshing them in turn. Groups exist for the
 * rows 0 to rowCount - 1 and are found again by name, not by pointer. The selection lives in the
 * model, so a click changes it there first and the look follows.
 */
#include "gui/lists/GUIListBox.h"

#include "gui/base/PluginEditorCommons.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/containers/GUIViewport.h"

namespace OV
{
namespace
{
/// Above the list's own layer.
constexpr int rowLayerOffset = 1, rowContentLayerOffset = 3;
} // namespace

GUIListBox::GUIListBox (const ListBoxDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record),
      text (record.text),
      multipleSelection (record.multipleSelection),
      viewportName ("listboxviewport_" + record.name),
      model (record.model)
{
    ViewportDescriptor scroller { descriptor };
    scroller.name = viewportName;
    scroller.verticalScrollBar = true;
    viewport = editor->addAndInit (scroller);

    viewport->canvas.mouseDownSignal.connect (this,
                                              [this] (const juce::MouseEvent& e)
                                              {
                                                  if (model != nullptr)
                                                      model->backgroundClicked (e);
                                              });
}

GUIListBox::~GUIListBox()
{
    editor->removeElement (viewportName);
}

void GUIListBox::refresh (bool rebuildAll)
{
    rowsDirty = true;
    // A pending rebuild survives a later call with false, since both requests may arrive before
    // one update.
    rebuildPending = rebuildPending || rebuildAll;
}

juce::Rectangle<int> GUIListBox::getBounds() const
{
    return viewport != nullptr ? viewport->getBounds() : juce::Rectangle<int>();
}

void GUIListBox::setVisible (bool visible, int fadeMs)
{
    if (viewport != nullptr)
        viewport->setVisible (visible, fadeMs);
}

bool GUIListBox::isVisible() const
{
    return viewport != nullptr && viewport->isVisible();
}

void GUIListBox::setEnabled (bool enabled)
{
    // The second argument leaves child components clickable, so the canvas alone would not stop
    // the rows; their groups are switched below.
    if (viewport != nullptr)
        viewport->canvas.setInterceptsMouseClicks (enabled, true);

    for (int row = 0; row < rowCount; ++row)
        if (auto* group = findRow (row))
            group->groupComp.setInterceptsMouseClicks (enabled, true);
}

void GUIListBox::update()
{
    if (! rowsDirty || model == nullptr || viewport == nullptr)
        return;

    // Cleared before the model is called, so that a refresh requested from inside those calls is
    // kept for the next update.
    rowsDirty = false;

    if (std::exchange (rebuildPending, false))
        removeAllRows();

    const auto numRows = model->getNumRows();
    // A negative count must not reach the loop in there, which would take rowCount below zero.
    removeRowsFrom (std::max (0, numRows));

    for (int row = 0; row < numRows; ++row)
    {
        // With 3 rows built and 5 in the model, rows 0 to 2 are only refreshed, while 3 and 4 are
        // added first.
        if (row == rowCount)
            addRow (rowCount++);

        refreshRow (row);
    }
}

GUIGroupComponent* GUIListBox::findRow (int row) const
{
    return editor->findElement<GUIGroupComponent> (getRowName (row));
}

void GUIListBox::addRow (int row)
{
    const auto rowLayout = [this, row] (int, const LayoutReferences& references) -> juce::Rectangle<int>
    {
        // The editor may lay out between a change of the model and the update that follows it.
        if (model == nullptr || row >= model->getNumRows())
            return {};

        return { 0, model->getRowPosition (row), references.front()->getBounds().getWidth(),
                 model->getRowHeight (row) };
    };

    auto* group = editor->addAndInit (GroupComponentDescriptor { { .name = getRowName (row),
                                                                   .references = { viewportName },
                                                                   .layout = rowLayout,
                                                                   .parent = viewportName,
                                                                   .layer = descriptor.layer + rowLayerOffset } });

    // The captured index stays right because rows are removed from the end only.
    group->groupComp.onMouseDown.connect (this, [this, row] (const juce::MouseEvent& e) { rowClicked (row, e.mods); });
    model->populateRow (row, group->getDescriptor(), descriptor.layer + rowContentLayerOffset);
}

void GUIListBox::refreshRow (int row)
{
    if (! model->isRowSelectable (row) && model->isRowSelected (row))
        model->setRowSelected (row, false);

    if (const auto* group = findRow (row))
        model->updateRow (row, group->getDescriptor());
}

void GUIListBox::removeRowsFrom (int firstRow)
{
    while (rowCount > firstRow)
        editor->removeElement (getRowName (--rowCount));
}

void GUIListBox::rowClicked (int row, juce::ModifierKeys modifiers)
{
    if (model == nullptr || row >= model->getNumRows() || ! model->isRowSelectable (row))
        return;

    // The anchor moves on a Shift click too, so the next range starts from this row.
    const auto anchor = std::exchange (anchorRow, row);

    if (multipleSelection && modifiers.isCommandDown())
    {
        model->setRowSelected (row, ! model->isRowSelected (row));
        refreshRow (row);
    }
    else if (multipleSelection && modifiers.isShiftDown())
    {
        // The anchor is -1 before the first click, and may lie beyond the end after the model has
        // shrunk.
        if (! juce::isPositiveAndBelow (anchor, model->getNumRows()) || ! model->isRowSelected (anchor))
            return;

        // An anchor at 5 and a click on 2 select 2 to 5. Rows in between that are not selectable
        // are included, until refreshRow unselects them in the next update.
        for (auto inRange = std::min (row, anchor); inRange <= std::max (row, anchor); ++inRange)
            model->setRowSelected (inRange, true);

        rowsDirty = true;
    }
    else
    {
        model->deselectAllRows();
        model->setRowSelected (row, true);
        rowsDirty = true;
    }
}
} // namespace OV
