#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
/// Boxes of which at most one is lit. The layout callback is asked with each box's index. Always painted by JUCE.
class GUITickBoxes : public GUIElement
{
public:
    GUITickBoxes (const TickBoxesDescriptor&, PluginEditorCommons*);

    /// Lights that box alone, or none for an index without a box. Emits nothing.
    void selectTickBox (int index);
    void setTickBoxEnabled (int index, bool enabled);

    void layout() override;
    void setEnabled (bool enabled) override;

    /// After every click: the lit box, or -1 for none.
    Sender<int> selectionChanged;

private:
    void boxClicked (int index);

    std::vector<std::unique_ptr<juce::TextButton>> boxes;

    JUCE_DECLARE_NON_COPYABLE (GUITickBoxes)
};
} // namespace OV
