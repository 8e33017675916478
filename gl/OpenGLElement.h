#pragma once

#include "framework/Signals.h"
#include "gl/OGLDataTexture.h"
#include "gl/OGLDescriptors.h"
#include "gl/OpenGLHost.h"
#include "gl/OpenGLMesh.h"

#include <memory>
#include <optional>

namespace OV
{
class OpenGLMeshValues;
class OpenGLProgram;
class OpenGLVertexBuffer;
enum class ShaderKind;

/// One layer of the editor's picture: a list of meshes, drawn with one program and one call per frame.
///
/// The mesh operations run on the message thread and take the render lock unless they say otherwise. They never call
/// OpenGL: the next frame picks up what changed. Rectangles are in logical editor pixels, y downwards.
class OpenGLElement
{
public:
    /// Values of `primitiveMode`: GL_LINES, which are smoothed, and GL_TRIANGLES.
    static constexpr int lines = 1, triangles = 4;

    virtual ~OpenGLElement();

    const OGLShaderDescriptor& getDescriptor() const { return descriptor; }

    //==============================================================================
    /// Appends a mesh with `imageCount` areas; it draws last until the next sort. `meshDescriptor` is the kind's record
    /// (see OpenGLMesh.h). The pointer stays valid until removeMesh().
    OpenGLMesh* addMesh (int imageCount, std::uint32_t layer, juce::Colour, std::any meshDescriptor, bool notify);

    /// Destroys the mesh and clears the caller's pointer. `notify` asks for `meshesChanged`.
    void removeMesh (OpenGLMesh*& mesh, bool notify);

    /// Appends areas.
    void addMeshImages (int count, OpenGLMesh*);

    /// Places one of the mesh's areas, snapped to physical pixels; `angle` is in degrees, counter-clockwise.
    /// An area that changes the mesh's quad rebuilds the geometry even without `markGeometryDirty`.
    virtual void setMeshArea (const juce::Rectangle<float>& area,
                              float angle,
                              OpenGLMesh*,
                              int imageIndex,
                              bool markGeometryDirty,
                              bool updateMatrices,
                              bool markProgramDirty);

    /// Shows another of the mesh's images; an index outside them changes nothing.
    void setMeshImage (int imageIndex, OpenGLMesh*);

    /// The caller holds the render lock.
    virtual void updateMeshMatrices (OpenGLMesh*);

    void setMeshBounds (const juce::Rectangle<double>& clip, OpenGLMesh*);    ///< `win`, the clip window
    void setMeshPosition (const juce::Rectangle<float>& bounds, OpenGLMesh*); ///< `bnds`
    void setMeshOffset (int x, int y, OpenGLMesh*);                           ///< `scrPos`
    void setMeshTranslation (int x, int y, OpenGLMesh*);                      ///< moves it from its area
    void setMeshColour (float r, float g, float b, float a, OpenGLMesh*);     ///< `floatV4`
    void setMeshScale (float a, float b, OpenGLMesh*, bool lock);             ///< `floatV2`; safe without the lock
    void setMeshOverlayColour (juce::Colour, OpenGLMesh*);                    ///< tints the mesh
    void setMeshReplacementColour (juce::Colour, OpenGLMesh*);                ///< replaces its colour

    /// Fades towards visible or hidden, on a layer with `useVisible`. No lock.
    void setMeshFade (bool visible, OpenGLMesh*, float milliseconds);
    void setMeshAlpha (float alpha, OpenGLMesh*);      ///< multiplies `visibility`; no lock
    void setMeshFadeAlpha (float value, OpenGLMesh*);  ///< `fade`; no lock
    void setMeshFloatValue (float value, OpenGLMesh*); ///< `floatV`; no lock
    bool isMeshVisible (const OpenGLMesh*) const;      ///< no lock

    /// Gives a mesh of a mesh group its vertices, with positions in logical pixels from the centre of its area.
    void setMeshGeometry (const OpenGLGeometry&, OpenGLMesh*);

    /// Writes floats for `getDValue`. Without `lock` it never waits for a frame, so the caller may hold the kernel's.
    void setUniformData (int offset, const float* values, int count, bool lock);

    //==============================================================================
    /// Render thread, before a new context's first frame.
    virtual void contextCreated() {}

    /// Render thread, under the render lock: lowest layer first, equal layers as they were.
    void sortMeshesByLayer();

    /// Render thread, under the render lock: rebuilds and uploads what changed, advances the fades and draws.
    void render (float scale);

    /// Render thread, while the context closes. The next context's first frame builds everything again.
    virtual void releaseGL();

    enum class ProgramState
    {
        notBuilt, ///< no context, no frame or no mesh yet
        linked,
        failed ///< the element is left out until its program is next rebuilt
    };

    /// Any thread.
    ProgramState getProgramState() const { return programState; }

    /// What the driver said about a failed program.
    juce::String getProgramError() const;

    //==============================================================================
    /// After meshes were added or removed with `notify`, and on the render thread after a sort: connect under the
    /// render lock.
    Sender<> meshesChanged;

    /// After every removeMesh(), with the mesh's record (empty when the mesh was not ours).
    Sender<const std::any&> meshRemoved;

    std::atomic<bool> depthTest { false };
    std::atomic<bool> wireframe { false };
    std::atomic<int> primitiveMode { triangles };

    std::atomic<bool> geometryDirty { true };
    std::atomic<bool> programDirty { true };

protected:
    OpenGLElement (OpenGLHost&, const OGLShaderDescriptor&, ShaderKind);

    /// All meshes as one geometry. Render thread.
    virtual OpenGLGeometry createGeometry() = 0;

    /// Brings the kind's own texture up to date and binds it; false when there is nothing to draw. Render thread,
    /// every frame, before the geometry is rebuilt.
    virtual bool prepareTexture() { return true; }

    /// What the textured kinds add to addMesh(), setMeshImage() and setMeshArea(); the render lock is held.
    virtual void updateMeshTexture (OpenGLMesh*) {}
    virtual void assignMeshImage (OpenGLMesh*, int /*imageIndex*/) {}
    virtual void setMeshImageSize (const juce::Rectangle<float>& /*area*/, OpenGLMesh*) {}

    /// One quad per mesh over its first area. A mesh for which the function gives no corners is left out.
    OpenGLGeometry createQuads (const std::function<std::optional<TextureCorners> (const OpenGLMesh&)>&) const;

    /// What a vertex carries so that the shaders' int() gives the mesh's index.
    static float toSubMeshIndex (size_t meshIndex) { return (float) meshIndex + 0.1f; }

    void markDirty (bool geometry, bool shaders);

    OpenGLHost& host;
    const OGLShaderDescriptor& descriptor;
    std::vector<std::unique_ptr<OpenGLMesh>> meshes; ///< in drawing order

    OpenGLMatrix projectionMatrix = identityMatrix;
    OpenGLMatrix viewMatrix = identityMatrix;

private:
    /// Milliseconds.
    float getFrameTime() const { return (float) (1000.0 / host.getFramesPerSecond()); }

    void resetProjection();
    float snapToPixel (float logical) const;
    juce::Rectangle<float> snapToPixels (juce::Rectangle<float> logical) const;

    void followHost (float scale);
    void compileProgram();
    void setUniforms (float scale);
    void advanceFades();
    void draw();

    const ShaderKind shaderKind;
    std::unique_ptr<OpenGLProgram> program;
    std::unique_ptr<OpenGLVertexBuffer> vertexBuffer;
    std::unique_ptr<OpenGLMeshValues> meshValues;
    OGLDataTexture dataTexture;
    std::atomic<ProgramState> programState { ProgramState::notBuilt };
    float builtForScale = 0.0f;
    juce::Point<int> builtForSize;

    JUCE_DECLARE_NON_COPYABLE (OpenGLElement)
};
} // namespace OV
