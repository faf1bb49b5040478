#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace engine {

// Replaces a file whole, so that whatever moment the process dies at, the path holds either the old or the
// new content: it writes a temporary file beside it, flushes that to the disk and renames it over the old.
class AtomicFileWriter {
public:
    enum class Step { TemporaryCreated, TemporaryWritten, TemporaryFlushed, Renamed };
    // Called after each step; lets a test stop the process between them.
    using StepHook = std::function<void(Step)>;

    // Throws std::system_error when the file system refuses a step; the old file then stays as it was.
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      const StepHook& afterStep = {});
    // Makes `to` a complete copy of `from`, or throws std::system_error and leaves `to` as it was: a hard link
    // where the file system has them, otherwise the bytes written through Write.
    static void Duplicate(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
};

}  // namespace engine
