// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Graphics.h"

#include "platform/WindowSystem.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

// Turns the forms' colours and font descriptions into Qt's. ApplyFont takes the face from ToQFont
// and the text colour from ToQColor and writes both to the widget. System colours are read from
// the application palette at the time of the call, so a colour already applied stays as it was
// resolved.
QColor ToQColor(TColor color)
{
    if (color & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::WindowText);
        case 0x0F: return palette.color(QPalette::Button);
        default: return palette.color(QPalette::Window);
        }
    }
    // Red sits in the low byte: clRed, 0x0000FF, gives (255, 0, 0).
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font)
{
    QFont result;
    result.setFamilies(FontFamiliesFor(font.Name));
    result.setWeight(font.Name == u"Arial Black" ? QFont::Black : font.Style & fsBold ? QFont::Bold : QFont::Normal);
    // Forms state character heights (negative); a positive cell height is close
    // enough to the character height to be taken the same way.
    result.setPixelSize(std::abs(font.Height));
    result.setItalic(font.Style & fsItalic);
    result.setUnderline(font.Style & fsUnderline);
    result.setStrikeOut(font.Style & fsStrikeOut);
    return result;
}

void ApplyFont(QWidget& widget, const TFont& font)
{
    widget.setFont(ToQFont(font));
    QPalette palette = widget.palette();
    const QColor color = ToQColor(font.Color);
    // The Disabled group is left alone, so that a disabled widget's text keeps its own colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, color);
    widget.setPalette(palette);
}
