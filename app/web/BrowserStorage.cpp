/*
 * Connects the game to the storage script: Open and Flush call into JavaScript, and the outcome
 * comes back later through voxelsort_storage_report.
 */
#include "app/web/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

extern "C" {
// From BrowserStorage.js.
void voxelsort_storage_open(const char* folder);
void voxelsort_storage_flush();
}

namespace {

// What BrowserStorage.js reports, with the numbers it uses.
enum class Report { Kept = 0, Loaded = 1, Refused = 2, LoadFailed = 3, Written = 4, WriteFailed = 5 };

std::function<void()> gLoaded;
// True from a failed write until one succeeds: three failures and then a success give one warning
// and one all-clear.
bool gWriteFailing = false;

void Loaded() {
    // The exchange empties gLoaded before the call, so a repeated report cannot start the game
    // twice.
    if (gLoaded) std::exchange(gLoaded, nullptr)();
}

void NotSaving(const std::string& problem, const std::string& line) {
    engine::Application::SetPersistentDataProblem(problem);
    engine::Debug::LogWarning(line);
}

}  // namespace

// KEEPALIVE stops the linker from dropping this function, which no C++ code calls. The text must
// not be null, even for kinds that ignore it.
extern "C" EMSCRIPTEN_KEEPALIVE void voxelsort_storage_report(int kind, const char* text) {
    const std::string why = text;
    switch (static_cast<Report>(kind)) {
    case Report::Kept:
        engine::Debug::LogWarning(why);
        break;
    case Report::Loaded:
        Loaded();
        break;
    case Report::Refused:
        NotSaving("the browser refuses its storage (" + why + ")",
                  "The browser refuses its storage (IndexedDB): progress lasts only while this page is open. " + why);
        // Loading counts as finished even on failure, so the game still starts. The problem is set
        // first, so it is already known by then.
        Loaded();
        break;
    case Report::LoadFailed:
        NotSaving("the progress stored in the browser could not be read (" + why + "), so it is left as it is",
                  "Could not read the progress stored in the browser (" + why +
                      "); it is left as it is, and this page does not save over it");
        Loaded();
        break;
    case Report::Written:
        // Only a write failure is cleared here; a problem set by Refused or LoadFailed stays.
        if (std::exchange(gWriteFailing, false)) {
            engine::Application::SetPersistentDataProblem({});
            engine::Debug::Log("The browser stores the progress again.");
        }
        break;
    case Report::WriteFailed:
        // Said once a spell; each later save tries again.
        if (!std::exchange(gWriteFailing, true)) {
            NotSaving("the browser did not store the last save (" + why + "); it tries again at the next save",
                      "The browser did not store the last save (" + why + "); it tries again at the next save.");
        }
        break;
    }
}

namespace voxelsort {

void BrowserStorage::Open(const std::string& folder, std::function<void()> loaded) {
    // Stored before the script is called, so it is in place whenever the report arrives.
    gLoaded = std::move(loaded);
    voxelsort_storage_open(folder.c_str());
}

void BrowserStorage::Flush() {
    voxelsort_storage_flush();
}

}  // namespace voxelsort
