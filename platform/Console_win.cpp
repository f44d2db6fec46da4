// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// A program with windows has no console of its own on Windows. What it prints
// goes where its output was sent (a file, a pipe), else to the console it was
// started from, which CatchEndOfSession attaches it to, and where there is
// neither, into a message box.

#include "platform/Console.h"

#include <QCoreApplication>

#include <windows.h>

namespace {

const wchar_t* Wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

}  // namespace

void Print(const QString& text, FILE* stream)
{
    if (text.isEmpty())
        return;
    const bool error = stream == stderr;
    HANDLE handle = ::GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    HANDLE console = INVALID_HANDLE_VALUE;
    if ((handle == nullptr || handle == INVALID_HANDLE_VALUE) && ::GetConsoleWindow() != nullptr) {
        console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
        handle = console;
    }
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        ::MessageBoxW(nullptr, Wide(text), Wide(QCoreApplication::applicationName()),
                      MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(handle, &mode)) {
        ::WriteConsoleW(handle, Wide(text), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toLocal8Bit();
        ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
    if (console != INVALID_HANDLE_VALUE)
        ::CloseHandle(console);
}
