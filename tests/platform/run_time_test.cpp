// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/RunTime.h"

#include "platform/Application.h"
#include "platform/Errors.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestApplication.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace {

// --- StrToInt / IntToStr ------------------------------------------------------

struct ValidInteger : NamedCase {
    const char* text;  // UTF-8
    std::int32_t value;
};


const ValidInteger kValidIntegers[] = {
    {"Zero", "0", 0},
    {"LeadingZeros", "007", 7},
    {"LeadingBlanks", "  12", 12},
    {"PlusSign", "+5", 5},
    {"MinusSign", "-3", -3},
    {"NegativeZero", "-0", 0},
    {"BlanksBeforeSign", "   -7", -7},
    {"Max", "2147483647", 2147483647},
    {"PlusMax", "+2147483647", 2147483647},
    {"Min", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"MinWithLeadingZeros", "-0002147483648", std::numeric_limits<std::int32_t>::min()},
    {"MaxWithManyLeadingZeros", "00000000000000000002147483647", 2147483647},
    {"HexUpper", "$1F", 31},
    {"HexLower", "$1f", 31},
    {"HexMixedCase", "$aBcD", 0xABCD},
    {"HexZero", "$0", 0},
    {"HexBlanksFirst", "   $10", 16},
    {"HexLargestPositive", "$7FFFFFFF", 2147483647},
    {"HexSignBitIsMin", "$80000000", std::numeric_limits<std::int32_t>::min()},
    {"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HexLeadingZerosBeyondEightDigits", "$000000000FFFFFFFF", -1},
};

class StrToIntValid : public testing::TestWithParam<ValidInteger> {};

// Catches a parser that rejects accepted syntax or misreads a value: signs,
// leading blanks and zeros, the range ends and the two's-complement reading of hex.
TEST_P(StrToIntValid, ReadsTheValue)
{
    const ValidInteger& row = GetParam();
    EXPECT_EQ(StrToInt(QString::fromUtf8(row.text)), row.value);
}

INSTANTIATE_TEST_SUITE_P(RunTime, StrToIntValid, testing::ValuesIn(kValidIntegers),
    [](const testing::TestParamInfo<ValidInteger>& info) { return std::string(info.param.name); });

struct InvalidInteger : NamedCase {
    const char* text;  // UTF-8
};


const InvalidInteger kInvalidIntegers[] = {
    {"Empty", ""},
    {"BlanksOnly", "   "},
    {"TrailingBlank", "12 "},
    {"BlankBetweenDigits", "1 2"},
    {"LetterAfterDigits", "12a"},
    {"DecimalPoint", "1.5"},
    {"Exponent", "1e3"},
    {"BlankBetweenSignAndDigits", "- 5"},
    {"MinusAlone", "-"},
    {"PlusAlone", "+"},
    {"DoubleSign", "--5"},
    {"MixedSigns", "+-5"},
    {"DollarAlone", "$"},
    {"BlanksThenDollarAlone", "  $"},
    {"JustAboveMax", "2147483648"},
    {"JustBelowMin", "-2147483649"},
    {"WrapsTo32BitZero", "4294967296"},
    {"WrapsTo64Bit", "18446744073709551617"},
    {"HexNineDigits", "$100000000"},
    {"HexWrapsTo64Bit", "$10000000000000001"},
    {"MinusBeforeDollar", "-$1"},
    {"PlusBeforeDollar", "+$1"},
    {"CStyleHex", "0x1F"},
    {"HexNonHexDigit", "$1G"},
    {"HexTrailingBlank", "$1 "},
    {"BlankAfterDollar", "$ 1"},
    {"TabBeforeDigits", "\t5"},
    {"TabAfterDigits", "5\t"},
    {"NoBreakSpaceBeforeDigits", "\u00A05"},
    {"LineBreakAfterDigits", "5\n"},
    {"FullWidthDigits", "\uFF11\uFF12"},
    {"ArabicIndicDigits", "\u0661\u0662"},
    {"PlaceMarker", "%1"},
};

class StrToIntInvalid : public testing::TestWithParam<InvalidInteger> {};

// Catches text accepted that must be refused (trailing garbage, lone signs,
// overflow that wraps, foreign digits, tabs) and a message that alters the text.
TEST_P(StrToIntInvalid, RaisesConvertErrorQuotingTheText)
{
    const QString text = QString::fromUtf8(GetParam().text);
    try {
        const std::int32_t value = StrToInt(text);
        ADD_FAILURE() << "accepted as " << value;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u'\'' + text + QStringLiteral("' ist kein gültiger Integerwert"));
    }
}

INSTANTIATE_TEST_SUITE_P(RunTime, StrToIntInvalid, testing::ValuesIn(kInvalidIntegers),
    [](const testing::TestParamInfo<InvalidInteger>& info) { return std::string(info.param.name); });

// Catches a sign, grouping, padding or a wrong extreme in the decimal text, and
// text that StrToInt would not read back to the same value.
TEST(RunTime, IntToStrWritesPlainDecimal)
{
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {0, "0"},
        {-1, "-1"},
        {7, "7"},
        {1000000, "1000000"},
        {-1234567, "-1234567"},
    };
    for (const auto& c : cases) {
        const QString text = IntToStr(c.value);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(StrToInt(text), c.value) << c.text;
    }
}

// --- Clock and regional settings ------------------------------------------------

class RunTimeState : public testing::Test {
protected:
    void TearDown() override
    {
        ResetTestApplication();
        SetFormatLocale(savedLocale_);
    }

private:
    QLocale savedLocale_ = FormatLocale();
};

// Catches Now() ignoring the replacement clock or caching its first answer.
TEST_F(RunTimeState, NowAsksTheReplacementClockEachTime)
{
    const QDateTime start(QDate(2001, 2, 3), QTime(4, 5, 6));
    int calls = 0;
    SetClock([&] { return start.addSecs(calls++); });

    EXPECT_EQ(Now(), start);
    EXPECT_EQ(Now(), start.addSecs(1));

    const QDateTime other(QDate(1999, 12, 31), QTime(23, 59, 59));
    SetClock([&] { return other; });
    EXPECT_EQ(Now(), other);
}

// Catches an empty clock, or a test reset, leaving the replacement in place.
TEST_F(RunTimeState, RealClockComesBack)
{
    const QDateTime fixed(QDate(2001, 2, 3), QTime(4, 5, 6));
    const auto nearRealTime = [] {
        return std::abs(Now().secsTo(QDateTime::currentDateTime())) < 60;
    };

    SetClock([&] { return fixed; });
    SetClock({});
    EXPECT_TRUE(nearRealTime()) << Now().toString(Qt::ISODate).toStdString();

    SetClock([&] { return fixed; });
    ResetTestApplication();
    EXPECT_TRUE(nearRealTime()) << Now().toString(Qt::ISODate).toStdString();
}

// Catches the short date form taken from the wrong locale or the long form.
TEST_F(RunTimeState, DateToStrUsesTheShortFormOfTheFormatLocale)
{
    const struct {
        QLocale locale;
        QDate date;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), QDate(2026, 12, 15), "15.12.26"},
        {QLocale(QLocale::German, QLocale::Germany), QDate(2026, 1, 5), "05.01.26"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 15), "12/15/26"},
    };
    for (const auto& c : cases) {
        SetFormatLocale(c.locale);
        EXPECT_EQ(DateToStr(c.date), QString::fromLatin1(c.text)) << c.locale.name().toStdString();
    }
}

// Catches the zone name left in the long time form, the seconds dropped, a
// 24-hour clock where the region uses AM/PM and padded hours where it does not.
TEST_F(RunTimeState, TimeToStrUsesTheLongFormWithoutTheZone)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const struct {
        QLocale locale;
        QTime time;
        const char* text;
    } cases[] = {
        {german, QTime(3, 4, 5), "03:04:05"},
        {german, QTime(23, 59, 59), "23:59:59"},
        {german, QTime(0, 0, 0), "00:00:00"},
        {american, QTime(15, 4, 5), "3:04:05 PM"},
        {american, QTime(3, 4, 5), "3:04:05 AM"},
        {american, QTime(0, 0, 7), "12:00:07 AM"},
        {american, QTime(12, 0, 0), "12:00:00 PM"},
    };
    for (const auto& c : cases) {
        SetFormatLocale(c.locale);
        EXPECT_EQ(TimeToStr(c.time), QString::fromLatin1(c.text))
            << c.locale.name().toStdString() << ' ' << c.time.toString().toStdString();
    }
}

// What a German or English program writes as the date and time of the same
// moment under the user's regional settings. Catches the C locale's English
// dates beside German texts ("15 Dec 2026"), a program that writes the dates of
// the machine's language rather than its own, and a British or Austrian
// player's region ignored where the program speaks its language.
TEST_F(RunTimeState, TheDateAndTimeFollowTheLanguageTheProgramSpeaks)
{
    const QLocale german(QLocale::German);
    const QLocale english(QLocale::English);
    const struct {
        const char* system;
        QLocale language;
        const char* date;
        const char* time;
    } cases[] = {
        {"C", german, "15.12.26", "15:04:05"},
        {"de_DE", german, "15.12.26", "15:04:05"},
        {"de_AT", german, "15.12.26", "15:04:05"},
        {"en_US", german, "15.12.26", "15:04:05"},
        {"en_US", english, "12/15/26", "3:04:05 PM"},
        {"en_GB", english, "15/12/2026", "15:04:05"},
        {"de_DE", english, "12/15/26", "3:04:05 PM"},
    };
    for (const auto& c : cases) {
        SetFormatLocale(FormatLocaleFor(c.language, QLocale(QLatin1String(c.system))));
        const std::string context = std::string(c.system) + ", " + c.language.name().toStdString();
        EXPECT_EQ(DateToStr(QDate(2026, 12, 15)), QString::fromLatin1(c.date)) << context;
        EXPECT_EQ(TimeToStr(QTime(15, 4, 5)), QString::fromLatin1(c.time)) << context;
    }
}

// Catches the windows' language set without the dates and times following it.
TEST_F(RunTimeState, SettingTheApplicationsLanguageSetsItsDates)
{
    for (const QLocale::Language language : {QLocale::English, QLocale::German}) {
        Application->Language = QLocale(language);
        EXPECT_EQ(FormatLocale().language(), language) << QLocale::languageToString(language).toStdString();
    }
}

// Catches zone text, or the brackets, blanks and commas that framed it,
// surviving in any region Qt knows ("15:04:05," or "下午3:04:05 []"), and
// seconds lost there.
TEST_F(RunTimeState, TimeToStrDropsTheWholeZonePartInEveryRegion)
{
    const QDate date(2026, 12, 15);
    const QTime time(15, 4, 5);
    const QString zone = QDateTime(date, time).timeZoneAbbreviation();
    const auto isFraming = [](QChar c) { return c.isSpace() || c == u',' || QStringLiteral("()[]").contains(c); };
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        SetFormatLocale(locale);
        const QString text = TimeToStr(time);
        const std::string context = locale.name().toStdString() + ": \"" + text.toStdString() + '"';
        ASSERT_FALSE(text.isEmpty()) << context;
        if (!zone.isEmpty()) {
            EXPECT_FALSE(text.contains(zone)) << context;
        }
        EXPECT_FALSE(isFraming(text.front()) || isFraming(text.back())) << context;
        EXPECT_FALSE(text.contains(QStringLiteral("()")) || text.contains(QStringLiteral("[]"))) << context;
        EXPECT_FALSE(text.contains(QStringLiteral("  "))) << context;
        EXPECT_NE(text, TimeToStr(time.addSecs(1))) << "no seconds in " << context;
    }
}

}  // namespace
