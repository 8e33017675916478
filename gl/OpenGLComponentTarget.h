#pragma once

#include "gl/OpenGLElement.h"

#include <juce_events/juce_events.h>

namespace OV
{
/// Brings what JUCE paints into the OpenGL picture: every mesh shows its own area of one shared image.
///
/// A widget adds a mesh with an OpenGLComponentTargetDescriptor whose area is artworkScale times its size, calls
/// applyComponentArea(), and paints at OpenGLHost::getRasterScale() into the area's top-left corner: whenever its
/// content or the scale changes, and on `areasChanged`. All of that happens on the message thread.
class OpenGLComponentTarget : public OpenGLElement, public Receiver, private juce::AsyncUpdater
{
public:
    OpenGLComponentTarget (OpenGLHost&, const OGLTargetDescriptor&);
    ~OpenGLComponentTarget() override;

    /// Gives the mesh the shared area of that name, or asks for a re-layout when there is none.
    void applyComponentArea (OpenGLMesh*, const juce::String& name);

    /// Where the mesh's pixels lie in `targetImage`.
    juce::Rectangle<int> getComponentArea (OpenGLMesh*);

    /// Reserves another size for the mesh, in image pixels. Asks for a re-layout if that is a change.
    void setComponentAreaSize (OpenGLMesh*, float width, float height);

    /// Clears the mesh's area and lets `paint` fill it, under the render lock, with the origin at the area's corner and
    /// clipped to it. Only this area is uploaded again, so prefer it to `targetImage` and `targetsDirty`.
    void paintComponentArea (OpenGLMesh*, const std::function<void (juce::Graphics&)>& paint);

    /// Lays the areas out afresh in a new, clear image if that is pending. A frame that finds it pending has the
    /// message thread call this, and shows the old pixels meanwhile.
    void packComponentAreas();

    void releaseGL() override;

    /// After a re-layout, on the message thread and under the render lock: every widget paints its area again.
    Sender<> areasChanged;

    /// Premultiplied ARGB. Touch it only under the render lock, and set `targetsDirty` afterwards.
    juce::Image targetImage;

    std::atomic<bool> targetsDirty { false }; ///< the whole image is uploaded at the next frame
    std::atomic<bool> packPending { false };  ///< asks for a re-layout
    const bool autoPack;

private:
    OpenGLGeometry createGeometry() override;
    bool prepareTexture() override;
    void handleAsyncUpdate() override;

    void requestPack();
    bool isPackDue() const { return autoPack && packPending; }
    std::vector<juce::Rectangle<float>*> collectAreas();
    juce::Rectangle<float> resolveArea (OpenGLMesh&);
    void renderTargets();

    std::map<juce::String, juce::Rectangle<float>> componentAreas;
    juce::RectangleList<int> repainted;
    OGLRectangleTexture targetTexture { TextureUnit::picture, OGLRectangleTexture::Format::pixels };
};
} // namespace OV
