#pragma once

#include "gl/OGLRectangleTexture.h"
#include "gl/OpenGLMesh.h"
#include "gl/OpenGLMeshRecord.h"

#include <span>

namespace OV
{
class OpenGLProgram;

/// Carries an element's per-mesh values to its program, by texture or by uniform arrays as the descriptor says. It
/// remembers what it sent, so a frame in which nothing moved sends nothing. Render thread.
class OpenGLMeshValues
{
public:
    explicit OpenGLMeshValues (const OGLShaderDescriptor&);

    /// The program is current.
    void upload (std::span<const std::unique_ptr<OpenGLMesh>> meshes, OpenGLProgram&);

    /// Makes the next upload send everything: a new program knows nothing.
    void invalidate();

    void release();

private:
    using Record = std::array<float, MeshRecord::floats>;

    static Record makeRecord (const OpenGLMesh&);

    /// Returns the records that changed.
    juce::Range<int> refreshRecords (std::span<const std::unique_ptr<OpenGLMesh>> meshes);
    void uploadTexture (juce::Range<int> changed);
    void uploadArrays (OpenGLProgram&);

    const OGLShaderDescriptor& descriptor;
    std::vector<Record> records;
    std::vector<float> uniformArray;
    OGLRectangleTexture texture { TextureUnit::meshData, OGLRectangleTexture::Format::floats };
};
} // namespace OV
