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
//   folder "ternio" of the user's own folder for them (UserFolder), named by
//   the directory's device and inode and a hash of the surname. That folder
//   depends only on the user, never on a variable that two starts of one user
//   may see differently, so a game from the menu and one from any shell meet
//   in it. A hold that ends in the process (also at std::exit) removes its
//   file; a killed process leaves an unlocked one, which refuses no one.
// - Only a lock file of ours is believed. Whatever else stands at a lock
//   file's name (another user's file or folder, put there while the folder
//   was open to others, a link) is removed, or moved aside where it cannot be,
//   before the claim is taken; neither the folders nor the lock files are
//   reached through a link.
// - Where no lock can be had at all (no such folder that only we can write to,
//   a read-only file system, locks not supported), the claim is granted
//   without a hold: it protects a score, it is no condition for playing.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class ScoreClaim {
public:
    // Claims nothing.
    ScoreClaim() = default;

    // Claims the surname in the current working directory; nothing when another
    // process holds that claim.
    static std::optional<ScoreClaim> Take(const QString& surname);
    // The same, with the lock files in the folder "ternio" of `parent`, which
    // must be the user's own.
    static std::optional<ScoreClaim> Take(const QString& surname, const QByteArray& parent);

    // The user's own folder for the lock files' folder: the folder .cache in
    // the home that the user database names, made where it is missing, the
    // same for every start of the user's whatever the session; empty where the
    // user has no home.
    static QByteArray UserFolder();

    // Whether a lock stands behind the claim: false for a claim of nothing, and
    // for one granted where no lock could be had.
    bool Held() const { return lock_ != nullptr; }

private:
    struct Lock;
    explicit ScoreClaim(std::shared_ptr<Lock> lock) : lock_(std::move(lock)) {}

    std::shared_ptr<Lock> lock_;
};
