#include "gui/colours/GUIColourOverlay.h"

#include "gl/OpenGLElement.h"

namespace OV
{
GUIColourOverlay::GUIColourOverlay (const ColourOverlayDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), colour (record.colour), glElementName (record.glElementName)
{
    colourComponent.setInterceptsMouseClicks (false, true);
    colourComponent.addComponentListener (this);
    components.push_back (&colourComponent);
}

void GUIColourOverlay::openGLInit (bool)
{
    mesh.create (glElementName);
    update();
}

void GUIColourOverlay::updateOpenGLBounds (bool force)
{
    mesh.clipToParent();

    if (const auto placement = takePlacement (colourComponent, force))
        mesh.place (*placement);

    GUIElement::updateOpenGLBounds (force);
}

void GUIColourOverlay::update()
{
    if (mesh)
        mesh.getLayer()->setMeshOverlayColour (colour, mesh.get());

    const auto toPaint = mesh ? juce::Colours::transparentBlack : colour;

    if (std::exchange (colourComponent.paintColour, toPaint) != toPaint)
        colourComponent.repaint();
}

void GUIColourOverlay::componentVisibilityChanged (juce::Component& changed)
{
    mesh.setVisible (colourComponent.isVisible());
    GUIElement::componentVisibilityChanged (changed);
}
} // namespace OV
