#pragma once

#include "gui/base/TargetArea.h"
#include "gui/base/WidgetDescriptors.h"
#include "gui/text/ComponentWithHint.h"

namespace OV
{
/// A drop-down list. Its interface speaks in indices, from 0; it ignores the mouse while it has no items.
///
/// With OpenGL the first image reference names the component target and gives the size of the box's area in it: the
/// box is then transparent, and a snapshot of it is shown instead. Without one JUCE paints it.
class GUIComboBox : public GUIElement, private juce::ComboBox::Listener
{
public:
    class MyBox : public ComponentWithHint<juce::ComboBox>
    {
    public:
        explicit MyBox (GUIComboBox& widget) : ComponentWithHint (widget.hint), owner (widget) {}

        void mouseDown (const juce::MouseEvent&) override;

    private:
        GUIComboBox& owner;
    };

    /// Runs the configurator.
    GUIComboBox (const ComboBoxDescriptor&, PluginEditorCommons*);
    ~GUIComboBox() override;

    /// Appends an item, with the next free ID or with a given one above 0. Call `refreshDisplay` after the last.
    void addItem (const juce::String& text);
    void addItem (const juce::String& text, int id);
    void clearItems();

    /// Emits nothing. An index without an item selects none.
    void setSelectedIndex (int index);
    int getSelectedIndex() const { return box.getSelectedItemIndex(); }

    /// Gives the box a help bubble with the standard delay; see Hint for the arguments.
    void setHint (juce::Rectangle<int> bounds,
                  const juce::String& layerName,
                  const std::vector<juce::String>& lines,
                  const juce::String& parentName,
                  juce::Colour backgroundColour,
                  juce::Colour textColour);

    /// Renews the OpenGL snapshot.
    void refreshDisplay();

    void init() override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    void setEnabled (bool enabled) override;
    void fade (bool visible, int ms) override { boxArea.fade (visible, ms); }
    void componentVisibilityChanged (juce::Component&) override { boxArea.setVisible (box.isVisible()); }

    Sender<int> indexChanged;                   ///< The user has chosen an item; emitted a message later.
    Sender<const juce::MouseEvent&> boxClicked; ///< Before the list opens, so a receiver may still refill it.

    std::unique_ptr<Hint> hint;
    MyBox box { *this };

private:
    void comboBoxChanged (juce::ComboBox*) override;

    const std::function<int()> selectedIndexSource;
    int nextItemId = 1;
    int shownIndex = -1; ///< As last told by the source or chosen by the user.
    TargetArea boxArea { *this };
};
} // namespace OV
