/*
 * Ties one layer mesh to a component and keeps the mesh's place and visibility in step with it.
 * The constructor only stores the layer's name and colour; `init` creates the mesh from them, and
 * after that the setters can write values to its layer. `update` leaves the refresh to `onUpdate`,
 * where a configurator can call those setters.
 */
#include "gui/displays/GUIDrawing.h"

#include "gl/OpenGLElement.h"

namespace OV
{
GUIDrawing::GUIDrawing (const DrawingDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), layerName (record.drawingElement), colour (record.colour)
{
    component.onPaint = record.paint;
    component.setInterceptsMouseClicks (false, true);
    components.push_back (&component);

    // A setter called directly from the configurator finds no mesh, so its value is dropped; one
    // called from `onUpdate` after `init` gets through.
    if (record.configure != nullptr)
        record.configure (*this);
}

void GUIDrawing::init()
{
    // The shader does the drawing here, so the painter set by the constructor must not draw as
    // well.
    if (usesOpenGL)
        component.onPaint = nullptr;

    mesh.create (layerName, {}, 1, colour);
    component.addComponentListener (this);
}

void GUIDrawing::setColour (float r, float g, float b, float a)
{
    if (mesh)
        mesh.getLayer()->setMeshColour (r, g, b, a, mesh.get());
}

void GUIDrawing::setScale (float a, float b, bool lock)
{
    if (mesh)
        mesh.getLayer()->setMeshScale (a, b, mesh.get(), lock);
}

void GUIDrawing::setValue (float value)
{
    if (mesh)
        mesh.getLayer()->setMeshFloatValue (value, mesh.get());
}

void GUIDrawing::updateOpenGLBounds (bool force)
{
    if (const auto placement = takePlacement (component, force))
    {
        mesh.place (*placement);
        mesh.clipToParent();
    }

    GUIElement::updateOpenGLBounds (force);
}

void GUIDrawing::update()
{
    if (onUpdate != nullptr)
        onUpdate();
}

void GUIDrawing::fade (bool visible, int ms)
{
    mesh.fade (visible, ms);
}

void GUIDrawing::componentVisibilityChanged (juce::Component& changed)
{
    mesh.setVisible (component.isVisible());
    GUIElement::componentVisibilityChanged (changed);
}
} // namespace OV
