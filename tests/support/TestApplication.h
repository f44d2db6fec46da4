// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/QtPrinters.h"

#include <QString>
#include <QStringList>

// What the test program's handlers reported instead of showing an error box:
// each entry is the box's text, caption first ("Ternio: message.").
QStringList& ReportedErrors();

// The exit code of the last halt, or -1 when none happened since the last reset.
int& LastHaltExitCode();

// A fresh state for each case: no reported errors, no halt, no forms, no claim
// on a surname, nothing won.
void ResetTestApplication();
