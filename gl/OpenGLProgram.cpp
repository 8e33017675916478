/*
 * Compiles, links and owns a GLSL program, and keeps the driver's log when a step fails. The
 * constructor attaches both stages, links them and then assigns the samplers, so it needs an
 * active context. findUniform() remembers each location it looks up.
 */
#include "gl/OpenGLProgram.h"

#include "gl/OGLRectangleTexture.h"
#include "gl/OpenGLVertexBuffer.h"

using namespace juce::gl;

namespace OV
{
namespace
{
template <typename GetLog>
juce::String readLog (GetLog getLog, GLuint object)
{
    // Room for 4095 characters and the terminator; a longer log is cut off.
    std::array<GLchar, 4096> log {};
    getLog (object, (GLsizei) log.size(), nullptr, log.data());
    return juce::String::fromUTF8 (log.data());
}
} // namespace

OpenGLProgram::OpenGLProgram (ShaderSource sourceToBuild) : source (std::move (sourceToBuild)), id (glCreateProgram())
{
    // Stops at the first failure, so the error holds the log of that step.
    linked = attach (GL_VERTEX_SHADER, source.vertex) && attach (GL_FRAGMENT_SHADER, source.fragment) && link();

    if (! linked)
        return;

    // glUniform acts on the program in use, so this comes first, and the program stays current
    // afterwards.
    use();
    glUniform1i (findUniform ("myTextureSampler"), (GLint) TextureUnit::picture);
    glUniform1i (findUniform ("uniformsSampler"), (GLint) TextureUnit::meshData);
    glUniform1i (findUniform ("dataSampler"), (GLint) TextureUnit::data);
}

OpenGLProgram::~OpenGLProgram()
{
    if (juce::OpenGLHelpers::isContextActive())
        glDeleteProgram (id);
}

bool OpenGLProgram::attach (GLenum stage, const juce::String& code)
{
    const auto shader = glCreateShader (stage);
    const GLchar* text = code.toRawUTF8();
    glShaderSource (shader, 1, &text, nullptr);
    glCompileShader (shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv (shader, GL_COMPILE_STATUS, &compiled);

    if (compiled == GL_FALSE)
        error = readLog (glGetShaderInfoLog, shader);
    else
        glAttachShader (id, shader);

    // An attached shader is only marked here and lives until the program lets go of it; one that
    // failed is freed at once.
    glDeleteShader (shader);
    return compiled != GL_FALSE;
}

bool OpenGLProgram::link()
{
    // Locations are the positions in vertexAttributes. They take effect at linking, so they must
    // be bound before it.
    for (GLuint location = 0; const auto& attribute : vertexAttributes)
        glBindAttribLocation (id, location++, attribute.name);

    glLinkProgram (id);

    GLint status = GL_FALSE;
    glGetProgramiv (id, GL_LINK_STATUS, &status);

    if (status == GL_FALSE)
        error = readLog (glGetProgramInfoLog, id);

    return status != GL_FALSE;
}

void OpenGLProgram::use() const
{
    glUseProgram (id);
}

GLint OpenGLProgram::findUniform (const char* name)
{
    // The map holds a view of the name, not a copy. A location of -1 is stored too, so an absent
    // uniform is also looked up once.
    const auto [entry, isNew] = uniforms.try_emplace (name);

    if (isNew)
        entry->second = glGetUniformLocation (id, name);

    return entry->second;
}
} // namespace OV
