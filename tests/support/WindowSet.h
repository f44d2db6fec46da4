// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// What a player sees of the window set, for the tests that follow the windows
// from one command to the next.

#include "platform/Forms.h"

#include <QRect>
#include <QSize>
#include <QStringList>
#include <set>
#include <vector>

// Each window's outer bounds as its form gives them, the one place the tests
// take them from. The game window's are kFullBounds after every restore; it
// first shows shrunk, at kGameWindowAtStartUp.
inline const QRect kSignInBounds(200, 108, 454, 205);
inline const QRect kStartBounds(200, 108, 474, 234);
inline const QRect kInstructionsBounds(200, 108, 544, 375);
inline const QRect kInformationBounds(317, 169, 215, 249);
inline const QRect kSupportBounds(285, 246, 235, 134);
inline const QRect kEvaluationBounds(200, 108, 335, 271);
inline const QRect kFullBounds(200, 108, 544, 375);
inline const QPoint kGameWindowAtStartUp(219, 122);
// What a form asked to shrink to 3 by 3 gets: the smallest size the window
// system lets a window with a caption have, which Windows holds larger.
QSize ShrunkSize();

QRect BoundsOf(TForm* form);
// "full" and "shrunk" are the game window's two size states; other bounds are written out.
QString SizeOf(TForm* form);
// The forms the application owns and, after each, the forms it owns.
std::vector<TForm*> AllForms();
class TForm6;
// The newest evaluation window the game window owns, if any.
TForm6* NewestEvaluationWindow();
// The windows showing, evaluation windows included, by name and sorted; an
// evaluation window shown twice is named twice.
QStringList VisibleWindows();

// Writes down, in the order they happen, the window changes a player can see in
// any window, one created meanwhile included: shown, hidden, enabled, disabled,
// the game window turning full or shrunk, and, where a file is named, that
// score file appearing between two of them.
class WindowChanges : public QObject {
public:
    explicit WindowChanges(QString scoreFile = {});
    ~WindowChanges() override;

    QStringList steps;
    // Evaluation windows that came into being while recording.
    std::size_t EvaluationWindowsCreated() const { return evaluationWindows_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString scoreFile_;
    bool scoreFileThere_ = false;
    QString gameWindowSize_;
    std::set<QObject*> before_;
    std::set<QObject*> evaluationWindows_;
};
