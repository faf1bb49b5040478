/*
 * Runs a session frame after frame; if none starts, the `status` passed to Session::Start is the
 * result.
 */
#include "app/runner/Runner.h"

#include "app/runner/Session.h"

namespace runner {

int Run(const std::vector<std::string>& args, const RunnerSetup& setup, std::ostream& out, std::ostream& err) {
    int status = 0;
    std::unique_ptr<Session> session = Session::Start(args, setup, out, err, status);
    if (!session) return status;
    while (session->Frame()) {
    }
    return session->Finish();
}

}  // namespace runner
