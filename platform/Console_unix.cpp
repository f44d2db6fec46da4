// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Console.h"

void Print(const QString& text, FILE* stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
