/*
 * Saves bytes through a temporary file with POSIX calls, in a fixed order: create, write, flush,
 * close, rename, then flush the directory. The optional hook runs between these steps. Failures up
 * to and including the rename throw, after removing the temporary file if it was created.
 */
#include "platform/serialization/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        // A write may take only part of the data: if 4 of 10 bytes go out, the loop continues with
        // the other 6.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same span is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("cannot write " + path.string());
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

// The rename itself is only durable once the directory is flushed; file systems that cannot flush a
// directory still keep the rename atomic, so a refusal here is not an error.
void FlushDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which stands for the working directory.
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::filesystem::path AtomicFileWriter::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appending to the name, as in "save.dat.tmp", keeps the file in the target's directory; a
    // rename cannot cross file systems.
    temporary += ".tmp";
    return temporary;
}

void AtomicFileWriter::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             const StepHook& afterStep) {
    const auto step = [&](Step done) {
        if (afterStep) {
            afterStep(done);
        }
    };
    const std::filesystem::path temporary = TemporaryPath(path);
    // A temporary file left by a save that died is simply overwritten.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ThrowErrno("cannot create " + temporary.string());
    }
    try {
        step(Step::TemporaryCreated);
        WriteAll(fd, bytes, temporary);
        step(Step::TemporaryWritten);
        // The data must reach the disk before the rename, or a power cut could leave the new name
        // on incomplete content.
        if (::fsync(fd) != 0) {
            ThrowErrno("cannot flush " + temporary.string());
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        // The unlink may change errno, so the cause is saved first.
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot close " + temporary.string());
    }
    step(Step::TemporaryFlushed);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot rename over " + path.string());
    }
    step(Step::Renamed);
    FlushDirectory(path.parent_path());
}

}  // namespace engine
