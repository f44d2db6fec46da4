#include "platform/Strings.h"

#include "platform/Errors.h"
#include "platform/RunTime.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringView>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void CannotOpen(const QString& fileName)
{
    throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName));
}

[[noreturn]] void CannotCreate(const QString& fileName)
{
    throw EFCreateError(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(fileName));
}

// The file a save writes before it takes the name: hidden, in the same
// directory, and removed again unless the save hands it over.
class NewFile {
public:
    // Creates a file of a name of its own, never following a link and never
    // opening what is already there. The mode is narrowed by the umask.
    NewFile(int directory, mode_t mode) : directory_(directory)
    {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100 && handle_ < 0; ++attempt) {
            name_ = ".ternio-";
            for (int i = 0; i < 10; ++i)
                name_ += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
            handle_ = ::openat(directory, name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (handle_ < 0 && errno != EEXIST)
                break;
        }
        // The name last tried is not ours to remove.
        if (handle_ < 0)
            name_.clear();
    }
    ~NewFile()
    {
        if (handle_ >= 0)
            ::close(handle_);
        if (!name_.isEmpty())
            ::unlinkat(directory_, name_.constData(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool IsOpen() const { return handle_ >= 0; }
    int Handle() const { return handle_; }

    // Closes the file; false when what was written may not have reached the disk.
    bool Close() { return ::close(std::exchange(handle_, -1)) == 0; }
    // Puts the file in the place of the name, whatever entry the name has.
    bool Replace(const QByteArray& name)
    {
        if (::renameat(directory_, name_.constData(), directory_, name.constData()) != 0)
            return false;
        name_.clear();
        return true;
    }

private:
    int directory_;
    int handle_ = -1;
    QByteArray name_;
};

// Gives a new file the permission bits of the file it replaces, and its owner
// and group as far as this process may set them (as root it may). Where the
// file system keeps no such bits, the save goes on without them.
void TakeOver(int handle, const struct stat& old)
{
    if (::fchown(handle, old.st_uid, old.st_gid) != 0 && ::fchown(handle, uid_t(-1), old.st_gid) != 0) {
        // The file stays this process's, in its group.
    }
    // After the owner, since a change of owner may clear mode bits.
    if (::fchmod(handle, old.st_mode & 0777) != 0) {
        // The file keeps the mode it was created with.
    }
}

}  // namespace

TStrings::TStrings(std::optional<qint64> capacity) : capacity_(capacity) {}

void TStrings::Add(const QString& line)
{
    lines_.append(line);
    Changed();
}

void TStrings::Clear()
{
    lines_.clear();
    Changed();
}

QString TStrings::Strings(int index) const
{
    return lines_.value(index);
}

QString TStrings::Text() const
{
    QString text;
    for (const QString& line : lines_)
        text += line + QStringLiteral("\r\n");
    return text;
}

void TStrings::SetText(const QString& text)
{
    lines_.clear();
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines_.append(text.mid(start, end - start));
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    Changed();
}

void TStrings::LoadFromFile(const QString& fileName)
{
    // Only a regular file is sure to end. Opening a FIFO for reading waits for a
    // writer, and a device may never run dry, so neither counts as a file that can
    // be opened. Looking before opening spares a device the effects of an open;
    // the open itself does not wait, and what it opened is checked once more,
    // since the name may have changed in between.
    const QByteArray name = QFile::encodeName(fileName);
    struct stat info {};
    if (IsBlankFileName(fileName) || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        CannotOpen(fileName);
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        CannotOpen(fileName);
    QFile file;
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        CannotOpen(fileName);
    }
    // Read one byte past the capacity, so that a huge file is refused without
    // being read whole.
    const QByteArray bytes = capacity_ ? file.read(*capacity_ + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EReadError(QStringLiteral("Stream-Read-Fehler"));
    if (capacity_ && bytes.size() > *capacity_)
        throw EOutOfResources(QStringLiteral("Text überschreitet Memo-Kapazität"));
    SetText(QString::fromStdU16String(DecodeWindows1252(std::string_view(bytes.constData(), bytes.size()))));
}

void TStrings::SaveToFile(const QString& fileName) const
{
    const QByteArray path = QFile::encodeName(fileName);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty() || IsBlankFileName(fileName))
        CannotCreate(fileName);
    const QByteArray directoryPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    // The new file and the rename stay in this one directory, even if its path
    // comes to name another one meanwhile. Reading it is needed only to sync it
    // at the end, so a directory that may be searched but not read is held
    // without, and not synced.
    int directoryHandle = ::open(directoryPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryHandle < 0)
        directoryHandle = ::open(directoryPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (directoryHandle < 0)
        CannotCreate(fileName);
    const auto closeDirectory = qScopeGuard([directoryHandle] { ::close(directoryHandle); });

    // Only a regular file is replaced, and only one the player may write. Root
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

    // The name may change between the look above and the rename below; what
    // keeps the save safe is that it writes only to a file it has just created
    // itself, and that a rename replaces the entry under the name without ever
    // following it. A link swapped in meanwhile is replaced, and its target is
    // left alone; so is a FIFO, a device or a socket, with nothing written to
    // it; a directory makes the rename fail. At worst the look above is
    // outdated, and an entry that it would have refused is replaced.
    // A file that replaces another is the process's alone until it has taken
    // over the other's owner and mode.
    NewFile file(directoryHandle, exists ? 0600 : 0666);
    if (!file.IsOpen())
        CannotCreate(fileName);
    if (exists)
        TakeOver(file.Handle(), old);
    QFile stream;
    if (!stream.open(file.Handle(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        CannotCreate(fileName);
    SaveToStream(stream);
    stream.close();
    if (::fsync(file.Handle()) != 0 || !file.Close())
        throw EWriteError(QStringLiteral("Stream-Write-Fehler"));
    if (!file.Replace(name))
        CannotCreate(fileName);
    // So that the new name survives a power cut. The score is in place by now
    // and the old one gone, so a failure here has nothing left to undo.
    (void)::fsync(directoryHandle);
}

void TStrings::SaveToStream(QIODevice& device) const
{
    const QString text = Text();
    const std::string bytes = EncodeWindows1252(std::u16string_view(QStringView(text).utf16(), text.size()));
    if (device.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw EWriteError(QStringLiteral("Stream-Write-Fehler"));
}

void TStrings::Changed()
{
    if (OnChange)
        OnChange();
}
