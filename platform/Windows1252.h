// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// The Western Windows code page, without Qt: the text files the layer reads and
// writes are single bytes in it. Every byte stands for exactly one character, so decoding cannot
// fail, and encoding then decoding gives back every byte.

#include <string>
#include <string_view>

// Each byte becomes one UTF-16 unit. 0x80 to 0x9F hold the code page's own
// characters (0x80 is the euro sign); the five bytes it leaves undefined, 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D, become the control characters of the same number,
// as Windows reads them. Every other byte is the Latin-1 character of its value.
std::u16string DecodeWindows1252(std::string_view bytes);

// The reverse of DecodeWindows1252. A character the code page cannot hold, a
// surrogate pair counting as one character, becomes "?".
std::string EncodeWindows1252(std::u16string_view text);
