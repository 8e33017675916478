/*
 * Gives a mesh its place, clipping and visibility from a JUCE component that paints nothing and
 * lets the mouse through. `init` has to come first, as it creates the mesh and starts the
 * listening that passes on the component's visibility.
 */
#include "gui/displays/GUI3DMeshObject.h"

namespace OV
{
GUI3DMeshObject::GUI3DMeshObject (const MeshObjectDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), configure (record.configure)
{
    component.setInterceptsMouseClicks (false, false);
    components.push_back (&component);
}

void GUI3DMeshObject::init()
{
    if (! descriptor.images.empty())
        mesh.create (descriptor.images.front().imageSet);

    component.addComponentListener (this);

    // Runs even if there was no image reference and hence no mesh was created.
    if (configure != nullptr)
        configure (*this);
}

void GUI3DMeshObject::updateOpenGLBounds (bool force)
{
    if (const auto placement = takePlacement (component, force))
    {
        mesh.place (*placement);
        mesh.clipToParent();
    }
}

void GUI3DMeshObject::update()
{
    if (updateCallback != nullptr)
        updateCallback();
}

void GUI3DMeshObject::fade (bool visible, int ms)
{
    mesh.fade (visible, ms);
}

void GUI3DMeshObject::componentVisibilityChanged (juce::Component&)
{
    mesh.setVisible (component.isVisible());
}
} // namespace OV
