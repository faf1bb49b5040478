#pragma once

namespace engine {

// GLSL of the shapes MeshRenderer::symbol names, as signed distances (negative inside) in face
// coordinates where the face's shorter side spans -1..1:
//   float SymbolDistance(int symbol, vec2 p);
// 0 circle, 1 square, 2 triangle, 3 diamond, 4 star, 5 heart, 6 cross, 7 moon, 8 ring, 9 plus,
// 10 hexagon, 11 drop.
extern const char* const kSymbolShapes;

}  // namespace engine
