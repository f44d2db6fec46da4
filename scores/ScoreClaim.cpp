#include "scores/ScoreClaim.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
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

// The folder of the lock files, opened; none where there is no folder that only
// we can write to.
LockFolder OpenLockFolder()
{
    // As with every XDG variable, a relative path counts as none.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    LockFolder folder;
    folder.path = runtime.startsWith('/')
        ? runtime + "/ternio"
        : QFile::encodeName(QDir::tempPath()) + "/ternio-" + QByteArray::number(::geteuid());
    if (::mkdir(folder.path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    folder.descriptor = Descriptor(::open(folder.path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // The temporary directory is shared: a folder that someone else made there
    // first, or that others may write to, could hold their files under our names.
    struct stat info {};
    if (!folder.descriptor || ::fstat(folder.descriptor.get(), &info) != 0 || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0)
        return {};
    return folder;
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

std::optional<ScoreClaim> ScoreClaim::Take(const QString& surname)
{
    // The locks this process holds. A flock belongs to an open file: opening a
    // held file a second time would give a second lock that the first refuses,
    // so a claim on a name held already shares the hold.
    static std::vector<std::weak_ptr<Lock>> held;
    std::erase_if(held, [](const std::weak_ptr<Lock>& lock) { return lock.expired(); });

    struct stat here {};
    LockFolder folder = OpenLockFolder();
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
    // meanwhile: it is in use.
    for (int round = 0; round < 16; ++round) {
        Descriptor file(::openat(folder.descriptor.get(), name.constData(),
                                 O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file)
            return ScoreClaim();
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
