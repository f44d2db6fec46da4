// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// A game's claim on a surname in its working directory. Two games started in
// one folder under one surname would load the same score file, and the one that
// leaves last would write its panels over the wins counted in the other; the
// claim lets only one of them sign in under that name.
//
// What a claim promises:
// - While a process holds a claim on a surname in a directory, no other process
//   gets one on the same surname there. The directory is the one the file
//   system knows (device and inode), whichever path led to it; another surname
//   or another directory is not affected.
// - Within one process, claims on the same surname in the same directory share
//   one hold, so claiming a name this process holds is always granted.
// - The hold ends with its last claim, and with the process however it ends, a
//   crash or kill -9 included: it is an advisory lock (flock), which the kernel
//   drops with the process, so no stale claim ever refuses a later start.
// - Nothing is put into the working directory. The lock files live in the
//   folder "ternio" of the first of the user's places for them (UserPlaces)
//   that can be trusted, named by the directory's device and inode and a hash
//   of the surname. The places depend only on the user, never on a variable
//   that two starts of one user may see differently, so a game from the menu
//   and one from any shell meet in one of them. A hold that ends in the
//   process (also at std::exit) removes its file; a killed process leaves an
//   unlocked one, which refuses no one.
// - A place is trusted where no one but the user can put anything into it: a
//   folder of the user's that others may not write to, or that only the
//   user's private group (the group named by the user alone) may; also one
//   reached through a link of the user's own.
// - Only a lock folder and lock files of ours are believed. Whatever else
//   stands at their names (a file, a link, another user's folder, put there
//   while the place was open to others) is removed, or moved aside where it
//   cannot be, before the claim is taken; the lock folder and the lock files
//   are never reached through a link.
// - Where no lock can be had at all (no place to be trusted, a read-only file
//   system, locks not supported), the claim is granted without a hold: it
//   protects a score, it is no condition for playing; Held() tells so.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class ScoreClaim {
public:
    // Claims nothing.
    ScoreClaim() = default;

    // Claims the surname in the current working directory, with the lock files
    // in the user's places; nothing when another process holds that claim.
    static std::optional<ScoreClaim> Take(const QString& surname);
    // The same, with the lock files in the folder "ternio" of the first of
    // these places that can be trusted.
    static std::optional<ScoreClaim> Take(const QString& surname, const std::vector<QByteArray>& places);

    // The user's places for the lock folder, the first that can be trusted
    // taken: the folder .cache in the home that the user database names (made
    // where the home lacks it), then the user's runtime folder
    // /run/user/<uid>, for a user without a home. A test's own places instead,
    // where it set them.
    static std::vector<QByteArray> UserPlaces();
    // For tests, which must not claim in the home of whoever runs them: the
    // places this process claims in; none restores the user's own.
    static void SetUserPlaces(std::vector<QByteArray> places);

    // Whether a lock stands behind the claim: false for a claim of nothing, and
    // for one granted where no lock could be had.
    bool Held() const { return lock_ != nullptr; }

private:
    // The user's places as the system names them (ScoreClaim_unix.cpp,
    // ScoreClaim_win.cpp), made where they should be and are not if `make`.
    static std::vector<QByteArray> SystemPlaces(bool make);

    struct Lock;
    explicit ScoreClaim(std::shared_ptr<Lock> lock) : lock_(std::move(lock)) {}

    std::shared_ptr<Lock> lock_;
};
