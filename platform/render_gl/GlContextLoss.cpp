#include "platform/render_gl/GlContextLoss.h"

namespace engine {
namespace {

// A context is current on one thread, so the scope is per thread.
thread_local bool tDroppingLostContext = false;

}  // namespace

LostContextScope::LostContextScope() {
    tDroppingLostContext = true;
}

LostContextScope::~LostContextScope() {
    tDroppingLostContext = false;
}

bool LostContextScope::active() {
    return tDroppingLostContext;
}

}  // namespace engine
