// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <cstdint>

// Colours as the forms state them: 0x00BBGGRR, or a system colour (high bit set,
// low byte the system colour index) that follows the desktop's palette.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;

QColor ToQColor(TColor color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font as a form names it: a face name, Font.Height (negative: the character
// height in pixels at 96 pixels per inch), a colour and a style.
struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = -11;
    TColor Color = clWindowText;
    TFontStyles Style = 0;

    bool operator==(const TFont&) const = default;
};

// The named face where the system has it, else the closest face it has
// (FontFamiliesFor); "Arial Black" is of the Black weight.
QFont ToQFont(const TFont& font);

// Applies the font and its colour to a widget's palette roles for text.
class QWidget;
void ApplyFont(QWidget& widget, const TFont& font);
