#include "platform/Strings.h"

#include "platform/Errors.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Score files and the like are single-byte text in the Western Windows code page.
constexpr auto kCodePage = "windows-1252";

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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName));
    // Read one byte past the capacity, so that a huge file, or one without an end
    // such as a device, is refused without being read whole.
    const QByteArray bytes = capacity_ ? file.read(*capacity_ + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EReadError(QStringLiteral("Stream-Read-Fehler"));
    if (capacity_ && bytes.size() > *capacity_)
        throw EOutOfResources(QStringLiteral("Text überschreitet Memo-Kapazität"));
    QStringDecoder decode(kCodePage);
    SetText(decode(bytes));
}

void TStrings::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    // Qt would accept an empty name here and fail only when committing.
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(fileName));
    SaveToStream(file);
    // A short file fits Qt's write buffer, so a full disk shows only when the
    // buffer is flushed, and commit() does not report that.
    if (!file.flush() || !file.commit())
        throw EWriteError(QStringLiteral("Stream-Write-Fehler"));
}

void TStrings::SaveToStream(QIODevice& device) const
{
    QStringEncoder encode(kCodePage);
    const QByteArray bytes = encode(Text());
    if (device.write(bytes) != bytes.size())
        throw EWriteError(QStringLiteral("Stream-Write-Fehler"));
}

void TStrings::Changed()
{
    if (OnChange)
        OnChange();
}
