#pragma once

#include "gui/base/GUIElement.h"

#include <span>

namespace OV
{
class OpenGLElement;
struct OpenGLMesh;

/// A widget's mesh in one of the editor's OpenGL layers; it leaves the layer when this object goes.
///
/// Until `create` has succeeded every operation does nothing, so a widget needs no tests of its own for running
/// without OpenGL or with an unknown layer. Message thread only.
class WidgetMesh
{
public:
    explicit WidgetMesh (GUIElement& widget) : owner (widget) {}
    WidgetMesh (WidgetMesh&&) noexcept;
    ~WidgetMesh();

    /// Adds a visible mesh at the widget's z-order, in place of an earlier one. `meshDescriptor` is the record that
    /// the layer's kind wants. False if the widget does not use OpenGL or no layer has the name.
    bool
    create (const juce::String& layerName, std::any meshDescriptor = {}, int imageCount = 1, juce::Colour colour = {});

    /// The same for a picture: the first sprite in a sheet or SVG layer. In a sheet, image i shows `sprites[i]`.
    bool createSprite (std::span<const ImageReference> sprites);

    void reset();

    /// Puts every image of the mesh at the placement's area, or at another one in editor coordinates.
    void place (const MeshPlacement&);
    void place (const MeshPlacement&, juce::Rectangle<float> area, float angleDegrees = 0.0f);

    /// Clips the mesh to the widget's visible area, if the widget has a parent and the layer clips.
    void clipToParent();

    /// Shows or hides at once, if the layer knows visibility.
    void setVisible (bool visible) { fade (visible, 0); }
    void fade (bool visible, int ms);
    bool isVisible() const;

    /// For the layer's other mesh operations; both are null without a mesh.
    OpenGLElement* getLayer() const { return layer; }
    OpenGLMesh* get() const { return mesh; }
    explicit operator bool() const { return mesh != nullptr; }

protected:
    GUIElement& owner;

private:
    OpenGLElement* layer = nullptr;
    OpenGLMesh* mesh = nullptr;
    int numImages = 0;
};
} // namespace OV
