// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// Every move from one window to another, in one place: the windows' handlers
// call the step that leads on from them and change no window themselves. Each
// step shows, hides, enables, focuses or resizes the windows it names, in the
// order given, through their global instances, whatever else is showing.
// The program ends through Halt, never through a step here.

// Creates the six windows of start-up in their fixed order: sign-in (the main
// window), start, instructions, information, support, game.
void CreateWindowSet();

// Shrinks the game window to a requested 3 by 3 pixels where it stands.
void Shrink();
// Puts the game window back to its full size at the windows' common corner and shows it.
void Restore();

// From the sign-in, once a surname is signed in: the start window in its place.
void StartAfterSignIn();

// From the start window: into the game, to the instructions, or back to the
// sign-in ("Ende" and its close box, which leave the program running).
void PlayFromStart();
void InstructionsFromStart();
void SignInAgain();

// From the instructions, however they were reached: into the game.
void PlayFromInstructions();

// From the game window: the instructions in its place, the game window shrunk
// and hidden; the information in front of it, the game window disabled; and,
// once its score is saved, the evaluation in its place.
void InstructionsFromGame();
void InformationFromGame();
void EvaluationAfterGame();

// From the information window: back to the game, enabled and in front; or on
// to the support window, the game window still disabled.
void GameFromInformation();
void SupportFromInformation();

// From the support window: back to the information window.
void InformationFromSupport();
