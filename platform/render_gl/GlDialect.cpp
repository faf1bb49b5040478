/*
 * Picks the shading language from the context's version string and fits shader sources to it.
 */
#include "platform/render_gl/GlDialect.h"

#include "platform/render_gl/GlHeaders.h"

namespace engine {

bool DetectGlDialect(GlDialect& dialect) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) return false;
    dialect = std::string_view(version).starts_with("OpenGL ES") ? GlDialect::Es300 : GlDialect::Core330;
    return true;
}

std::string TranslateShader(std::string_view source, GlDialect dialect) {
    constexpr std::string_view kEsVersion = "#version 300 es";
    if (dialect == GlDialect::Es300 || !source.starts_with(kEsVersion)) return std::string(source);
    // Only the version text is swapped, so line numbers in compiler messages still match the
    // source.
    return "#version 330 core" + std::string(source.substr(kEsVersion.size()));
}

}  // namespace engine
