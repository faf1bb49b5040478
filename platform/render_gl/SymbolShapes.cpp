/*
 * Holds the GLSL source that gives the signed distance from a point to a symbol's outline:
 * negative inside, positive outside. MeshPass joins it into its fragment shader, where
 * SymbolDistance is the entry point. Numbers 0 to 10 pick a shape and anything else gets the drop,
 * so the caller has to sort out negative numbers first.
 */
#include "platform/render_gl/SymbolShapes.h"

namespace engine {

// The shorter side of a face spans -1..1, so r = 0.5 fills about half of it. Shapes are combined
// through distances: min joins two, as in the plus, and max with a negated distance cuts one out
// of another, as in symbol 7. Symbol 8 is a ring, from 0.39 - 0.12 = 0.27 to 0.51. Scaling a point
// needs the reverse on the result, as symbol 5 does with 0.95. In symbol 3 the sum grows by sqrt(1
// + 0.64) = 1.28 per unit, and 0.78 brings that back to about 1.
const char* const kSymbolShapes = R"(
float BoxDistance(vec2 p, vec2 halfSize) {
    vec2 d = abs(p) - halfSize;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}
float TriangleDistance(vec2 p, float r) {
    const float k = 1.7320508;
    p.x = abs(p.x) - r;
    p.y = p.y + r / k;
    if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
    p.x -= clamp(p.x, -2.0 * r, 0.0);
    return -length(p) * sign(p.y);
}
float StarDistance(vec2 p, float r, float inner) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float HeartDistance(vec2 p) {
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - 0.35355339;
    vec2 a = p - vec2(0.0, 1.0);
    vec2 b = p - 0.5 * max(p.x + p.y, 0.0);
    return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}
float PlusDistance(vec2 p, float arm, float width) {
    return min(BoxDistance(p, vec2(arm, width)), BoxDistance(p, vec2(width, arm)));
}
float HexagonDistance(vec2 p, float r) {
    const vec3 k = vec3(-0.866025404, 0.5, 0.577350269);
    p = abs(p);
    p -= 2.0 * min(dot(k.xy, p), 0.0) * k.xy;
    p -= vec2(clamp(p.x, -k.z * r, k.z * r), r);
    return length(p) * sign(p.y);
}
float SymbolDistance(int symbol, vec2 p) {
    const float r = 0.5;
    if (symbol == 0) return length(p) - r;
    if (symbol == 1) return BoxDistance(p, vec2(r * 0.85));
    if (symbol == 2) return TriangleDistance(p - vec2(0.0, -0.08), r * 1.05);
    if (symbol == 3) return (abs(p.x) + abs(p.y) * 0.8 - r * 1.05) * 0.78;
    if (symbol == 4) return StarDistance(p - vec2(0.0, -0.04), r * 1.1, 0.42);
    if (symbol == 5) return HeartDistance(p / 0.95 + vec2(0.0, 0.5)) * 0.95;
    if (symbol == 6) return PlusDistance(mat2(0.70710678, 0.70710678, -0.70710678, 0.70710678) * p, r * 1.05, r * 0.26);
    if (symbol == 7) return max(length(p) - r, -(length(p - vec2(r * 0.5, r * 0.3)) - r * 0.78));
    if (symbol == 8) return abs(length(p) - r * 0.78) - r * 0.24;
    if (symbol == 9) return PlusDistance(p, r * 0.95, r * 0.28);
    if (symbol == 10) return HexagonDistance(p, r * 0.9);
    // A drop: a round bottom under a point, the point's sides meeting the circle where they touch it.
    vec2 q = p - vec2(0.0, -0.14);
    float bulb = length(q) - r * 0.7;
    vec2 side = normalize(vec2(0.866, 0.5));
    float point = max(dot(vec2(abs(q.x), q.y), side) - r * 0.7, -q.y);
    return max(min(bulb, point), q.y - r * 1.35);
}
)";

}  // namespace engine
