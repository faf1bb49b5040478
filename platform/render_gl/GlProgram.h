#pragma once

#include <string>

#include "platform/render_gl/GlDialect.h"
#include "platform/render_gl/GlHeaders.h"

namespace engine {

// A linked shader program.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure logs the compiler's words under `name` and returns false.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, GlDialect dialect);
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(_program, uniformName); }

private:
    GLuint _program = 0;
};

}  // namespace engine
