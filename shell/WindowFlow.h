// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// The window set and the two size states of the game window.

// Creates the six windows of start-up in their fixed order: sign-in (the main
// window), start, instructions, information, support, game.
void CreateWindowSet();

// Shrinks the game window to a requested 3 by 3 pixels where it stands.
void Shrink();
// Puts the game window back to its full size at the windows' common corner and shows it.
void Restore();
