// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

class QObject;
class QWidget;

// The layer's own addition; the component library had nothing like it. Has a
// screen reader say `text` wherever the focus is: a screen reader reads out the
// changes of the control that has the focus, and a move on the board or a
// message in a label happens elsewhere. Nothing shows on the screen and the
// focus stays where it is.
//
// The texts announced on the window of `control` while one event is handled are
// said together, in the order given and each once, after the handler returns:
// a screen reader breaks off what it is saying for each new announcement, so of
// two in a row only the last would be heard. An empty text says nothing.
void AnnounceToScreenReader(QWidget* control, const QString& text);

// A window's own text as it opens, for a blind player to hear what no control
// that takes the focus says: said as AnnounceToScreenReader says it, but only
// once a screen reader has had time to present the window, its title and its
// focused control, and not at all if the window is gone by then.
void AnnounceOpeningWindow(QWidget* window, const QString& text);

// How long a window's text at its opening waits for a screen reader to have
// presented the window, and how long an announcement stays among the window's
// nodes, before Qt 6.8 brought announcements of its own (see
// Announcements.cpp). Tests shorten them.
struct AnnouncementDelays {
    std::chrono::milliseconds presented{1500};
    std::chrono::milliseconds shown{10000};
};
AnnouncementDelays& AnnouncementTiming();

// What a window shows in several labels as a screen reader should say it at
// once: each part a sentence of its own, its runs of blanks made one (the
// captions line up with blanks), ended with a full stop unless it ends in a
// punctuation mark. A sentence that the window breaks over several labels is
// one part.
QString SpokenTogether(const QStringList& parts);

// The hidden region through which a window's announcements reach a screen
// reader before Qt 6.8, once the window has announced anything; nullptr
// before then, and always from Qt 6.8 on. A screen reader finds it among the
// window's children, so the window's accessible interface lists it there
// (Accessibility.cpp).
QObject* AnnouncementRegionOf(const QWidget* window);
