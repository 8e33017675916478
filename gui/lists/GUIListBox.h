#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"
#include "gui/lists/GUIListBoxModel.h"

namespace OV
{
/// A vertical list whose rows come from a model. It draws nothing itself: it adds a viewport "listboxviewport_<name>"
/// to the editor and, inside that, a group "listboxviewport_<name><row>" for each row, which the model fills.
class GUIListBox : public GUIElement
{
public:
    GUIListBox (const ListBoxDescriptor&, PluginEditorCommons*);

    /// Takes the viewport and the rows with it.
    ~GUIListBox() override;

    /// Refreshes nothing. The model must outlive the list, or be replaced by null.
    void setModel (GUIListBoxModel* newModel) { model = newModel; }

    /// Has the next update add and remove rows to match the model and update them all; with `rebuildAll` it makes every
    /// row anew.
    void refresh (bool rebuildAll);
    void removeAllRows() { removeRowsFrom (0); }

    juce::Rectangle<int> getBounds() const override;
    void layout() override { laidOut = true; }
    void update() override;
    void setEnabled (bool enabled) override;
    void setVisible (bool visible, int fadeMs) override;
    bool isVisible() const override;

    juce::String text;      ///< For the owner's use.
    bool multipleSelection; ///< Ctrl toggles a row, and Shift adds a range.

private:
    juce::String getRowName (int row) const { return viewportName + juce::String (row); }
    GUIGroupComponent* findRow (int row) const;
    void addRow (int row);
    void refreshRow (int row);
    void removeRowsFrom (int firstRow);
    void rowClicked (int row, juce::ModifierKeys);

    const juce::String viewportName;
    ElementPointer<GUIViewport> viewport;
    GUIListBoxModel* model;

    bool rowsDirty = true;
    bool rebuildPending = false;
    int rowCount = 0;
    int anchorRow = -1; ///< The row clicked last, where a Shift range starts.
};
} // namespace OV
