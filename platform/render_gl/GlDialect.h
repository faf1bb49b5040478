#pragma once

#include <string>
#include <string_view>

namespace engine {

// The shading language the current context speaks. Shaders are written once for OpenGL ES 3.0; GL 3.3
// core reads them unchanged but for the version line.
enum class GlDialect { Es300, Core330 };

// The dialect of the current context from its version string; false when no context is current.
bool DetectGlDialect(GlDialect& dialect);
// `source` begins with "#version 300 es"; the line is rewritten for the dialect.
std::string TranslateShader(std::string_view source, GlDialect dialect);

}  // namespace engine
