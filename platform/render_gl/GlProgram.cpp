/*
 * Compiles a vertex and a fragment shader, links them into one program and logs the driver's
 * message when a step fails. Build needs a current context, and its result decides whether the
 * program can be used: after a failure no half-made shader or program is kept.
 */
#include "platform/render_gl/GlProgram.h"

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/render_gl/GlContextLoss.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and is 0 when there is no log; the buffer then
    // still holds one zero byte, so the result is an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, a name GL never gives to a shader, so callers can test the result
// directly.
GLuint Compile(GLenum stage, const std::string& source, const char* name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    Debug::LogError(std::string("Shader ") + name +
                    (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                    " does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (LostContextScope::active()) return;
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      GlDialect dialect) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, TranslateShader(vertexSource, dialect), name);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, TranslateShader(fragmentSource, dialect), name);
    // Both stages are compiled before this check, so one run reports the errors of both. Deleting
    // the stage that failed is harmless, because glDeleteShader ignores 0.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // An attached shader is only marked for deletion here; GL keeps it until the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    Debug::LogError(std::string("Shader ") + name + " does not link: " + InfoLog(_program, true));
    glDeleteProgram(_program);
    // Back to 0 so that the destructor does not delete the name again.
    _program = 0;
    return false;
}

}  // namespace engine
