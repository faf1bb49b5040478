/*
 * Binds the table to the POSIX calls; Active hands out one process-wide table by reference, so a
 * replaced entry affects later callers.
 */
#include "platform/serialization/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

FileCalls FileCalls::System() {
    // The variadic open needs a lambda with fixed parameters.
    return {
        [](const char* path, int flags, int mode) { return ::open(path, flags, mode); },
        ::read,
        ::write,
        ::fsync,
        ::close,
        ::rename,
        ::link,
    };
}

FileCalls& FileCalls::Active() {
    static FileCalls calls = System();
    return calls;
}

}  // namespace engine
