#pragma once

#include "gl/OpenGLShaderSource.h"

#include <juce_opengl/juce_opengl.h>

#include <string_view>

namespace OV
{
/// A GLSL program whose attributes are bound as OpenGLVertexBuffer feeds them, and whose samplers are on their
/// TextureUnit. It lives on the render thread, within the life of the context.
class OpenGLProgram
{
public:
    explicit OpenGLProgram (ShaderSource);
    ~OpenGLProgram();

    const ShaderSource& getSource() const { return source; }
    bool isLinked() const { return linked; }
    const juce::String& getError() const { return error; }

    void use() const;

    /// -1 when the program does not use it, which glUniform ignores. The driver is asked once per name, so pass
    /// literals.
    GLint findUniform (const char* name);

private:
    bool attach (GLenum stage, const juce::String& code);
    bool link();

    ShaderSource source;
    GLuint id;
    bool linked = false;
    juce::String error;
    std::map<std::string_view, GLint> uniforms;

    JUCE_DECLARE_NON_COPYABLE (OpenGLProgram)
};
} // namespace OV
