#pragma once

#include "gui/base/WidgetDescriptors.h"
#include "gui/base/WidgetMesh.h"

namespace OV
{
/// Keeps one mesh of an OpenGLMeshGroup at the widget's place. The layout's callbacks give it its geometry and its
/// data.
class GUI3DMeshObject : public GUIElement
{
public:
    GUI3DMeshObject (const MeshObjectDescriptor&, PluginEditorCommons*);

    /// Creates the mesh, then runs the configurator.
    void init() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    void fade (bool visible, int ms) override;
    void componentVisibilityChanged (juce::Component&) override;

    std::function<void()> updateCallback; ///< Called at every refresh.
    WidgetMesh mesh { *this };

private:
    const Configurator<GUI3DMeshObject> configure;
    juce::Component component;
};
} // namespace OV
