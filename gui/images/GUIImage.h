#pragma once

#include "gui/base/TargetArea.h"
#include "gui/base/WidgetDescriptors.h"

namespace OV
{
/// A picture: the sprite or SVG drawing that the first image reference names, or what `imageProvider` paints.
class GUIImage : public GUIElement
{
public:
    GUIImage (const ImageDescriptor&, PluginEditorCommons*);

    /// Runs the configurator.
    void init() override;
    void openGLInit (bool notify) override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void fade (bool visible, int ms) override;
    juce::Component* getComponent() override { return &component; }
    void componentVisibilityChanged (juce::Component&) override;

    /// Asks the provider for its picture again. A change of size or display scale does so by itself.
    void renderProvidedImage();

    /// Fills in the picture, at the display scale; the name of the component target that shows it; and the place of
    /// its area in a target that does not pack itself.
    std::function<void (juce::Image&, juce::String& targetName, juce::Point<int>& position)> imageProvider;

    /// How a provided picture's area is reserved.
    TargetArea::Options areaOptions { .repackOnRemove = false };

    juce::Component component; ///< Ignores the mouse, but lets its children have it.

private:
    Configurator<GUIImage> configure;
    juce::RectanglePlacement placement;
    std::unique_ptr<juce::ImageComponent> imageComponent; ///< Only without OpenGL.

    juce::Rectangle<int> renderedSize;
    float renderedScale = 0.0f;

    WidgetMesh mainMesh { *this };
    WidgetMesh secondMesh { *this }; ///< The same picture; hidden until a fade shows it.
    TargetArea providedArea { *this };
    ImageReference reservedArea;
};
} // namespace OV
