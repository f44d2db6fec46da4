// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The score files are Windows-1252 text, and Qt 6's own converters know that
// code page only where Qt is built with ICU: the program carries it itself, so
// that every build, the Windows one included, reads and writes them alike.

#include "platform/Windows1252.h"

#include <array>
#include <cstddef>

namespace {

// The characters of bytes 0x80 to 0x9F. The code page defines all but five of
// them; those five keep the value of their byte.
constexpr std::array<char16_t, 32> kBytes80To9F{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char16_t Decode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kBytes80To9F[byte - 0x80] : char16_t(byte);
}

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

char Encode(char16_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF the code page is Latin-1; in between only
    // the table says which characters it holds.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kBytes80To9F.size(); ++i) {
        if (kBytes80To9F[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

}  // namespace

std::u16string DecodeWindows1252(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(Decode(static_cast<unsigned char>(byte)));
    return text;
}

std::string EncodeWindows1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit range takes two units but is one "?".
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            bytes.push_back('?');
            ++i;
            continue;
        }
        bytes.push_back(Encode(text[i]));
    }
    return bytes;
}
