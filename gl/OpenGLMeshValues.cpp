/*
 * Packs each mesh's values into a record of floats and sends the records as rows of a texture or
 * as one uniform array per field. upload() drives it: refreshRecords() rebuilds the records and
 * reports the span that differs from the cached ones, and uploadTexture() or uploadArrays() then
 * sends them. Record order is mesh order, so a mesh's index is both its texture row and its slot
 * in the arrays.
 */
#include "gl/OpenGLMeshValues.h"

#include "gl/OpenGLProgram.h"

using namespace juce::gl;

namespace OV
{
OpenGLMeshValues::OpenGLMeshValues (const OGLShaderDescriptor& layer) : descriptor (layer) {}

OpenGLMeshValues::Record OpenGLMeshValues::makeRecord (const OpenGLMesh& mesh)
{
    // Starts at zero, so a value that no branch below writes, such as the scaling of a mesh with
    // neither descriptor, stays the same and never counts as a change.
    Record record {};

    // The argument's type decides how many bytes are copied, so it must consist of floats and be
    // as long as the field; a longer one would spill into the next field.
    const auto put = [&record] (const MeshField& field, const auto& values)
    { std::memcpy (record.data() + field.offset, &values, sizeof (values)); };

    // Each axis is capped at 1: a scaling of (2, 0.5) is stored as (1, 0.5).
    const auto putScaling = [&put] (juce::Point<float> scaling) {
        put (MeshRecord::scaling, std::array { std::min (scaling.x, 1.0f), std::min (scaling.y, 1.0f) });
    };

    put (MeshRecord::translation, mesh.translationMatrix);
    put (MeshRecord::scale, mesh.scaleMatrix);
    put (MeshRecord::rotation, mesh.rotationMatrix);
    put (MeshRecord::overlayColour, toShaderColour (mesh.overlayColour));
    put (MeshRecord::replacementColour, toShaderColour (mesh.replacementColour));
    put (MeshRecord::window, mesh.window);
    // Both factors reach the shader as one, so either at 0 hides the mesh.
    put (MeshRecord::visible, mesh.alpha * mesh.visibility);
    put (MeshRecord::floatValue, mesh.floatValue.load());
    put (MeshRecord::screenPosition, mesh.screenPosition);
    put (MeshRecord::floatVec2, std::array { mesh.floatVec2[0].load(), mesh.floatVec2[1].load() });
    put (MeshRecord::floatVec3, mesh.floatVec3);
    put (MeshRecord::floatVec4, mesh.floatVec4);
    put (MeshRecord::fadeAlpha, mesh.fadeAlpha.load());
    put (MeshRecord::bounds, mesh.bounds);

    if (const auto* sprite = mesh.getDescriptor<OpenGLMultiImageMeshDescriptor>())
    {
        putScaling (sprite->scaling);
        put (MeshRecord::textureOffset, std::array { sprite->textureOffset.x, sprite->textureOffset.y });
    }
    else if (const auto* drawing = mesh.getDescriptor<OpenGLSVGMeshDescriptor>())
    {
        putScaling (drawing->scaling);
    }

    return record;
}

juce::Range<int> OpenGLMeshValues::refreshRecords (std::span<const std::unique_ptr<OpenGLMesh>> meshes)
{
    // The old size tells new rows from sent ones. After invalidate() it is 0, so every row counts
    // as changed.
    const auto known = records.size();
    records.resize (meshes.size());

    juce::Range<int> changed;

    for (size_t i = 0; i < meshes.size(); ++i)
    {
        const auto record = makeRecord (*meshes[i]);

        // A row just added by resize() is all zeros and could equal its new record by chance,
        // hence the test on the index.
        if (i >= known || record != records[i])
        {
            records[i] = record;
            // One span covers the first to the last change: changes in 2 and 5 give 2 up to 6, so
            // rows 3 and 4 are sent again.
            changed = { changed.isEmpty() ? (int) i : changed.getStart(), (int) i + 1 };
        }
    }

    return changed;
}

void OpenGLMeshValues::upload (std::span<const std::unique_ptr<OpenGLMesh>> meshes, OpenGLProgram& program)
{
    const auto changed = refreshRecords (meshes);

    if (descriptor.useMeshDataTexture)
        uploadTexture (changed);
    else if (! changed.isEmpty())
        uploadArrays (program);
}

void OpenGLMeshValues::uploadTexture (juce::Range<int> changed)
{
    if (texture.setSize (MeshRecord::texels, (int) records.size()))
        changed = { 0, (int) records.size() };

    // The draw samples this texture, so it is bound even when there is nothing to send.
    if (changed.isEmpty())
        texture.bind();
    else
        texture.write ({ 0, changed.getStart(), MeshRecord::texels, changed.getLength() },
                       records[(size_t) changed.getStart()].data(), MeshRecord::texels);
}

void OpenGLMeshValues::uploadArrays (OpenGLProgram& program)
{
    // A change in one record resends every array in full, as the span is not passed on.
    for (const auto& field : MeshRecord::fields)
    {
        const auto location = program.findUniform (field.uniform);

        if (location < 0)
            continue;

        uniformArray.clear();

        // Gathers one field over all records: two floats for three meshes become x0 y0 x1 y1 x2
        // y2, which the shader reads at 2 * i + k.
        for (const auto& record : records)
            uniformArray.insert (uniformArray.end(), record.begin() + field.offset,
                                 record.begin() + field.offset + field.size);

        // The count is in matrices here but in floats below: three meshes give 3 for a matrix and
        // 6 for a field of two floats.
        if (field.isMatrix())
            glUniformMatrix4fv (location, (GLsizei) records.size(), GL_FALSE, uniformArray.data());
        else
            glUniform1fv (location, (GLsizei) uniformArray.size(), uniformArray.data());
    }
}

void OpenGLMeshValues::invalidate()
{
    records.clear();
}

void OpenGLMeshValues::release()
{
    invalidate();
    texture.release();
}
} // namespace OV
