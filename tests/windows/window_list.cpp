// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// What the Windows end-to-end tests read of the screen under Wine, in place of
// the accessibility tree they read on Linux: every visible top-level window
// with a title, one a line, its fields separated by tabs: the title (UTF-8),
// the window's bounds (left, top, width, height), where its client area begins
// on the screen (left, top), whether it is enabled, and whether it is the
// active window (1 or 0). A first line "border" and a number gives the width
// of the resize border that Windows 10 and later draw invisible at a window's
// sides and bottom, and that Qt therefore leaves out where it places a
// window's frame; Wine draws it.
//
//   window_list.exe

#include <cstdio>

#include <windows.h>

namespace {

BOOL CALLBACK PrintWindow(HWND window, LPARAM)
{
    wchar_t title[512];
    if (!::IsWindowVisible(window) || ::GetWindowTextW(window, title, 512) == 0)
        return TRUE;
    char utf8[2048];
    ::WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
    RECT bounds {};
    ::GetWindowRect(window, &bounds);
    POINT client {0, 0};
    ::ClientToScreen(window, &client);
    std::printf("%s\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%d\t%d\n", utf8, bounds.left, bounds.top, bounds.right - bounds.left,
                bounds.bottom - bounds.top, client.x, client.y, ::IsWindowEnabled(window) ? 1 : 0,
                ::GetForegroundWindow() == window ? 1 : 0);
    return TRUE;
}

}  // namespace

int main()
{
    std::printf("border\t%d\n", ::GetSystemMetrics(SM_CXSIZEFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER));
    ::EnumWindows(PrintWindow, 0);
    return 0;
}
