#pragma once

#include "gui/base/WidgetMesh.h"

namespace OV
{
class OpenGLComponentTarget;

/// A mesh that shows pixels painted by JUCE (text, mostly) through an area of a component target.
///
/// It keeps the last picture and copies it back by itself when the target is repacked, so the widget
/// neither listens to `areasChanged` nor takes the render lock. It paints when its content changes, and when a
/// placement says `scaleChanged`. Message thread only.
class TargetArea : private WidgetMesh, private Receiver
{
public:
    struct Options
    {
        juce::String name {};       ///< Meshes with the same name share their pixels; empty for an area of its own.
        bool repackOnRemove = true; ///< Whether the target wins the room back when the mesh goes.
        bool useNamedArea = true;   ///< False keeps the area as given, rather than asking the target for one.
    };

    explicit TargetArea (GUIElement& widget) : WidgetMesh (widget) {}

    /// Reserves `area.area`, twice the logical size, in the target named `area.imageSet`, in place of an earlier
    /// area. False if the widget does not use OpenGL or there is no such target.
    bool create (const ImageReference& area, const Options&);
    bool create (const ImageReference& area) { return create (area, Options {}); }
    void reset();

    /// Reserves another size, again twice the logical one. Paint afterwards.
    void setAreaSize (int width, int height);

    /// Replaces the picture by what `painter` draws, in logical pixels, on a transparent ground.
    void paint (const std::function<void (juce::Graphics&)>& painter);

    /// Replaces the picture by one that has `getRasterScale()` pixels to the logical pixel.
    void setImage (const juce::Image&);

    /// The display scale, limited to what an area can hold.
    float getRasterScale() const;

    using WidgetMesh::clipToParent;
    using WidgetMesh::fade;
    using WidgetMesh::get;
    using WidgetMesh::getLayer;
    using WidgetMesh::isVisible;
    using WidgetMesh::place;
    using WidgetMesh::setVisible;
    using WidgetMesh::operator bool;

private:
    void copyIntoTarget();

    OpenGLComponentTarget* target = nullptr;
    juce::Image picture;
};
} // namespace OV
