#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace engine {

// The system calls that saving and reading the record make. Tests replace them to make the disk fill up, or
// refuse a step, at any point of a save or a read; the game never changes them.
struct FileCalls {
    std::function<int(const char* path, int flags, int mode)> open;
    std::function<ssize_t(int fd, void* bytes, std::size_t count)> read;
    std::function<ssize_t(int fd, const void* bytes, std::size_t count)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* from, const char* to)> link;

    static FileCalls System();
    // The calls in use: the system's unless a test swapped them.
    static FileCalls& Active();
};

}  // namespace engine
