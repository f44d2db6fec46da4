// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Strings.h"

#include "platform/Errors.h"
#include "platform/FileAccess.h"
#include "platform/RunTime.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QStringView>

#include <string>
#include <string_view>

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
    // A negative index also gives an empty string, since value() checks the range.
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
    // "a\r\n\nb" gives "a", "" and "b". A final break adds no empty line, because start then
    // equals the size; empty text gives no lines.
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines_.append(text.mid(start, end - start));
        // Without this step, the LF of a CR LF pair would count as a second, empty line.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    Changed();
}

void TStrings::LoadFromFile(const QString& fileName)
{
    if (IsBlankFileName(fileName))
        CannotOpen(fileName);
    // One byte past the capacity, so that a huge file is refused without being
    // read whole.
    const QByteArray bytes = ReadRegularFile(fileName, capacity_ ? std::optional(*capacity_ + 1) : std::nullopt);
    if (capacity_ && bytes.size() > *capacity_)
        //: An error box's message when a file is larger than the text field
        //: it is read into can hold ("text exceeds the memo's capacity"; a
        //: memo is a field of several lines); the file is not named. The box
        //: adds a full stop.
        throw EOutOfResources(QCoreApplication::translate("ErrorBox", "Text überschreitet Memo-Kapazität"));
    SetText(QString::fromStdU16String(DecodeWindows1252(std::string_view(bytes.constData(), bytes.size()))));
}

void TStrings::SaveToFile(const QString& fileName) const
{
    if (IsBlankFileName(fileName))
        CannotCreate(fileName);
    ReplaceRegularFile(fileName, [this](QIODevice& device) { SaveToStream(device); });
}

void TStrings::SaveToStream(QIODevice& device) const
{
    const QString text = Text();
    const std::string bytes = EncodeWindows1252(std::u16string_view(QStringView(text).utf16(), text.size()));
    // A partial write counts as a failure too. The length is that of the encoded bytes, which can
    // be fewer than the UTF-16 units, as a surrogate pair becomes one "?".
    if (device.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        CannotWrite();
}

void TStrings::Changed()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (OnChange)
        OnChange();
}
