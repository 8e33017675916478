/*
 * Shows a picture as OpenGL meshes or, without OpenGL, in a child image component created by init.
 * The layout sets the bounds and makes the pictures anew only if the size or display scale has
 * changed. A provider's picture takes the same two routes: it is painted into a reserved area or
 * handed to the child. The meshes and that area follow the bounds and visibility of one component.
 */
#include "gui/images/GUIImage.h"

#include "gui/base/PluginEditorCommons.h"
#include "gui/images/StillPicture.h"

namespace OV
{
GUIImage::GUIImage (const ImageDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), configure (record.configure), placement (record.placement)
{
    component.setInterceptsMouseClicks (false, true);
    component.addComponentListener (this);
    components.push_back (&component);
}

void GUIImage::init()
{
    if (! usesOpenGL && imageComponent == nullptr)
    {
        imageComponent = std::make_unique<juce::ImageComponent>();
        imageComponent->setImagePlacement (placement);
        imageComponent->setInterceptsMouseClicks (false, true);
        component.addAndMakeVisible (*imageComponent);
    }

    if (configure)
        configure (*this);
}

void GUIImage::openGLInit (bool)
{
    if (mainMesh.createSprite (descriptor.images) && secondMesh.createSprite (descriptor.images))
        secondMesh.setVisible (false);
}

void GUIImage::layout()
{
    component.setBounds (computeBounds());

    if (imageComponent != nullptr)
        imageComponent->setBounds (component.getLocalBounds());

    const auto scale = std::max (1.0f, editor->getDisplayScale());

    if (component.getLocalBounds() != renderedSize || ! juce::exactlyEqual (scale, renderedScale))
    {
        renderedSize = component.getLocalBounds();
        renderedScale = scale;

        if (imageComponent != nullptr)
            imageComponent->setImage (renderStillPicture (descriptor, atlasImages, svgElements, renderedSize, scale));

        // Comes after the still picture because, without OpenGL, the provider's image replaces it
        // in the same child.
        renderProvidedImage();
    }

    boundsDirty = true;
    updateOpenGLBounds (false);
    laidOut = true;
}

void GUIImage::renderProvidedImage()
{
    // A sprite takes precedence: once the main mesh exists, the provider isn't asked.
    if (! imageProvider || mainMesh)
        return;

    juce::Image picture;
    juce::String targetName;
    juce::Point<int> position;
    imageProvider (picture, targetName, position);

    if (imageComponent != nullptr)
    {
        imageComponent->setImage (picture);
        return;
    }

    const auto scale = editor->getDisplayScale();
    // The picture is in display pixels, the area in artwork pixels: at a display scale of 2, a
    // picture 300 wide covers 150 units, times the artwork scale.
    const auto area = (picture.getBounds().toFloat() * (artworkScale / scale)).toNearestInt() + position;

    // With the same target and position the area can stay and only change its size; otherwise a
    // new one is reserved, which has to be placed at once.
    if (providedArea && targetName == reservedArea.imageSet && position == reservedArea.area.getPosition())
    {
        providedArea.setAreaSize (area.getWidth(), area.getHeight());
    }
    else
    {
        reservedArea = { targetName, area };
        providedArea.create (reservedArea, areaOptions);
        providedArea.setVisible (component.isVisible());
        boundsDirty = true;
        updateOpenGLBounds (false);
    }

    providedArea.paint ([&] (juce::Graphics& g)
                        { g.drawImageTransformed (picture, juce::AffineTransform::scale (1.0f / scale)); });
}

void GUIImage::updateOpenGLBounds (bool force)
{
    const auto moved = takePlacement (component, force);

    const auto follow = [&moved] (auto& mesh)
    {
        // Clipping is renewed even if the component itself hasn't moved.
        mesh.clipToParent();

        if (moved)
            mesh.place (*moved);
    };

    follow (mainMesh);
    follow (secondMesh);
    follow (providedArea);

    GUIElement::updateOpenGLBounds (force);
}

void GUIImage::fade (bool visible, int ms)
{
    mainMesh.fade (visible, ms);
    secondMesh.fade (visible, ms);
    providedArea.fade (visible, ms);
}

void GUIImage::componentVisibilityChanged (juce::Component& changed)
{
    mainMesh.setVisible (component.isVisible());
    // The second mesh stays hidden even when the component is shown, as only a fade reveals it.
    secondMesh.setVisible (false);
    providedArea.setVisible (component.isVisible());
    GUIElement::componentVisibilityChanged (changed);
}
} // namespace OV
