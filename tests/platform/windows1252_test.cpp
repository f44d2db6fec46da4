// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Windows1252.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Catches a byte that does not come back as itself, or that takes other than
// one character: a file read and saved unchanged must keep every byte.
TEST(Windows1252, EveryByteComesBackAsItself)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(char(byte));
    const std::u16string text = DecodeWindows1252(all);
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(EncodeWindows1252(text), all);
}

// Catches Latin-1 or a wrong row in place of the code page's own characters
// from 0x80 to 0x9F, and the five undefined bytes read other than Windows reads them.
TEST(Windows1252, TheBytesFrom80To9FAreTheCodePagesOwn)
{
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (std::size_t i = 0; i < 32; ++i) {
        const char byte = char(0x80 + i);
        EXPECT_EQ(DecodeWindows1252(std::string(1, byte)), std::u16string(1, expected[i])) << "byte 0x" << std::hex << 0x80 + i;
        EXPECT_EQ(EncodeWindows1252(std::u16string(1, expected[i])), std::string(1, byte)) << "byte 0x" << std::hex << 0x80 + i;
    }
}

// Catches text mapped as Latin-1 or UTF-8, where the euro sign and the umlauts
// of a German name take other bytes.
TEST(Windows1252, EuroSignAndUmlauts)
{
    EXPECT_EQ(EncodeWindows1252(u"€"), "\x80");
    EXPECT_EQ(EncodeWindows1252(u"Müller-Lüdenscheidt ß Ä"), "M\xFCller-L\xFC" "denscheidt \xDF \xC4");
    EXPECT_EQ(DecodeWindows1252("\x80 \xE4\xF6\xFC\xDF \xA0\xFF"), u"€ äöüß \u00A0ÿ");
}

// Catches a character the code page lacks dropped, written as several bytes or
// as a wrong character, and a character beyond 16 bits written as two "?".
TEST(Windows1252, WhatTheCodePageLacksBecomesAQuestionMark)
{
    const struct {
        const char* name;
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {"C1 control the code page gives a character", u"\u0080\u0085\u009F", "???"},
        {"Latin Extended", u"A\u0100B", "A?B"},
        {"CJK", u"\u4E2D\u6587", "??"},
        {"outside 16 bits", u"x\U0001F600y", "x?y"},
        {"lone high surrogate", std::u16string(u"a") + char16_t(0xD83D) + u"b", "a?b"},
        {"lone low surrogate", std::u16string(u"a") + char16_t(0xDE00), "a?"},
        {"high surrogate at the end", std::u16string(u"a") + char16_t(0xD83D), "a?"},
        {"replacement character", u"\uFFFD", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeWindows1252(c.text), c.bytes) << c.name;
}

}  // namespace
