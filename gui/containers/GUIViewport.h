#pragma once

#include "gui/base/TargetArea.h"
#include "gui/base/WidgetDescriptors.h"

namespace OV
{
/// A scrolling container. Its children sit on a canvas that grows with them at every refresh, and are clipped to it.
///
/// With OpenGL the image references name a component target and give the areas of the enabled scroll bars in it, the
/// horizontal one first. Without references JUCE paints the bars.
class GUIViewport : public GUIElement
{
public:
    class MyViewport : public juce::Viewport
    {
    public:
        explicit MyViewport (GUIViewport& widget) : owner (widget) {}

        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
        void visibleAreaChanged (const juce::Rectangle<int>& newArea) override;

    private:
        GUIViewport& owner;
    };

    class CanvasComponent : public juce::Component
    {
    public:
        void mouseDown (const juce::MouseEvent& e) override { mouseDownSignal.emit (e); }
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
        void resized() override { resizedSignal.emit(); }

        Sender<const juce::MouseEvent&> mouseDownSignal; ///< Presses on the canvas itself, not on a child.
        Sender<const juce::MouseEvent&, const juce::MouseWheelDetails&> mouseWheelSignal; ///< Before the scrolling.
        Sender<> resizedSignal;
    };

    /// Runs the configurator.
    GUIViewport (const ViewportDescriptor&, PluginEditorCommons*);
    ~GUIViewport() override;

    /// Renews the OpenGL snapshots of the scroll bars. Scrolling, hovering and resizing do so by themselves.
    void renderScrollBars();

    void init() override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    juce::Component* getComponent() override { return &canvas; }
    juce::Rectangle<int> getClipBounds() const override { return getAreaInEditor (viewport); }
    void componentVisibilityChanged (juce::Component&) override;

    Sender<const juce::Rectangle<int>&> visibleAreaChanged; ///< The part of the canvas in view.
    Sender<const juce::MouseEvent&, const juce::MouseWheelDetails&> mouseWheelMoved; ///< After the scrolling.

    ViewportDescriptor::Margins margins;
    bool trimToContent;

    MyViewport viewport { *this };
    CanvasComponent canvas;

private:
    /// A scroll bar looks different under the mouse.
    class Interceptor : public juce::MouseListener
    {
    public:
        explicit Interceptor (GUIViewport& widget) : owner (widget) {}

        void mouseEnter (const juce::MouseEvent&) override { owner.renderScrollBars(); }
        void mouseExit (const juce::MouseEvent&) override { owner.renderScrollBars(); }

    private:
        GUIViewport& owner;
    };

    struct Bar
    {
        juce::ScrollBar& component;
        const bool enabled;
        TargetArea area;
    };

    /// A child that `update` has moved, so that it is not moved again until its layout has put it back.
    struct ShiftedChild
    {
        const juce::Component* component;
        juce::Rectangle<int> bounds;
    };

    juce::Rectangle<int> getUnshiftedBounds (const juce::Component& child) const;
    void shiftChildren (juce::Point<int> newShift);
    void resizeCanvas();

    Bar horizontalBar, verticalBar;
    Interceptor interceptor { *this };

    juce::Rectangle<int> content; ///< Round the visible children, before they are shifted.
    juce::Point<int> shift;
    std::vector<ShiftedChild> shiftedChildren;
};
} // namespace OV
