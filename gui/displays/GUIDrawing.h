#pragma once

#include "gui/base/WidgetDescriptors.h"
#include "gui/base/WidgetMesh.h"
#include "gui/displays/PaintedComponent.h"

namespace OV
{
/// One rectangle of a layer whose shader does the drawing, and a callback that feeds the shader its values.
/// Without OpenGL the descriptor's `paint` draws it.
class GUIDrawing : public GUIElement
{
public:
    /// Runs the configurator; the mesh comes later, in `init`.
    GUIDrawing (const DrawingDescriptor&, PluginEditorCommons*);

    /// The shader's `floatV4`, `floatV2` and `floatV`. They do nothing without a mesh. Only `setColour`, and `setScale`
    /// with `lock`, wait for the render lock.
    void setColour (float r, float g, float b, float a);
    void setScale (float a, float b, bool lock);
    void setValue (float value);

    void init() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    void fade (bool visible, int ms) override;
    juce::Component* getComponent() override { return &component; }
    void componentVisibilityChanged (juce::Component&) override;

    std::function<void()> onUpdate; ///< Called at every refresh.
    WidgetMesh mesh { *this };

private:
    const juce::String layerName;
    const juce::Colour colour;
    PaintedComponent component;
};
} // namespace OV
