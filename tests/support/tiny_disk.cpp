// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Runs a program on a nearly full disk, so that a test can watch from outside
// what a full disk does to the program's files.
//
//   tiny_disk <directory> <free-bytes> <program> [arguments...]
//
// In a mount namespace of its own, so that the mount is seen by nothing else,
// a small tmpfs is mounted over <directory> and the regular files the directory
// held are copied onto it. Then all of its space but <free-bytes>, rounded down
// to whole pages, is taken by a file without a name, and the program runs with
// <directory> as its working directory. Afterwards the regular files on the
// tmpfs replace the directory's own, so the test reads what the program left;
// any other entry the program left there is named on standard error.
//
// Exit status: the program's, or 128 plus the number of the signal that ended
// it; 77 when this process may not mount, with the reason on standard error;
// 125 when setting up the disk failed otherwise.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMayNotMount = 77;
constexpr int kSetupFailed = 125;

[[noreturn]] void Fail(int status, const std::string& what)
{
    std::fprintf(stderr, "tiny_disk: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(status);
}

// Without the privilege to mount, the test has to be skipped, not failed.
[[noreturn]] void FailToMount(const std::string& what)
{
    Fail(errno == EPERM || errno == EACCES ? kMayNotMount : kSetupFailed, what);
}

struct File {
    std::string bytes;
    mode_t mode = 0600;
};

using Files = std::map<std::string, File>;

std::string ReadAll(int handle)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(handle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(kSetupFailed, "read");
        if (got == 0)
            return bytes;
        bytes.append(buffer, std::size_t(got));
    }
}

void WriteAll(int handle, const char* data, std::size_t size, const std::string& what)
{
    while (size > 0) {
        const ssize_t put = ::write(handle, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            Fail(kSetupFailed, what);
        data += put;
        size -= std::size_t(put);
    }
}

// The regular files of a directory; other entries are named on standard error
// when noteOthers is set, and otherwise passed over.
Files ReadFiles(const std::string& directory, bool noteOthers)
{
    Files files;
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        Fail(kSetupFailed, "open " + directory);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = directory + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            Fail(kSetupFailed, "look at " + path);
        if (!S_ISREG(info.st_mode)) {
            if (noteOthers)
                std::fprintf(stderr, "tiny_disk: left %s, which is no regular file\n", name.c_str());
            continue;
        }
        const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (handle < 0)
            Fail(kSetupFailed, "open " + path);
        files[name] = File{ReadAll(handle), mode_t(info.st_mode & 07777)};
        ::close(handle);
    }
    ::closedir(dir);
    return files;
}

void WriteFiles(const std::string& directory, const Files& files)
{
    for (const auto& [name, file] : files) {
        const std::string path = directory + "/" + name;
        const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (handle < 0)
            Fail(kSetupFailed, "create " + path);
        WriteAll(handle, file.bytes.data(), file.bytes.size(), "write " + path);
        if (::fchmod(handle, file.mode) != 0)
            Fail(kSetupFailed, "set the mode of " + path);
        ::close(handle);
    }
}

std::size_t Pages(std::size_t bytes, std::size_t pageSize) { return (bytes + pageSize - 1) / pageSize; }

std::size_t FreeBytes(const std::string& directory)
{
    struct statvfs info {};
    if (::statvfs(directory.c_str(), &info) != 0)
        Fail(kSetupFailed, "measure " + directory);
    return std::size_t(info.f_bavail) * info.f_frsize;
}

// Takes all free space of the disk but freePages pages, held by an open file
// without a name; the space comes back when the returned handle is closed.
int Fill(const std::string& directory, std::size_t freePages, std::size_t pageSize)
{
    const int filler = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (filler < 0)
        Fail(kSetupFailed, "create the filler on " + directory);
    const std::vector<char> zeros(65536, 0);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t put = ::write(filler, zeros.data(), zeros.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno == ENOSPC)
            break;
        if (put < 0)
            Fail(kSetupFailed, "fill " + directory);
        filled += std::size_t(put);
    }
    if (filled < freePages * pageSize) {
        errno = ENOSPC;
        Fail(kSetupFailed, "fill " + directory + " less than the space to leave");
    }
    if (::ftruncate(filler, off_t(filled - freePages * pageSize)) != 0)
        Fail(kSetupFailed, "free space on " + directory);
    if (FreeBytes(directory) != freePages * pageSize) {
        errno = 0;
        Fail(kSetupFailed, "left " + std::to_string(FreeBytes(directory)) + " bytes free instead of "
                               + std::to_string(freePages * pageSize));
    }
    return filler;
}

int Run(const std::string& directory, char* program[])
{
    const pid_t child = ::fork();
    if (child < 0)
        Fail(kSetupFailed, "start a process");
    if (child == 0) {
        if (::chdir(directory.c_str()) != 0) {
            std::perror("tiny_disk: chdir");
            ::_exit(kSetupFailed);
        }
        ::execvp(program[0], program);
        std::perror("tiny_disk: exec");
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            Fail(kSetupFailed, "wait for the program");
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: tiny_disk <directory> <free-bytes> <program> [arguments...]\n");
        return kSetupFailed;
    }
    const std::string directory = argv[1];
    const std::size_t pageSize = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t freePages = std::size_t(std::strtoull(argv[2], nullptr, 10)) / pageSize;

    struct stat dirInfo {};
    if (::stat(directory.c_str(), &dirInfo) != 0 || !S_ISDIR(dirInfo.st_mode))
        Fail(kSetupFailed, directory + " is no directory");
    const Files seed = ReadFiles(directory, false);
    // The program runs in the directory, so a path to it must not be relative.
    std::string program = argv[3];
    if (program.find('/') != std::string::npos) {
        char* absolute = ::realpath(program.c_str(), nullptr);
        if (!absolute)
            Fail(kSetupFailed, "find " + program);
        program = absolute;
        std::free(absolute);
    }
    argv[3] = program.data();

    if (::unshare(CLONE_NEWNS) != 0)
        FailToMount("enter a mount namespace of its own");
    // Without this, the mount below would show in the namespace it came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        FailToMount("make the mounts private");
    std::size_t seedPages = 0;
    for (const auto& entry : seed)
        seedPages += Pages(entry.second.bytes.size(), pageSize);
    // A few pages of slack, so that the filler always has some to take.
    const std::size_t diskPages = seedPages + freePages + 4;
    char options[128];
    std::snprintf(options, sizeof options, "size=%zu,mode=%o,uid=%u,gid=%u", diskPages * pageSize,
                  unsigned(dirInfo.st_mode & 07777), unsigned(dirInfo.st_uid), unsigned(dirInfo.st_gid));
    if (::mount("tiny_disk", directory.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0)
        FailToMount("mount a tmpfs on " + directory);

    WriteFiles(directory, seed);
    const int filler = Fill(directory, freePages, pageSize);
    const int status = Run(directory, argv + 3);
    const Files left = ReadFiles(directory, true);
    ::close(filler);
    if (::umount2(directory.c_str(), MNT_DETACH) != 0)
        Fail(kSetupFailed, "unmount " + directory);

    for (const auto& entry : seed) {
        if (!left.count(entry.first) && ::unlink((directory + "/" + entry.first).c_str()) != 0)
            Fail(kSetupFailed, "remove " + entry.first);
    }
    WriteFiles(directory, left);
    return status;
}
