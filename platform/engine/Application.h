#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/LogType.h"

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };
enum class GarbageCollectorMode { Enabled, Disabled, Manual };

using LogCallback = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
using LogListenerToken = std::uint64_t;

// The application settings the game reads or writes, and the log hooks.
class Application {
public:
    static std::string version();

    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // Root folder of the shipped assets (scenes, prefabs, models, sounds, fonts).
    static const std::filesystem::path& dataPath();
    static void SetDataPath(std::filesystem::path path);
    // Whoever writes files into persistentDataPath says so; a platform whose storage needs writing back
    // listens (the browser copies the folder to IndexedDB).
    static void PersistentDataWritten();
    static void SetPersistentDataWrittenListener(std::function<void()> listener);
    // Why what is written to persistentDataPath does not last (the browser's storage refused it); empty while
    // it does. The platform sets it and clears it once a later write goes through.
    static const std::string& persistentDataProblem();
    static void SetPersistentDataProblem(std::string problem);
    // A data file that a platform may deliver after the start (the web page fetches the files outside its
    // first download on demand): `done(true)` once dataPath()/path can be read, `done(false)` when it could
    // not be had (ask again later). Main thread. Without a fetcher (desktop) it answers at once.
    using DataFileDone = std::function<void(bool arrived)>;
    using DataFileFetcher = std::function<void(const std::string& path, DataFileDone done)>;
    static void RequestDataFile(const std::string& path, DataFileDone done);
    static void SetDataFileFetcher(DataFileFetcher fetcher);

    // -1 lets the platform choose (the display's rate on desktop).
    static inline int targetFrameRate = -1;
    static inline int vSyncCount = 1;
    static inline ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
    // Recorded only: there is no collector, but the loading screen switches it like a real one.
    static inline GarbageCollectorMode garbageCollectorMode = GarbageCollectorMode::Enabled;
    // The system's "reduce motion" setting, as the platform reports it (the page's prefers-reduced-motion;
    // desktops report none, so it stays off there).
    static inline bool systemPrefersReducedMotion = false;

    // Asks the front end to end the run; safe to call from a signal handler.
    static void Quit();
    static bool quitRequested();
    static void ResetQuitRequest();

    // Main-thread hook: lines written on the main thread.
    static LogListenerToken AddLogListener(LogCallback callback);
    // Threaded hook: every line, called on the thread that wrote it.
    static LogListenerToken AddThreadedLogListener(LogCallback callback);
    static void RemoveLogListener(LogListenerToken token);

    static bool IsMainThread();
    // The engine calls this from the thread that runs frames.
    static void MarkMainThread();
};

}  // namespace engine
