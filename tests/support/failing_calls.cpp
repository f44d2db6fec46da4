// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Preloaded into a program (LD_PRELOAD), makes calls fail the way file systems
// do that the test host's own do not:
//
//   TERNIO_FAIL_USER_ATTRIBUTES=<errno>  setting a user.* attribute on an open
//                                        file fails with that error number
//   TERNIO_NO_O_TMPFILE=1                a nameless file cannot be made (open
//                                        with O_TMPFILE fails with EOPNOTSUPP)
//   TERNIO_FAIL_FOLDER_SYNC=<errno>      syncing a directory fails with that
//                                        error number, as when the disk fails
//                                        after the file was written
//   TERNIO_DIE_AT_RENAME=1               the process is killed (SIGKILL) as
//                                        it renames a file, as a save killed
//                                        at the worst moment is

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool RefusesNamelessFiles(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE && std::getenv("TERNIO_NO_O_TMPFILE") != nullptr;
}

mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    const char* error = std::getenv("TERNIO_FAIL_USER_ATTRIBUTES");
    if (error && std::strncmp(name, "user.", 5) == 0) {
        errno = std::atoi(error);
        return -1;
    }
    static const auto next = Next<int (*)(int, const char*, const void*, size_t, int)>("fsetxattr");
    return next(fd, name, value, size, flags);
}

int fsync(int fd)
{
    struct stat info {};
    const char* error = std::getenv("TERNIO_FAIL_FOLDER_SYNC");
    if (error && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = std::atoi(error);
        return -1;
    }
    static const auto next = Next<int (*)(int)>("fsync");
    return next(fd);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    if (std::getenv("TERNIO_DIE_AT_RENAME") != nullptr)
        std::raise(SIGKILL);
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return next(fromDirectory, from, toDirectory, to);
}

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (RefusesNamelessFiles(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    return next(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return openat(directory, path, flags, mode);
}

}  // extern "C"
