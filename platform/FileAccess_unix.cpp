// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Why a save is not a QSaveFile. QSaveFile writes a new file and renames it
// over the name, as a save must, but it opens the name as it finds it: a
// symbolic link put there is followed, so whoever may make a link in the
// folder chooses which file is written (the link race). It also gives the new
// file the old one's mode but not its owner, group, access control list or
// extended attributes, and it writes over a FIFO or a device like any file.
// So the save here does on descriptors what QSaveFile does on names: the
// folder is opened once and everything after is relative to it without
// following links (NewFile, TakeOver, ReplaceRegularFile), and libacl and libattr
// carry the permissions over. What is Qt's stays Qt's: the lines, the code
// page's conversion and the writing itself (TStrings::SaveToStream) go
// through QIODevice. The leftover sweep (RemoveLeftovers) exists because a save
// killed between naming its file and the rename leaves that file behind.

#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>

#include <acl/libacl.h>
#include <attr/error_context.h>
#include <attr/libattr.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The hidden names of a save's files.
QByteArray HiddenPrefix()
{
    return QFile::encodeName(HiddenNamePrefix());
}

// Opens an entry of the directory that is still the file or folder `info`
// describes, never following a link.
int OpenSame(int directory, const QByteArray& name, const struct stat& info)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (S_ISDIR(info.st_mode) ? O_DIRECTORY : 0);
    int handle = ::openat(directory, name.constData(), O_RDONLY | flags);
    if (handle < 0 && errno == EACCES && !S_ISDIR(info.st_mode))
        handle = ::openat(directory, name.constData(), O_WRONLY | flags);
    struct stat opened {};
    if (handle >= 0 && (::fstat(handle, &opened) != 0 || opened.st_dev != info.st_dev || opened.st_ino != info.st_ino)) {
        ::close(handle);
        return -1;
    }
    return handle;
}

// Takes the lock of an open entry without waiting, and tells whether the name
// still names it: another save's sweep may have removed it in between.
bool HoldWhileNamed(int directory, const QByteArray& name, int handle)
{
    struct stat held {};
    struct stat named {};
    return ::flock(handle, LOCK_EX | LOCK_NB) == 0 && ::fstat(handle, &held) == 0
        && ::fstatat(directory, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino;
}

// A folder of a save's own, hidden under a name that starts like a save's
// hidden names, holds the new file while it has a name but not yet the
// file's. The save holds a lock on the folder until it ends, and the folder
// is the saver's even where the file in it has been given to the old file's
// owner: a folder of ours named so, that no one holds, is a save's leftover,
// whoever saved and whatever the file system. The file in it has this name.
constexpr char kInHiding[] = "neu";

// Removes a hiding folder and the file in it; the caller holds its lock.
void RemoveHidingFolder(int directory, const QByteArray& name, int folder)
{
    ::unlinkat(folder, kInHiding, 0);
    ::unlinkat(directory, name.constData(), AT_REMOVEDIR);
}

// Removes the entry if it is what a killed save left: a hiding folder of
// ours that no save holds.
void RemoveIfLeftover(int directory, const QByteArray& name)
{
    struct stat info {};
    if (::fstatat(directory, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != ::geteuid()
        || !S_ISDIR(info.st_mode))
        return;
    const int handle = OpenSame(directory, name, info);
    if (handle < 0)
        return;
    if (HoldWhileNamed(directory, name, handle))
        RemoveHidingFolder(directory, name, handle);
    ::close(handle);
}

// Removes what saves killed part way left in the directory, where it can be
// listed.
void RemoveLeftovers(int directory)
{
    const int listing = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    const QByteArray prefix = HiddenPrefix();
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(prefix))
            RemoveIfLeftover(directory, name);
    }
    ::closedir(entries);
}

// The file a save writes before it takes the name: in the same directory,
// and nameless where the file system allows, so that a save that dies on the
// way leaves nothing behind. Removed again unless the save hands it over.
class NewFile {
public:
    // Creates a file that no one else can have opened, never following a
    // link. The mode is narrowed by the umask. Where the file system cannot
    // make a nameless file, the file is made in a hiding folder at once,
    // unless the directory could not let that folder go again.
    NewFile(int directory, const QByteArray& name, mode_t mode, bool directoryLetsNamesGo)
        : directory_(directory), name_(name)
    {
        handle_ = ::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (handle_ >= 0) {
            locked_ = ::flock(handle_, LOCK_EX | LOCK_NB) == 0;
            return;
        }
        if ((errno != EOPNOTSUPP && errno != EISDIR) || !directoryLetsNamesGo || !MakeHidingFolder())
            return;
        handle_ = ::openat(folder_, kInHiding, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    }
    ~NewFile()
    {
        if (handle_ >= 0)
            ::close(handle_);
        if (folder_ >= 0) {
            RemoveHidingFolder(directory_, folderName_, folder_);
            ::close(folder_);
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool IsOpen() const { return handle_ >= 0; }
    int Handle() const { return handle_; }

    // False when what was written may not have reached the disk.
    bool Sync() const { return ::fsync(handle_) == 0; }

    // Puts the file in the place of the name: a nameless file takes a name
    // that nothing holds directly; otherwise it is renamed over whatever entry
    // the name has, from its hiding folder.
    bool Replace(const QByteArray& name, bool nameIsFree)
    {
        // Only a save that holds its own file can tell leftovers from files in use.
        if (locked_)
            RemoveLeftovers(directory_);
        if (folder_ < 0) {
            if (nameIsFree)
                return Link(directory_, name);
            if (!MakeHidingFolder() || !Link(folder_, kInHiding))
                return false;
        }
        return ::renameat(folder_, kInHiding, directory_, name.constData()) == 0;
    }

private:
    // A name that hides the folder from a listing and says whose it is: the
    // one this user's saves of this file try first, so that the next of them
    // finds what a killed one left there, also in a folder it cannot list (a
    // drop box); and one of chance, for a save while another one holds that.
    QByteArray OwnHiddenName() const
    {
        const QByteArray saverAndFile = QByteArray::number(::geteuid()) + '/' + name_;
        return HiddenPrefix() + QCryptographicHash::hash(saverAndFile, QCryptographicHash::Sha256).toHex().left(32);
    }
    static QByteArray RandomHiddenName()
    {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray name = HiddenPrefix();
        for (int i = 0; i < 10; ++i)
            name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
        return name;
    }

    // Makes the hiding folder and holds it. Another save's sweep may find the
    // folder in the moment before it is held and remove it; then another
    // name is tried.
    bool MakeHidingFolder()
    {
        RemoveIfLeftover(directory_, OwnHiddenName());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = attempt == 0 ? OwnHiddenName() : RandomHiddenName();
            if (::mkdirat(directory_, name.constData(), 0700) != 0) {
                if (errno == EEXIST)
                    continue;
                return false;
            }
            struct stat made {};
            if (::fstatat(directory_, name.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const int folder = OpenSame(directory_, name, made);
            if (folder < 0)
                continue;
            if (HoldWhileNamed(directory_, name, folder)) {
                folder_ = folder;
                folderName_ = name;
                locked_ = true;
                return true;
            }
            ::close(folder);
        }
        return false;
    }

    // Gives the nameless file a name, which fails where the name is taken.
    // Naming a file by its descriptor is for the privileged; anyone may name
    // it through the link that /proc keeps for every open file.
    bool Link(int directory, const QByteArray& name) const
    {
        if (::linkat(handle_, "", directory, name.constData(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle_);
        return ::linkat(AT_FDCWD, self.constData(), directory, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    }

    int directory_;
    QByteArray name_;
    int handle_ = -1;
    int folder_ = -1;
    QByteArray folderName_;
    bool locked_ = false;
};

// Errors of copying attributes that lose nothing the new file could have had:
// a namespace this process may not set (another's trusted ones, a security
// module's), a file system that keeps none, one that went meanwhile.
bool LosesNothing(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM || error == ENODATA;
}

// libattr reports each failure through the context, with errno still that of
// the failed call; only the failures that lose something count.
struct AttributeErrors : error_context {
    bool lost = false;

    AttributeErrors() : error_context{&Note, nullptr, nullptr} {}

    static void Note(error_context* context, const char*, ...)
    {
        if (!LosesNothing(errno))
            static_cast<AttributeErrors*>(context)->lost = true;
    }
};

// Gives a new file what the file it replaces has besides its content: its
// owner and group as far as this process may set them (as root it may), then
// its permissions, the access control list included, and its extended
// attributes. The permissions must come over whole, or the new file might
// let in someone the old one kept out; false when they cannot. So must the
// owner: a new one could change the permissions at will, and the old one would
// lose his file. A group that cannot be kept matters only where the group
// class is allowed anything: elsewhere its members could not get in either
// way. What the file system does not keep, the old file cannot have had.
bool TakeOver(int directory, const QByteArray& name, const struct stat& old, int handle)
{
    const int from = OpenSame(directory, name, old);
    if (from < 0)
        return false;
    const auto closeFrom = qScopeGuard([from] { ::close(from); });
    if (::fchown(handle, old.st_uid, old.st_gid) != 0 && ::fchown(handle, uid_t(-1), old.st_gid) != 0) {
        // Checked below by what the file has become.
    }
    struct stat taken {};
    if (::fstat(handle, &taken) != 0 || taken.st_uid != old.st_uid
        || (taken.st_gid != old.st_gid && (old.st_mode & 070) != 0))
        return false;
    // After the owner, since a change of owner may clear mode bits. The list
    // carries the mode's bits, with the group's standing for the list's mask.
    if (::fchmod(handle, old.st_mode & 0777) != 0
        || ::perm_copy_fd(name.constData(), from, name.constData(), handle, nullptr) != 0)
        return false;
    AttributeErrors errors;
    (void)::attr_copy_fd(name.constData(), from, name.constData(), handle, nullptr, &errors);
    return !errors.lost;
}

// An append-only directory takes new names but lets none go, so a file given
// a name there could neither replace another nor be removed again.
bool LetsNamesGo(int directory)
{
    int flags = 0;
    if (::ioctl(directory, FS_IOC_GETFLAGS, &flags) != 0)
        return true;  // a file system without such flags, or a directory held without reading
    return (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) == 0;
}

}  // namespace

QByteArray ReadRegularFile(const QString& fileName, std::optional<qint64> limit)
{
    // Only a regular file is sure to end. Opening a FIFO for reading waits for a
    // writer, and a device may never run dry, so neither counts as a file that can
    // be opened. The open neither waits nor follows a link, and what it opened
    // is what is looked at: a name looked at first could be swapped for a link
    // to a device before the open.
    const QByteArray name = QFile::encodeName(fileName);
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        CannotOpen(fileName);
    struct stat info {};
    QFile file;
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        CannotOpen(fileName);
    }
    const QByteArray bytes = limit ? file.read(*limit) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        CannotRead();
    return bytes;
}

void ReplaceRegularFile(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    const QByteArray path = QFile::encodeName(fileName);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty())
        CannotCreate(fileName);
    const QByteArray directoryPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    // The new file and the rename stay in this one directory, even if its path
    // comes to name another one meanwhile. Reading it is needed only to sync it
    // at the end, so a directory that may be searched but not read is held
    // without, and not synced.
    int directoryHandle = ::open(directoryPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool directoryReadable = directoryHandle >= 0;
    if (!directoryReadable)
        directoryHandle = ::open(directoryPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (directoryHandle < 0)
        CannotCreate(fileName);
    const auto closeDirectory = qScopeGuard([directoryHandle] { ::close(directoryHandle); });

    // Only a regular file is replaced, and only one the user may write. Root
    // passes the access test whatever the mode, so for root a file without any
    // write bit is the write-protected one.
    struct stat old {};
    const bool exists = ::fstatat(directoryHandle, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        CannotCreate(fileName);
    if (exists
        && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0
            || ::faccessat(directoryHandle, name.constData(), W_OK, AT_EACCESS) != 0))
        CannotCreate(fileName);

    const bool letsNamesGo = LetsNamesGo(directoryHandle);
    if (exists && !letsNamesGo)
        CannotCreate(fileName);

    // The name may change between the look above and the rename below; what
    // keeps the save safe is that it writes only to a file it has just created
    // itself, and that a rename replaces the entry under the name without ever
    // following it. A link swapped in meanwhile is replaced, and its target is
    // left alone; so is a FIFO, a device or a socket, with nothing written to
    // it; a directory makes the rename fail. At worst the look above is
    // outdated, and an entry that it would have refused is replaced.
    // A file that replaces another is the process's alone until it has taken
    // over the other's owner and permissions.
    NewFile file(directoryHandle, name, exists ? 0600 : 0666, letsNamesGo);
    if (!file.IsOpen() || (exists && !TakeOver(directoryHandle, name, old, file.Handle())))
        CannotCreate(fileName);
    QFile stream;
    if (!stream.open(file.Handle(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        CannotCreate(fileName);
    write(stream);
    stream.close();
    if (!file.Sync())
        CannotWrite();
    if (!file.Replace(name, !exists))
        CannotCreate(fileName);
    // So that the new name survives a power cut. The new file is in place by
    // now and the old one gone, so a failure here has nothing left to undo; but
    // the disk may have lost the new name, and with it the new content, so the
    // save is not reported done. A file system that syncs no folders (EINVAL)
    // loses nothing by it.
    if (directoryReadable && ::fsync(directoryHandle) != 0 && errno != EINVAL)
        CannotWrite();
}
