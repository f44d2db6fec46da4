// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Why a claim is not a QLockFile. A QLockFile is held by the file's existence,
// with the holder's process id and host in it: a killed game leaves the file,
// and the next start has to judge it stale by whether that process id still
// runs on this host, which a start in another PID namespace (a sandbox, a
// container) judges wrongly and a reused process id misleads. The claim
// promises that no stale claim ever refuses a start and that starts of one
// user meet whatever their environment, so it holds an flock on an open file,
// which the kernel drops with the process however it ends. What stays
// hand-made, and why:
// - Descriptor: the lock files' and folder's descriptors live as long as the
//   claim that shares them (Lock), which a scope guard cannot;
// - the rounds in Take: a released lock file is removed, so that the folder
//   does not gather a file for every surname and folder ever played, and a
//   claim that opened the file just before its holder removed it must start
//   again; the same rounds clear what is not ours from a lock file's name.
//   Lock files that stayed would spare the first reason, not the second.

#include "scores/ScoreClaim.h"

#include <QCryptographicHash>
#include <QScopeGuard>

#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct LockFolder {
    QByteArray path;
    Descriptor descriptor;
};

// Whether a folder is this user's and no one else may put anything into it.
bool IsOwnFolder(const Descriptor& folder)
{
    struct stat info {};
    return folder && ::fstat(folder.get(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 022) == 0;
}

// Whether the entry in the folder is a symbolic link.
bool IsLink(const Descriptor& folder, const char* name)
{
    struct stat info {};
    return ::fstatat(folder.get(), name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

// The folder "ternio" in the parent, ours alone, opened; none where that
// cannot be. The parent is the user's own, so what stands at the name was put
// there by the user's programs: a link goes, an empty folder of another owner
// goes, and one of ours that is open to others is closed to them; a file of
// that name stays, and then there is no folder.
LockFolder OpenLockFolder(const QByteArray& parentPath)
{
    // Not through a link at its name: someone who may write beside it could
    // lead the claim into a folder of theirs, or to one of ours that is no
    // business of the game's.
    const Descriptor parent(::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!IsOwnFolder(parent))
        return {};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::mkdirat(parent.get(), "ternio", 0700) != 0 && errno != EEXIST)
            return {};
        Descriptor folder(::openat(parent.get(), "ternio", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!folder) {
            if (!IsLink(parent, "ternio") || ::unlinkat(parent.get(), "ternio", 0) != 0)
                return {};
        } else if (::fstat(folder.get(), &info) != 0) {
            return {};
        } else if (info.st_uid != ::geteuid()) {
            if (::unlinkat(parent.get(), "ternio", AT_REMOVEDIR) != 0)
                return {};
        } else if ((info.st_mode & 077) == 0 || ::fchmod(folder.get(), 0700) == 0) {
            return {parentPath + "/ternio", std::move(folder)};
        }
    }
    return {};
}

// The surname may hold any character but "/" and control characters, at any
// length, so it goes into the file name hashed.
QByteArray LockName(const struct stat& directory, const QString& surname)
{
    return QByteArray::number(quint64(directory.st_dev), 16) + '-' + QByteArray::number(quint64(directory.st_ino), 16)
        + '-' + QCryptographicHash::hash(surname.toUtf8(), QCryptographicHash::Sha256).toHex() + ".lock";
}

// Whether the name in the folder still names the open file.
bool Names(const Descriptor& folder, const QByteArray& name, const Descriptor& file)
{
    struct stat named {}, opened {};
    return ::fstatat(folder.get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstat(file.get(), &opened) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// Removes the entry at the name in the lock folder, which is ours alone by
// now, if it is still the one `seen`: two of our games may find the same
// entry, and the second must not remove the lock file that the first has put
// in its place. A folder of another's that still holds his files cannot be
// emptied by us: it moves aside under a name no claim uses. False where the
// entry stays; the folder lock can be held by whoever opened the folder while
// it was open to others, so it is not waited for long.
bool RemoveWhatIsNotOurs(const Descriptor& folder, const QByteArray& name, const struct stat& seen)
{
    bool locked = false;
    for (int attempt = 0; attempt < 100 && !(locked = ::flock(folder.get(), LOCK_EX | LOCK_NB) == 0); ++attempt)
        ::usleep(1000);
    if (!locked)
        return false;
    const auto unlock = qScopeGuard([&folder] { ::flock(folder.get(), LOCK_UN); });
    struct stat now {};
    if (::fstatat(folder.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (now.st_dev != seen.st_dev || now.st_ino != seen.st_ino)
        return true;
    if (::unlinkat(folder.get(), name.constData(), 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR)
        return false;
    if (::unlinkat(folder.get(), name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST)
        return false;
    const QByteArray aside = "." + name + ".not-ours";
    return ::renameat(folder.get(), name.constData(), folder.get(), aside.constData()) == 0;
}

}  // namespace

struct ScoreClaim::Lock {
    QByteArray path;
    Descriptor folder;
    QByteArray name;
    Descriptor file;

    Lock(LockFolder&& lockFolder, QByteArray lockName, Descriptor&& lockFile)
        : path(lockFolder.path + '/' + lockName),
          folder(std::move(lockFolder.descriptor)),
          name(std::move(lockName)),
          file(std::move(lockFile))
    {
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    // The file goes while it is still locked, and only if the name is still
    // its own: whoever opened it meanwhile gets the lock only after this, finds
    // the name gone, and starts again with a new file. The lock ends as the
    // file closes.
    ~Lock()
    {
        if (Names(folder, name, file))
            ::unlinkat(folder.get(), name.constData(), 0);
    }
};

QByteArray ScoreClaim::UserFolder()
{
    // The home the user database names, which no variable of a start changes.
    // Not the runtime folder, though it would spare the disk: a start from su,
    // sudo or cron has none, and it goes with the last logout and comes back
    // with the next login, so two games of one user would lock in two places.
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || found->pw_dir[0] != '/')
        return {};
    const QByteArray cache = QByteArray(found->pw_dir) + "/.cache";
    ::mkdir(cache.constData(), 0700);
    return cache;
}

std::optional<ScoreClaim> ScoreClaim::Take(const QString& surname)
{
    const QByteArray folder = UserFolder();
    if (folder.isEmpty())
        return ScoreClaim();
    return Take(surname, folder);
}

std::optional<ScoreClaim> ScoreClaim::Take(const QString& surname, const QByteArray& parent)
{
    // The locks this process holds. A flock belongs to an open file: opening a
    // held file a second time would give a second lock that the first refuses,
    // so a claim on a name held already shares the hold.
    static std::vector<std::weak_ptr<Lock>> held;
    std::erase_if(held, [](const std::weak_ptr<Lock>& lock) { return lock.expired(); });

    struct stat here {};
    LockFolder folder = OpenLockFolder(parent);
    if (::stat(".", &here) != 0 || !folder.descriptor)
        return ScoreClaim();
    const QByteArray name = LockName(here, surname);
    for (const std::weak_ptr<Lock>& weak : held) {
        std::shared_ptr<Lock> lock = weak.lock();
        if (lock && lock->path == folder.path + '/' + name && Names(lock->folder, name, lock->file))
            return ScoreClaim(std::move(lock));
    }

    // Between our open and our lock the holder may have given the file up and
    // removed it; then the name is free and the next round opens the file under
    // it now. A name that runs out of rounds is taken and given up over and over
    // meanwhile: it is in use. Only a lock file of ours is believed: whatever
    // else stands at the name (a link, a folder, another user's file, put
    // there while the folder was open to others, or a file of ours with a
    // second name) goes first.
    for (int round = 0; round < 16; ++round) {
        Descriptor file(::openat(folder.descriptor.get(), name.constData(),
                                 O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        // A link, a folder, or a file we may not open stands in the way;
        // any other failure is the folder's (read-only, full).
        if (!file && errno != ELOOP && errno != EISDIR && errno != EACCES)
            return ScoreClaim();
        struct stat info {};
        if (file ? ::fstat(file.get(), &info) != 0
                 : ::fstatat(folder.descriptor.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;  // gone meanwhile
        if (file && info.st_nlink == 0)
            continue;  // given up by its holder meanwhile
        if (!file || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1) {
            if (!RemoveWhatIsNotOurs(folder.descriptor, name, info))
                return ScoreClaim();
            continue;
        }
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return std::nullopt;
            return ScoreClaim();  // a file system without locks
        }
        if (Names(folder.descriptor, name, file)) {
            auto lock = std::make_shared<Lock>(std::move(folder), name, std::move(file));
            held.push_back(lock);
            return ScoreClaim(std::move(lock));
        }
    }
    return std::nullopt;
}
