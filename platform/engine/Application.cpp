/*
 * Holds the process-wide application state behind static functions. The paths and hooks sit in
 * function-local statics, so they are built on first use and are ready even for a caller that runs
 * during static initialisation. Only the quit flag and the main thread's id are atomic; the rest
 * must not be set on one thread while another reads it.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <thread>

#include "Version.h"
#include "platform/engine/LogHub.h"

namespace engine {
namespace {
// An unset or empty variable falls through to the next choice: XDG_DATA_HOME=/d gives
// /d/VoxelSort, otherwise HOME=/h gives /h/.local/share/VoxelSort.
std::filesystem::path DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "VoxelSort";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "VoxelSort";
    return std::filesystem::temp_directory_path() / "VoxelSort";
}

std::filesystem::path DefaultDataPath() {
    std::error_code ec;
    // The link names the running binary, so /opt/g/game gives /opt/g/assets whatever the working
    // directory. Passing ec turns a failed read into the relative fallback instead of an
    // exception.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("assets") : exe.parent_path() / "assets";
}

std::filesystem::path& PersistentPath() {
    static std::filesystem::path path = DefaultPersistentDataPath();
    return path;
}
std::filesystem::path& DataPathStorage() {
    static std::filesystem::path path = DefaultDataPath();
    return path;
}
std::function<void()>& PersistentDataListener() {
    static std::function<void()> listener;
    return listener;
}
std::string& PersistentDataProblem() {
    static std::string problem;
    return problem;
}
Application::DataFileFetcher& Fetcher() {
    static Application::DataFileFetcher fetcher;
    return fetcher;
}
std::atomic<bool> gQuitRequested{false};
// A handler that waited for a lock held by the code it interrupted would hang, so the flag must
// work without one.
static_assert(std::atomic<bool>::is_always_lock_free, "Quit is called from signal handlers");
// Static initialisation runs on the thread that starts the program.
std::atomic<std::thread::id> gMainThread{std::this_thread::get_id()};
}  // namespace

std::string Application::version() { return kProjectVersion; }

// The reference is to the stored path itself, so a holder sees the new value after
// SetPersistentDataPath.
const std::filesystem::path& Application::persistentDataPath() { return PersistentPath(); }
void Application::SetPersistentDataPath(std::filesystem::path path) { PersistentPath() = std::move(path); }
const std::filesystem::path& Application::dataPath() { return DataPathStorage(); }
void Application::SetDataPath(std::filesystem::path path) { DataPathStorage() = std::move(path); }

void Application::PersistentDataWritten() {
    if (PersistentDataListener()) PersistentDataListener()();
}
void Application::SetPersistentDataWrittenListener(std::function<void()> listener) {
    PersistentDataListener() = std::move(listener);
}

const std::string& Application::persistentDataProblem() { return PersistentDataProblem(); }
void Application::SetPersistentDataProblem(std::string problem) { PersistentDataProblem() = std::move(problem); }
void Application::RequestDataFile(const std::string& path, DataFileDone done) {
    if (Fetcher()) {
        Fetcher()(path, std::move(done));
        return;
    }
    std::error_code code;
    // Here `done` runs before RequestDataFile returns, and a path that cannot be examined counts
    // as false rather than throwing.
    done(std::filesystem::is_regular_file(dataPath() / path, code));
}
void Application::SetDataFileFetcher(DataFileFetcher fetcher) { Fetcher() = std::move(fetcher); }

void Application::Quit() { gQuitRequested = true; }
bool Application::quitRequested() { return gQuitRequested; }
void Application::ResetQuitRequest() { gQuitRequested = false; }

// The flag tells the hub whether the listener is a threaded one; RemoveLogListener takes the
// tokens of both kinds.
LogListenerToken Application::AddLogListener(LogCallback callback) { return LogHub::Get().Add(std::move(callback), false); }
LogListenerToken Application::AddThreadedLogListener(LogCallback callback) {
    return LogHub::Get().Add(std::move(callback), true);
}
void Application::RemoveLogListener(LogListenerToken token) { LogHub::Get().Remove(token); }

bool Application::IsMainThread() { return std::this_thread::get_id() == gMainThread; }
void Application::MarkMainThread() { gMainThread = std::this_thread::get_id(); }

}  // namespace engine
