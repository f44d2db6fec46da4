#include "platform/Strings.h"

#include "platform/Errors.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringView>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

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

// What a name held when it was looked at: nothing, or this regular file.
struct Entry {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const Entry&) const = default;
};

// The entry under the name if a save may replace it: none, or a regular file.
// A symbolic link is refused whatever it points to, even nothing, because
// QSaveFile would write to its target; anything else that is no regular file
// would be renamed over.
std::optional<Entry> ReplaceableEntry(const QByteArray& name)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT ? std::optional(Entry{}) : std::nullopt;
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return Entry{true, info.st_dev, info.st_ino};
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
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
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
    const QByteArray name = QFile::encodeName(fileName);
    const std::optional<Entry> before = ReplaceableEntry(name);
    // Qt would accept an empty name here and fail only when committing.
    if (fileName.isEmpty() || !before)
        CannotCreate(fileName);
    QSaveFile file(fileName);
    // QSaveFile looks at the name again while opening and keeps the file it found
    // as the one to replace. Had the entry been swapped for a link in between, the
    // save would go to the link's target; the entry must still be the one checked.
    if (!file.open(QIODevice::WriteOnly) || ReplaceableEntry(name) != before)
        CannotCreate(fileName);
    SaveToStream(file);
    // A short file fits Qt's write buffer, so a full disk shows only when the
    // buffer is flushed, and commit() does not report that.
    if (!file.flush() || !file.commit())
        throw EWriteError(QStringLiteral("Stream-Write-Fehler"));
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
