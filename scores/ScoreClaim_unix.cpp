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
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>  // renameat2
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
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

// The user as the user database names them.
struct User {
    QByteArray name;
    gid_t group = 0;
    QByteArray home;
};

std::optional<User> ThisUser()
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return User{found->pw_name, found->pw_gid, found->pw_dir};
}

// Whether the group is the user's private group: the user's own group, with
// no one else in it, neither by its list of members nor as his own group.
bool IsPrivateGroup(gid_t group)
{
    const std::optional<User> user = ThisUser();
    if (!user || user->group != group)
        return false;
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    for (char** member = found->gr_mem; *member; ++member)
        if (user->name != *member)
            return false;
    bool alone = true;
    ::setpwent();
    passwd other {};
    for (passwd* next = nullptr; alone && ::getpwent_r(&other, buffer.data(), buffer.size(), &next) == 0 && next;)
        alone = next->pw_gid != group || next->pw_uid == ::geteuid();
    ::endpwent();
    return alone;
}

// Whether the folder is this user's and no one else may put anything into it.
bool IsTrusted(const Descriptor& folder)
{
    struct stat info {};
    if (!folder || ::fstat(folder.get(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & S_IWOTH) != 0)
        return false;
    return (info.st_mode & S_IWGRP) == 0 || IsPrivateGroup(info.st_gid);
}

// Opens a place for the lock folder, where it can be trusted: the folder at
// the path, or the one that a link of the user's own there leads to (a cache
// moved to another disk). A link of anyone else's could lead the claim into a
// folder of theirs, or to one of ours that is no business of the game's.
Descriptor OpenPlace(const QByteArray& path)
{
    Descriptor place(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat link {};
    if (!place && ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid == ::geteuid())
        place = Descriptor(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return IsTrusted(place) ? std::move(place) : Descriptor();
}

// Moves the entry in the folder aside, under a name that no claim uses and
// that nothing took before: a folder of another's that still holds his files
// cannot be emptied by us. True where the entry is gone from the name.
bool MoveAside(const Descriptor& folder, const QByteArray& name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray aside =
            '.' + name + ".not-ours-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        if (::renameat2(folder.get(), name.constData(), folder.get(), aside.constData(), RENAME_NOREPLACE) == 0
            || errno == ENOENT)
            return true;
        // A file system that cannot rename without replacing: a name of chance
        // that is taken is as good as none.
        if (errno == EINVAL && ::renameat(folder.get(), name.constData(), folder.get(), aside.constData()) == 0)
            return true;
        if (errno != EEXIST && errno != ENOTEMPTY)
            return false;
    }
    return false;
}

// The folder "ternio" in the place, ours alone, opened; none where that
// cannot be. The place is trusted, so what stands at the name was put there
// by the user's programs, or by someone else while the place was open to
// others: whatever is not a folder of ours goes aside, and one of ours that
// is open to others is closed to them.
LockFolder OpenLockFolder(const QByteArray& placePath)
{
    const Descriptor place = OpenPlace(placePath);
    if (!place)
        return {};
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::mkdirat(place.get(), "ternio", 0700) != 0 && errno != EEXIST)
            return {};
        Descriptor folder(::openat(place.get(), "ternio", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (folder && ::fstat(folder.get(), &info) == 0 && info.st_uid == ::geteuid()) {
            if ((info.st_mode & 077) != 0 && ::fchmod(folder.get(), 0700) != 0)
                return {};
            return {placePath + "/ternio", std::move(folder)};
        }
        if (!MoveAside(place, "ternio"))
            return {};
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
// in its place. What cannot be removed (a folder of another's that still
// holds his files) moves aside. False where the entry stays; the folder lock
// can be held by whoever opened the folder while it was open to others, so it
// is not waited for long.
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
    if (::unlinkat(folder.get(), name.constData(), S_ISDIR(now.st_mode) ? AT_REMOVEDIR : 0) == 0 || errno == ENOENT)
        return true;
    return MoveAside(folder, name);
}

// The user's folder for the lock folder in the home, where the user database
// names one.
std::optional<QByteArray> HomeCache()
{
    const std::optional<User> user = ThisUser();
    if (!user || !user->home.startsWith('/'))
        return std::nullopt;
    return user->home + "/.cache";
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

std::vector<QByteArray> ScoreClaim::SystemPlaces(bool make)
{
    // The home the user database names, which no variable of a start changes;
    // the runtime folder only for a user without one, since a start from su,
    // sudo or cron has none, and it goes with the last logout and comes back
    // with the next login: two games of one user with a home would otherwise
    // lock in two places.
    std::vector<QByteArray> places;
    if (const std::optional<QByteArray> cache = HomeCache()) {
        // A home without .cache gets one, as the first start of any desktop
        // program there makes it.
        if (make)
            ::mkdir(cache->constData(), 0700);
        places.push_back(*cache);
    }
    places.push_back("/run/user/" + QByteArray::number(::geteuid()));
    return places;
}

std::optional<ScoreClaim> ScoreClaim::Take(const QString& surname, const std::vector<QByteArray>& places)
{
    // The locks this process holds. A flock belongs to an open file: opening a
    // held file a second time would give a second lock that the first refuses,
    // so a claim on a name held already shares the hold.
    static std::vector<std::weak_ptr<Lock>> held;
    std::erase_if(held, [](const std::weak_ptr<Lock>& lock) { return lock.expired(); });

    struct stat here {};
    LockFolder folder;
    for (auto place = places.begin(); place != places.end() && !folder.descriptor; ++place)
        folder = OpenLockFolder(*place);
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
