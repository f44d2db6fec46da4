// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Errors.h"
#include "tests/support/QtPrinters.h"

#include <QString>
#include <QStringList>

// What the test program's handlers reported instead of showing an error box:
// each entry is the box's text, caption first ("Ternio: message.").
QStringList& ReportedErrors();

// The exit code of the last halt, or -1 when none happened since the last reset.
int& LastHaltExitCode();

// What a halt throws where it would end the process: the halt unwinds to the
// boundary, which ends the handler silently, as it does every EAbort, and the
// test goes on.
class HaltSignal : public EAbort {
public:
    HaltSignal() : EAbort(QStringLiteral("Halt")) {}
};

// A fresh state for each case: no reported errors, no halt, no forms, no claim
// on a surname.
void ResetTestApplication();
