// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// Tells assistive technology what the layer's widgets are, where Qt would guess
// from the widget it builds on: a form is a window, not an anonymous pane; a
// radio button that manages its group itself is still a radio button, not the
// check box Qt takes a button outside an exclusive group for; a status bar is a
// status bar. Installed once by the application object.
void InstallAccessibility();
