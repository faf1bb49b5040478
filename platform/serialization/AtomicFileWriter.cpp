/*
 * Saves bytes through a temporary file that is renamed over the target, and copies files by the
 * same route. Write goes through create, write, flush, close and rename in that order, and the
 * directory is flushed last. Most calls go through FileCalls::Active, so replacing an entry there
 * can make a step fail. Duplicate tries a hard link first and falls back to Write.
 */
#include "platform/serialization/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/serialization/FileCalls.h"

namespace engine {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    // A write may take only part of the data: if 4 of 10 bytes are accepted, the loop goes on with
    // the remaining 6. A call interrupted by a signal is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = FileCalls::Active().write(fd, bytes.data(), bytes.size());
        if (written < 0) {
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
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

// Appends to the whole name, so "a.dat" becomes "a.dat.tmp" in the same directory. Rename cannot
// cross file systems, so the two must stay together.
std::filesystem::path AtomicFileWriter::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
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
    FileCalls& calls = FileCalls::Active();
    const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ThrowErrno("cannot create " + temporary.string());
    }
    // An exception from the hook also lands in the handler, which closes and removes the temporary
    // file.
    try {
        step(Step::TemporaryCreated);
        WriteAll(fd, bytes, temporary);
        step(Step::TemporaryWritten);
        // The data must reach the disk before the rename, or a power cut could leave the new name
        // on incomplete content.
        if (calls.fsync(fd) != 0) {
            ThrowErrno("cannot flush " + temporary.string());
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    // Close stays outside the try block so that a failure here does not close the descriptor
    // twice.
    if (calls.close(fd) != 0) {
        // Kept because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot close " + temporary.string());
    }
    step(Step::TemporaryFlushed);
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot rename over " + path.string());
    }
    step(Step::Renamed);
    FlushDirectory(path.parent_path());
}

// After a successful link both names share one file, so `from` must later be replaced, as Write
// does, and not edited in place.
void AtomicFileWriter::Duplicate(const std::filesystem::path& from, const std::filesystem::path& to) {
    FileCalls& calls = FileCalls::Active();
    // Any leftover is removed first, since link refuses a name that exists.
    const std::filesystem::path temporary = TemporaryPath(to);
    ::unlink(temporary.c_str());
    // A second name for the same bytes needs no space on the disk and is complete at once.
    if (calls.link(from.c_str(), temporary.c_str()) == 0) {
        if (calls.rename(temporary.c_str(), to.c_str()) == 0) {
            FlushDirectory(to.parent_path());
            return;
        }
        ::unlink(temporary.c_str());
    }
    // Without a link the whole file is read into memory and saved as new content.
    std::ifstream in(from, std::ios::binary);
    if (!in) ThrowErrno("cannot read " + from.string());
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) ThrowErrno("cannot read " + from.string());
    Write(to, bytes);
}

}  // namespace engine
