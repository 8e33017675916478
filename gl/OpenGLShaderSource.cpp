/*
 * Writes the vertex and fragment shader of an element as text, from its kind, its descriptor's
 * flags and its number of meshes. ShaderWriter first picks the MeshRecord fields the layer needs,
 * and that one list then drives the uniforms, the varyings and the reads, so the two stages agree.
 * The vertex shader reads a mesh's values and hands all but the matrices on to the fragment
 * shader. The layer's own code is pasted into main(), where it can use the local variables
 * declared before it.
 */
#include "gl/OpenGLShaderSource.h"

#include "gl/OpenGLMeshRecord.h"

namespace OV
{
namespace
{
// GLSL wants this directive before any other code, so both stages begin with it.
constexpr auto versionLine = "#version 150\n";

constexpr auto vertexDeclarations = R"(
in vec4 position;
in vec3 normal;
in vec2 textureCoordIn;
in vec4 sourceColour;
in float subMeshIndex;
in float vertexID;
uniform mat4 projectionMatrix;
uniform mat4 viewMatrix;
uniform vec2 resolution;
uniform float screenScale;
)";

// Each mesh has a row, and texel `pos` holds floats 4 * pos to 4 * pos + 3 of its record.
// Rectangle textures are addressed in texels, so adding 0.5 hits the centre of one.
constexpr auto meshDataAccess = R"(
uniform sampler2DRect uniformsSampler;
vec4 getValue (int pos, int row)
{
    return texture (uniformsSampler, vec2 (float (pos) + 0.5, float (row) + 0.5));
}
)";

// Finds one float in rows of 4096 texels with four floats each, which is 16384 per row. Position
// 16389 gives column 4097 & 4095 = 1, row 1 and component 1.
constexpr auto dataAccess = R"(
uniform sampler2DRect dataSampler;
float getDValue (int pos)
{
    vec2 texel = vec2 (float ((pos >> 2) & 4095), float (pos >> 14));
    return texture (dataSampler, texel + 0.5)[pos & 3];
}
)";

/// For a sprite layer's `fragmentCode` to call.
constexpr auto spriteFilters = R"(
vec4 textureAverage (sampler2D sheet, vec2 coordinate)
{
    vec2 spacing = 1.0 / vec2 (textureSize (sheet, 0)) / scaling / scrScale;
    vec4 sum = vec4 (0.0);
    for (int i = 0; i < 5; i++)
        for (int k = 0; k < 5; k++)
            sum += texture (sheet, coordinate + (vec2 (i, k) * 0.2 - 0.5) * spacing);
    return sum / 25.0;
}

float BellFunc (float x)
{
    float f = abs (x) / 2.0 * 1.5;
    if (f < 0.5) return 0.75 - f * f;
    if (f < 1.5) return 0.5 * (f - 1.5) * (f - 1.5);
    return 0.0;
}

vec4 BiCubic (sampler2D sheet, vec2 coordinate)
{
    vec2 size = vec2 (textureSize (sheet, 0)) * scaling * scrScale;
    vec2 fraction = fract (coordinate * size);
    vec4 sum = vec4 (0.0);
    float weights = 0.0;
    for (int m = -1; m <= 2; m++)
        for (int n = -1; n <= 2; n++)
        {
            float weight = BellFunc (float (m) - fraction.x) * BellFunc (fraction.y - float (n));
            sum += texture (sheet, coordinate + vec2 (m, n) / size) * weight;
            weights += weight;
        }
    return sum / weights;
}
)";

// The normal has a w of 0, so translation does not move it. Position and normal stay free of the
// view and projection, so that they can be compared with lightPos.
constexpr auto meshGroupOutputs = R"(
mat4 model = sceneMatrix * tMat * rMat * sMat;
lPos = lightPos;
norm = normalize (model * vec4 (normal, 0.0)).xyz;
fragPos = model * position;
)";

// Multiplies by a mix of white and the overlay: a channel of 0.2 at alpha 0.5 gives 0.2 * 0.5 +
// 0.5 = 0.6. At alpha 0 the factor is 1 and the colour stays.
constexpr auto overlayStep = R"(
if (overlayColourOut.a + overlayColourOut.r + overlayColourOut.g + overlayColourOut.b > 0.0)
    color.rgb *= overlayColourOut.rgb * overlayColourOut.a + (1.0 - overlayColourOut.a);
)";

// gl_FragCoord.y counts upwards from the bottom, so win.y is the upper edge and win.w the lower
// one.
constexpr auto windowStep = R"(
if (gl_FragCoord.x < win.x || gl_FragCoord.x > win.z || gl_FragCoord.y > win.y || gl_FragCoord.y < win.w)
    color = vec4 (0.0);
)";

juce::String glslType (const MeshField& field)
{
    if (field.isMatrix())
        return "mat4";

    return field.size == 1 ? "float" : "vec" + juce::String (field.size);
}

// The line break keeps a closing // comment in the layer's code from swallowing what is appended
// next. A missing function adds nothing.
juce::String insert (const std::function<juce::String()>& code)
{
    return code != nullptr ? code() + "\n" : juce::String();
}

class ShaderWriter
{
public:
    ShaderWriter (ShaderKind kindToWrite, const OGLShaderDescriptor& descriptor, int meshCount)
        : kind (kindToWrite), layer (descriptor), numMeshes (meshCount)
    {
        // A field with a flag is taken when the layer sets that flag; one without a flag goes to
        // the sprite kinds alone.
        for (const auto& field : MeshRecord::fields)
            if (field.flag != nullptr ? layer.*field.flag : showsSprites())
                fields.push_back (field);
    }

    juce::String writeVertexShader() const
    {
        juce::String code;
        code << versionLine << vertexDeclarations << declareVaryings ("out") << declareDataAccess()
             << declareMeshValues();

        if (kind == ShaderKind::meshGroup)
            code << "uniform mat4 sceneMatrix;\nuniform vec3 lightPos;\n";

        // The matrices start as identity because only those the layer uses are assigned later,
        // while a mesh group multiplies by all three.
        code << "void main()\n{\n"
             << "vec4 pos = position;\n"
             << "mat4 matrix;\n"
             << "mat4 tMat = mat4 (1.0), rMat = mat4 (1.0), sMat = mat4 (1.0);\n"
             << "int i = int (subMeshIndex);\n"
             << (isTextured() ? "textureCoordOut = textureCoordIn;\n"
                              : "destinationColour = sourceColour;\nsubMesh = subMeshIndex;\n");

        // Comes before the transform, so that changes to `pos` reach gl_Position. The mesh values
        // are not yet read at this point.
        if (kind == ShaderKind::meshGroup)
            code << insert (layer.vertexCode);

        // The order matters: transform() needs the matrices just read, and skipHiddenMesh()
        // overwrites the gl_Position that transform() sets.
        code << readMeshValues() << transform() << "reso = resolution;\nscrScale = screenScale;\n"
             << (kind == ShaderKind::meshGroup ? meshGroupOutputs : skipHiddenMesh()) << "}\n";
        return code;
    }

    juce::String writeFragmentShader() const
    {
        juce::String code;
        code << versionLine << "out vec4 fragColor;\n" << declareVaryings ("in") << declareDataAccess();

        // The two sampler types differ in coordinates: sampler2D takes fractions of the texture,
        // sampler2DRect takes texels.
        if (isTextured())
            code << "uniform " << (showsSprites() ? "sampler2D" : "sampler2DRect") << " myTextureSampler;\n";

        const auto takesCode = kind != ShaderKind::componentTarget && kind != ShaderKind::svg;
        const auto ownCode = takesCode ? insert (layer.fragmentCode) : juce::String();

        // Only the layer's own code calls the filters, so without it they are left out. They use
        // `scaling` and `scrScale`, and so must follow the varyings.
        if (kind == ShaderKind::multiImage && ownCode.isNotEmpty())
            code << spriteFilters;

        // The layer's code sees the colour as fetched and may change it; replacement, overlay and
        // fading then work on its result.
        code << "void main()\n{\n" << fetchColour() << ownCode << recolour();

        // The dot product is the cosine of the angle to the light: 60 degrees give half the
        // brightness, and a surface facing away is clamped to black.
        if (kind == ShaderKind::meshGroup && layer.useLighting)
            code << "color.rgb *= max (dot (norm, normalize (lPos - fragPos.xyz)), 0.0);\n";

        // A premultiplied colour must fade in all four channels: (0.5, 0, 0, 0.5) at 0.5 becomes
        // (0.25, 0, 0, 0.25). Otherwise blending applies the alpha, and fading the colour too
        // would darken it twice.
        const auto* faded = isPremultiplied() ? "color" : "color.a";

        if (layer.useVisible)
            code << faded << " *= visibility;\n";

        if (layer.useFadeAlpha)
            code << faded << " *= fade;\n";

        if (layer.useWindow)
            code << windowStep;

        return code + "fragColor = color;\n}\n";
    }

private:
    bool showsSprites() const { return kind == ShaderKind::multiImage || kind == ShaderKind::svg; }
    bool isTextured() const { return showsSprites() || kind == ShaderKind::componentTarget; }
    bool isPremultiplied() const { return layer.blendSource == BlendFactor::one; }
    // Recolouring and the skipping of hidden meshes depend on how alpha acts on colour, so they
    // are left out for other blend factors.
    bool hasKnownSource() const { return isPremultiplied() || layer.blendSource == BlendFactor::sourceAlpha; }

    /// Per-mesh values are flat: interpolation would round them, and shaders turn some into integers.
    juce::String declareVaryings (const juce::String& direction) const
    {
        juce::String code;
        const auto smooth = [&] (const juce::String& declaration) { code << direction << " " << declaration << ";\n"; };
        const auto flat = [&] (const juce::String& declaration)
        {
            code << "flat ";
            smooth (declaration);
        };

        flat ("vec2 reso");
        flat ("float scrScale");

        if (isTextured())
        {
            smooth ("vec2 textureCoordOut");
        }
        else
        {
            smooth ("vec4 destinationColour");
            flat ("float subMesh");
        }

        if (kind == ShaderKind::meshGroup)
        {
            smooth ("vec4 fragPos");
            smooth ("vec3 norm");
            flat ("vec3 lPos");
        }

        // Matrices are used in the vertex shader alone, where main() declares them as locals.
        for (const auto& field : fields)
            if (! field.isMatrix())
                flat (glslType (field) + " " + field.variable);

        return code;
    }

    const char* declareDataAccess() const { return layer.useDataTexture && ! isTextured() ? dataAccess : ""; }

    juce::String declareMeshValues() const
    {
        if (layer.useMeshDataTexture)
            return meshDataAccess;

        // Values other than matrices are plain float arrays, as glUniform1fv fills them: a field
        // of three floats for four meshes is declared with 12 elements. GLSL forbids an array of
        // size 0, hence at least one mesh.
        juce::String code;

        for (const auto& field : fields)
            code << "uniform " << (field.isMatrix() ? "mat4 " : "float ") << field.uniform << "["
                 << (field.isMatrix() ? numMeshes : numMeshes * field.size) << "];\n";

        return code;
    }

    /// The arguments of the constructor that builds a field's value for mesh `i`.
    juce::String fetch (const MeshField& field) const
    {
        const juce::String array (field.uniform);

        if (field.isMatrix() && ! layer.useMeshDataTexture)
            return array + "[i]";

        juce::StringArray parts;

        // A matrix is read from the texture a column at a time, one texel for four floats, so its
        // offset must be a multiple of 4. Other fields are read float by float: index 18 is
        // component 2 of texel 4. In a uniform array, float 1 of a field of three is at 3 * i + 1.
        for (int k = 0; k < field.size; k += field.isMatrix() ? 4 : 1)
        {
            const auto index = field.offset + k;
            const auto texel = "getValue (" + juce::String (index / 4) + ", i)";

            if (! layer.useMeshDataTexture)
                parts.add (array + "[" + juce::String (field.size) + " * i + " + juce::String (k) + "]");
            else
                parts.add (field.isMatrix() ? texel : texel + "[" + juce::String (index % 4) + "]");
        }

        return parts.joinIntoString (", ");
    }

    juce::String readMeshValues() const
    {
        juce::String code;

        for (const auto& field : fields)
            code << field.variable << " = " << glslType (field) << " (" << fetch (field) << ");\n";

        // The window is compared with gl_FragCoord, which is in framebuffer pixels, so it is
        // scaled here first.
        if (layer.useWindow)
            code << "win *= screenScale;\n";

        return code;
    }

    juce::String transform() const
    {
        // The rightmost matrix acts first: a mesh is scaled, rotated and then translated before
        // the scene and view apply. Changing the order would make the rotation act on the
        // translation too.
        juce::String code ("matrix = projectionMatrix * viewMatrix");
        code << (kind == ShaderKind::meshGroup ? " * sceneMatrix" : "") << (layer.useTranslation ? " * tMat" : "")
             << (layer.useRotation ? " * rMat" : "") << (layer.useScale ? " * sMat" : "")
             << ";\ngl_Position = matrix * pos;\n";
        return code;
    }

    /// Where blending a wholly faded quad changes nothing, it is moved out of view and costs no fragments.
    juce::String skipHiddenMesh() const
    {
        // At a factor of 0 the source adds nothing, and a destination factor of one, or one minus
        // an alpha of 0, keeps what is there. With other destination factors the quad would still
        // change the picture and must be drawn.
        const auto keepsDestination =
            layer.blendDestination == BlendFactor::one || layer.blendDestination == BlendFactor::oneMinusSourceAlpha;
        juce::String code;

        // The factor is the same for all vertices of a mesh, so they all land on one point beyond
        // the clip limit of 1.
        for (const auto& factor : { MeshRecord::visible, MeshRecord::fadeAlpha })
            if (layer.*factor.flag && hasKnownSource() && keepsDestination)
                code << "if (" << factor.variable << " == 0.0) gl_Position = vec4 (2.0, 2.0, 2.0, 1.0);\n";

        return code;
    }

    const char* fetchColour() const
    {
        // The offset selects the sprite's frame, so the quads keep their coordinates.
        if (showsSprites())
            return "vec4 color = texture (myTextureSampler, textureCoordOut + texOffset);\n";

        if (isTextured())
            return "vec4 color = texture (myTextureSampler, textureCoordOut);\n";

        return "vec4 color = destinationColour;\nint sm = int (subMesh);\n";
    }

    juce::String recolour() const
    {
        juce::String code;

        // An alpha of 0 means no replacement. This comes before the overlay, which therefore tints
        // the replaced colour.
        if (layer.useReplacementColour && hasKnownSource())
            code << "if (replacementColourOut.a > 0.0)\n{\ncolor.rgb = replacementColourOut.rgb;\n"
                 << (isPremultiplied() ? "color *= replacementColourOut.a;\n" : "") << "}\n";

        if (layer.useOverlayColour && hasKnownSource())
            code << overlayStep;

        return code;
    }

    const ShaderKind kind;
    // A reference is enough, as the writer is gone before generateShaders() returns.
    const OGLShaderDescriptor& layer;
    const int numMeshes;
    std::vector<MeshField> fields;
};
} // namespace

ShaderSource generateShaders (ShaderKind kind, const OGLShaderDescriptor& descriptor, int numMeshes)
{
    const ShaderWriter writer (kind, descriptor, numMeshes);
    return { writer.writeVertexShader(), writer.writeFragmentShader() };
}
} // namespace OV
