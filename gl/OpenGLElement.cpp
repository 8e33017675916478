/*
 * Draws one layer: its meshes become a single vertex buffer, drawn with one generated program.
 * Changes only raise flags, and render() does the costly work for them at the next frame. Its
 * order matters: followHost() and prepareTexture() may still raise flags, so they run before the
 * flags are read, and the uniforms need a linked program. releaseGL() drops the OpenGL objects and
 * raises the flags again, so that a later frame rebuilds them.
 */
#include "gl/OpenGLElement.h"

#include "gl/OpenGLMeshValues.h"
#include "gl/OpenGLProgram.h"
#include "gl/OpenGLVertexBuffer.h"

using namespace juce::gl;

namespace OV
{
// draw() casts these constants straight to OpenGL's types, so the values must agree.
static_assert (OpenGLElement::lines == GL_LINES && OpenGLElement::triangles == GL_TRIANGLES);
static_assert (BlendFactor::one == GL_ONE && BlendFactor::sourceAlpha == GL_SRC_ALPHA
               && BlendFactor::oneMinusSourceAlpha == GL_ONE_MINUS_SRC_ALPHA);

namespace
{
constexpr std::array lightPosition { 0.0f, 0.0f, 20.0f };
}

OpenGLElement::OpenGLElement (OpenGLHost& hostToUse, const OGLShaderDescriptor& layer, ShaderKind kind)
    : host (hostToUse), descriptor (layer), shaderKind (kind), meshValues (std::make_unique<OpenGLMeshValues> (layer))
{
    resetProjection();
}

// Defined here because std::unique_ptr needs the complete types, included above, to delete what it
// holds.
OpenGLElement::~OpenGLElement() = default;

void OpenGLElement::markDirty (bool geometry, bool shaders)
{
    if (geometry)
        geometryDirty = true;

    if (shaders)
        programDirty = true;
}

void OpenGLElement::sortMeshesByLayer()
{
    // Meshes of the same layer keep their order, which is also the order in which their quads are
    // drawn. Sorting changes the indices that the vertices carry, hence the new geometry.
    std::ranges::stable_sort (meshes, {}, [] (const auto& mesh) { return mesh->layer.load(); });
    meshesChanged.emit();
    markDirty (true, true);
}

void OpenGLElement::render (float scale)
{
    if (meshes.empty())
        return;

    followHost (scale);

    // Leaving here keeps the flags raised for a later frame.
    if (! prepareTexture())
        return;

    if (programDirty.exchange (false))
        compileProgram();

    // After releaseGL() there is no program, but `programDirty` is set, so one has been made by
    // now. One that failed to link draws nothing until the flag is raised again.
    if (! program->isLinked())
        return;

    if (vertexBuffer == nullptr)
        vertexBuffer = std::make_unique<OpenGLVertexBuffer>();

    // The flag is lowered before the work, so a change that comes in meanwhile is seen at the next
    // frame.
    if (geometryDirty.exchange (false))
        vertexBuffer->upload (createGeometry());

    advanceFades();
    setUniforms (scale);
    draw();
}

/// Quads are measured from the editor's centre, and a descriptor's code may depend on the scale.
void OpenGLElement::followHost (float scale)
{
    const auto size = host.getLogicalSize();
    const auto resized = std::exchange (builtForSize, size) != size;
    const auto rescaled = ! juce::exactlyEqual (std::exchange (builtForScale, scale), scale);

    // A new scale also rebuilds the geometry, since createGeometry() may depend on it, as the
    // component target's does.
    markDirty (resized || rescaled, rescaled);
}

void OpenGLElement::compileProgram()
{
    auto source = generateShaders (shaderKind, descriptor, (int) meshes.size());

    // Sorting or a change of scale often yields the same source, and then the linked program
    // stays.
    if (program != nullptr && program->isLinked() && program->getSource() == source)
        return;

    program = std::make_unique<OpenGLProgram> (std::move (source));
    programState = program->isLinked() ? ProgramState::linked : ProgramState::failed;
    // Uniform values belong to a program, so a new one has none of those sent before.
    meshValues->invalidate();
}

juce::String OpenGLElement::getProgramError() const
{
    // Keeps the render thread from replacing the program while its message is read.
    const std::scoped_lock lock (host.getRenderLock());
    return program != nullptr ? program->getError() : juce::String();
}

void OpenGLElement::advanceFades()
{
    if (! descriptor.useVisible)
        return;

    const auto frameTime = getFrameTime();

    for (const auto& mesh : meshes)
    {
        const auto fadeTime = mesh->fadeTime.load();
        // With a frame time of 0.02 and a fade time of 0.1 the step is 0.2, so a full fade takes
        // five frames. A fade time of zero, or one no longer than the frame, ends the fade at once
        // and avoids a division by zero.
        const auto step = fadeTime > frameTime ? frameTime / fadeTime : 1.0f;
        auto current = mesh->visibility.load();
        const auto next = juce::jlimit (0.0f, 1.0f, mesh->fadeIn ? current + step : current - step);

        // A mesh that setMeshFade() hid meanwhile stays hidden.
        mesh->visibility.compare_exchange_strong (current, next);
    }
}

void OpenGLElement::setUniforms (float scale)
{
    // The glUniform calls below act on the program in use, so this has to come first.
    program->use();

    glUniformMatrix4fv (program->findUniform ("projectionMatrix"), 1, GL_FALSE, projectionMatrix.data());
    glUniformMatrix4fv (program->findUniform ("viewMatrix"), 1, GL_FALSE, viewMatrix.data());
    glUniformMatrix4fv (program->findUniform ("sceneMatrix"), 1, GL_FALSE, identityMatrix.data());
    glUniform1f (program->findUniform ("screenScale"), scale);
    glUniform2f (program->findUniform ("resolution"), (float) builtForSize.x, (float) builtForSize.y);
    glUniform3fv (program->findUniform ("lightPos"), 1, lightPosition.data());

    meshValues->upload (meshes, *program);

    if (descriptor.useDataTexture)
        dataTexture.upload();
}

void OpenGLElement::draw()
{
    // Read once, so that the line settings and the draw call agree if another thread changes it.
    const auto mode = primitiveMode.load();

    glBlendFunc ((GLenum) descriptor.blendSource, (GLenum) descriptor.blendDestination);

    if (depthTest)
        glEnable (GL_DEPTH_TEST);

    if (wireframe)
        glPolygonMode (GL_FRONT_AND_BACK, GL_LINE);

    if (mode == lines)
    {
        glEnable (GL_LINE_SMOOTH);
        glHint (GL_LINE_SMOOTH_HINT, GL_NICEST);
    }

    vertexBuffer->draw ((GLenum) mode);

    // Put back whether or not they were changed above, so that the next element starts from the
    // same state. The blend factors are not, as each draw sets its own.
    glDisable (GL_LINE_SMOOTH);
    glPolygonMode (GL_FRONT_AND_BACK, GL_FILL);
    glDisable (GL_DEPTH_TEST);
    glActiveTexture (GL_TEXTURE0);
}

void OpenGLElement::releaseGL()
{
    const std::scoped_lock lock (host.getRenderLock());

    program.reset();
    vertexBuffer.reset();
    meshValues->release();
    dataTexture.release();
    programState = ProgramState::notBuilt;
    markDirty (true, true);
}

OpenGLGeometry
OpenGLElement::createQuads (const std::function<std::optional<TextureCorners> (const OpenGLMesh&)>& getCorners) const
{
    // A quad that is turned or scaled is built around the origin, and its matrices put it in place.
    const auto centred = descriptor.useRotation || descriptor.useScale;
    const auto editorCentre = host.getLogicalSize().toFloat() / 2.0f;

    OpenGLGeometry geometry;
    geometry.vertices.reserve (4 * meshes.size());
    geometry.indices.reserve (6 * meshes.size());

    for (size_t i = 0; i < meshes.size(); ++i)
    {
        const auto& mesh = *meshes[i];
        const auto corners = getCorners (mesh);

        // A mesh without a picture or corners adds no vertices. The others still carry their
        // position in `meshes`, not the number of their quad, so that they find their own values.
        if (mesh.images.empty() || ! corners.has_value())
            continue;

        const auto& image = mesh.images.front();
        const juce::Point size (image.width, image.height);
        // In an 800 by 600 editor, a 200 by 100 image at (100, 50) runs from (-300, -250) to
        // (-100, -150), before the division into world units. Centred, it runs from (-100, -50) to
        // (100, 50).
        const auto start = centred ? size / -2.0f : juce::Point (image.x, image.y) - editorCentre;
        const auto topLeft = start / pixelsPerWorldUnit;
        const auto bottomRight = (start + size) / pixelsPerWorldUnit;

        // Corners run clockwise from the top left, and the two triangles share the edge from 1 to
        // 3. The indices go in before the vertices, while the vertex count is still the number of
        // this quad's first corner: the second quad gets 4, 5, 7, 5, 6, 7.
        for (const auto corner : { 0u, 1u, 3u, 1u, 2u, 3u })
            geometry.indices.push_back ((std::uint32_t) geometry.vertices.size() + corner);

        const auto addVertex = [&] (bool right, bool bottom)
        {
            auto& vertex = geometry.vertices.emplace_back();
            vertex.position = { (right ? bottomRight : topLeft).x, (bottom ? bottomRight : topLeft).y, 0.0f };
            vertex.textureCoordinate = { (right ? corners->bottomRight : corners->topLeft).x,
                                         (bottom ? corners->bottomRight : corners->topLeft).y };
            // A fully transparent colour may still hold red, green and blue; the default colour
            // has zeros there.
            vertex.colour = toShaderColour (mesh.colour.isTransparent() ? juce::Colour() : mesh.colour);
            vertex.subMeshIndex = toSubMeshIndex (i);
        };

        addVertex (false, false);
        addVertex (true, false);
        addVertex (true, true);
        addVertex (false, true);
    }

    return geometry;
}
} // namespace OV
