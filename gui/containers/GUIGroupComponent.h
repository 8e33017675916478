#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"

namespace OV
{
/// The plain container: its children move, show and hide with it, and can be clipped to it.
class GUIGroupComponent : public GUIElement
{
public:
    /// Reports what the mouse does on the group's own area.
    class GroupComp : public juce::GroupComponent, public juce::FileDragAndDropTarget
    {
    public:
        GroupComp();

        Sender<const juce::MouseEvent&> onMouseEnter, onMouseDown, onMouseDrag, onMouseUp, onMouseExit, onMouseMove,
            onMouseDoubleClick;
        Sender<const juce::MouseEvent&, const juce::MouseWheelDetails&> onMouseWheel;

        bool acceptsFileDrops = false;
        Sender<const juce::StringArray&, int, int> onFileDragEnter, onFileDragMove, onFilesDropped;
        Sender<const juce::StringArray&> onFileDragExit;

        void mouseMove (const juce::MouseEvent& e) override { onMouseMove.emit (e); }
        void mouseEnter (const juce::MouseEvent& e) override { onMouseEnter.emit (e); }
        void mouseExit (const juce::MouseEvent& e) override { onMouseExit.emit (e); }
        void mouseDown (const juce::MouseEvent& e) override { onMouseDown.emit (e); }
        void mouseDrag (const juce::MouseEvent& e) override { onMouseDrag.emit (e); }
        void mouseUp (const juce::MouseEvent& e) override { onMouseUp.emit (e); }
        void mouseDoubleClick (const juce::MouseEvent& e) override { onMouseDoubleClick.emit (e); }
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

        bool isInterestedInFileDrag (const juce::StringArray&) override { return acceptsFileDrops; }
        void fileDragEnter (const juce::StringArray& paths, int x, int y) override
        {
            onFileDragEnter.emit (paths, x, y);
        }
        void fileDragMove (const juce::StringArray& paths, int x, int y) override { onFileDragMove.emit (paths, x, y); }
        void fileDragExit (const juce::StringArray& paths) override { onFileDragExit.emit (paths); }
        void filesDropped (const juce::StringArray& paths, int x, int y) override { onFilesDropped.emit (paths, x, y); }
    };

    /// Runs the configurator.
    GUIGroupComponent (const GroupComponentDescriptor&, PluginEditorCommons*);

    void layout() override;
    void setVisible (bool shouldBeVisible, int fadeMs) override;

    /// What `setVisible` was last told: a faded-out group's component stays visible.
    bool isVisible() const override { return visible; }
    juce::Component* getComponent() override { return &groupComp; }
    juce::Rectangle<int> getClipBounds() const override;

    bool clipChildren = false; ///< Clips the children's meshes to the group.
    GroupComp groupComp;

private:
    bool visible = true;
};
} // namespace OV
