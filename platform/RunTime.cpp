// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/RunTime.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace {

// Gives the forms number conversion, file name tests, and date and time texts. ParseInteger
// reports bad input as an empty optional, which StrToInt turns into an exception. Now and
// FormatLocale first consult a process-wide override, set through SetClock and SetFormatLocale,
// and otherwise ask the system; DateToStr and TimeToStr both go through FormatLocale.
int HexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i == text.size())
        return std::nullopt;

    // Tested before the sign, so a signed hexadecimal number such as "-$10" is refused.
    if (text[i] == u'$') {
        ++i;
        if (i == text.size())
            return std::nullopt;
        std::uint64_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + std::uint64_t(digit);
            // Checked after each digit, so the 64-bit value cannot overflow however long the text
            // is; leading zeros do no harm.
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        // "$7FFFFFFF" gives 2147483647, "$80000000" gives -2147483648 and "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    const bool negative = text[i] == u'-';
    // Skips one sign only; a second one fails the digit test below.
    if (text[i] == u'+' || text[i] == u'-')
        ++i;
    if (i == text.size())
        return std::nullopt;
    // Accumulate the magnitude; the negative range reaches one further than the positive.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        // "2147483648" stops here, while "-2147483648" passes and is negated in 64 bits, where its
        // magnitude still fits.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::function<QDateTime()>& Clock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

std::optional<QLocale>& LocaleOverride()
{
    static std::optional<QLocale> locale;
    return locale;
}

// Qt's long time format names the time zone; the regional long time form has
// hours, minutes and seconds only, so every unquoted zone field goes, together
// with what only framed it: the brackets some regions put around it ("(t)",
// "[t]") and the blank or comma that set it apart from the time.
QString WithoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote marks stay in the result, since the format still needs them around its literal
        // text.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    // "HH:mm:ss (t)" arrives here as "HH:mm:ss ()" and leaves the next step as "HH:mm:ss".
    result.remove(QStringLiteral("()")).remove(QStringLiteral("[]"));
    result = result.simplified();
    while (!result.isEmpty() && (result.back() == u',' || result.back() == u' '))
        result.chop(1);
    while (!result.isEmpty() && (result.front() == u',' || result.front() == u' '))
        result.remove(0, 1);
    return result;
}

}  // namespace

std::int32_t StrToInt(const QString& text)
{
    if (const auto value = ParseInteger(text))
        return *value;
    //: An error box's message when a text that should be a whole number is
    //: none, such as a line of a file that was edited by hand: %1 is that text,
    //: as it stands. "Integerwert": integer value. Quote it as your language
    //: quotes; the box adds a full stop.
    throw EConvertError(QCoreApplication::translate("ErrorBox", "'%1' ist kein gültiger Integerwert").arg(text));
}

QString IntToStr(std::int32_t value)
{
    return QString::number(value);
}

bool FileExists(const QString& fileName)
{
    if (fileName.isEmpty() || IsBlankFileName(fileName))
        return false;
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

bool IsBlankFileName(const QString& fileName)
{
    // Without a slash lastIndexOf gives -1, so the whole name is taken. A name ending in a slash
    // has an empty last part, which does not count as blank.
    const QStringView name = QStringView(fileName).mid(fileName.lastIndexOf(u'/') + 1);
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' '; });
}

QDateTime Now()
{
    // The first call fetches the stored function, the second pair of brackets runs it.
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock)
{
    Clock() = std::move(clock);
}

QLocale FormatLocale()
{
    return LocaleOverride().value_or(QLocale::system());
}

void SetFormatLocale(const QLocale& locale)
{
    LocaleOverride() = locale;
}

QLocale FormatLocaleFor(const QLocale& language, const QLocale& system)
{
    return system.language() == language.language() ? system : language;
}

QString DateToStr(const QDate& date)
{
    return FormatLocale().toString(date, QLocale::ShortFormat);
}

QString TimeToStr(const QTime& time)
{
    const QLocale locale = FormatLocale();
    // The zone is taken out of the pattern before formatting, so the text itself never needs
    // trimming.
    return locale.toString(time, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}
