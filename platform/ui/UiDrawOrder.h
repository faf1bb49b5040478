#pragma once

#include <functional>

namespace engine {

class Graphic;

// Calls `visit` for every enabled graphic of the active canvases that is active in the hierarchy, back to
// front: canvases by sorting order, then each tree depth first, parents before children, siblings in order.
void VisitGraphicsInDrawOrder(const std::function<void(Graphic&)>& visit);

}  // namespace engine
