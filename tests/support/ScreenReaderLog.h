// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <utility>

class QAccessibleEvent;

// What a screen reader is told, read without one: while it lives, the log takes
// Qt's accessibility events in place of the platform's bridge and keeps the
// announcements a screen reader reads out wherever the focus is: Qt's own
// announcement events, and a notification that begins to show, by the text of
// its labels.
class ScreenReaderLog {
public:
    ScreenReaderLog();
    ~ScreenReaderLog();
    ScreenReaderLog(const ScreenReaderLog&) = delete;
    ScreenReaderLog& operator=(const ScreenReaderLog&) = delete;

    // The announcements so far, without waiting for any.
    const QStringList& SaidSoFar() const { return said_; }
    // The announcements since the last Take, once the events posted meanwhile
    // are handled, as they are when the handler that made them has returned.
    QStringList Take();
    // The same once anything is said, waiting for it up to five seconds: what a
    // window says as it opens comes once a screen reader could present the window.
    QStringList TakeOnceSaid();
    // The names, as they then read, of the objects whose name changed since the
    // last call: what a screen reader's flat review would read anew.
    QStringList TakeNameChanges() { return std::exchange(renamed_, {}); }
    // The kinds of event told of `object` since the last call, in their order.
    QList<QAccessible::Event> TakeEventsOf(const QObject* object);

private:
    static void Record(QAccessibleEvent* event);

    static inline ScreenReaderLog* current_ = nullptr;
    void (*previous_)(QAccessibleEvent*);
    QStringList said_;
    QStringList renamed_;
    QList<std::pair<const QObject*, QAccessible::Event>> events_;
};
