#include "app/runner/QuitSignals.h"

#include <csignal>

#include "platform/engine/Application.h"

namespace runner {
namespace {

void AskToQuit(int) {
    // A lock-free atomic store is all that happens here, which a signal handler may do.
    engine::Application::Quit();
}

}  // namespace

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = &AskToQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace runner
