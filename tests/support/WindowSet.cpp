// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "tests/support/WindowSet.h"

#include "game/ternio.h"
#include "platform/Application.h"
#include "scores/Auswert.h"
#include "shell/WindowFlow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

// Turns the state of the application's forms into short texts that tests can compare, and records
// how that state changes. While a WindowChanges lives, it filters the application's events and
// appends to its steps in the order they arrive. Sizes are named by comparison with the full
// bounds and with a shrunk size measured once.
QRect BoundsOf(TForm* form)
{
    return QRect(form->Left, form->Top, form->Width, form->Height);
}

// The first call creates the window set and destroys every form, so it must come before a test
// holds windows of its own; later calls return the stored size.
QSize ShrunkSize()
{
    // The game window as start-up leaves it, once the window system has had
    // its say.
    static const QSize size = [] {
        CreateWindowSet();
        QCoreApplication::processEvents();
        const QSize shrunk(Form1->Width, Form1->Height);
        Application->DestroyForms();
        return shrunk;
    }();
    return size;
}

QString SizeOf(TForm* form)
{
    const QRect bounds = BoundsOf(form);
    if (bounds == kFullBounds)
        return QStringLiteral("full");
    // Asked for, or granted.
    if (bounds.size() == QSize(3, 3) || bounds.size() == ShrunkSize())
        return QStringLiteral("shrunk");
    return QStringLiteral("%1x%2 at %3,%4").arg(bounds.width()).arg(bounds.height()).arg(bounds.x()).arg(bounds.y());
}

std::vector<TForm*> AllForms()
{
    std::vector<TForm*> forms;
    for (TForm* form : Application->Forms()) {
        forms.push_back(form);
        for (TForm* owned : form->OwnedForms())
            forms.push_back(owned);
    }
    return forms;
}

// Form1 must exist. Gives null when it owns nothing or when its last owned form is of another
// type.
TForm6* NewestEvaluationWindow()
{
    const std::vector<TForm*> owned = Form1->OwnedForms();
    return owned.empty() ? nullptr : dynamic_cast<TForm6*>(owned.back());
}

QStringList VisibleWindows()
{
    QStringList visible;
    for (TForm* form : AllForms())
        if (form->isVisible())
            visible << form->objectName();
    // Sorted, so the order of creation doesn't matter to a comparison.
    visible.sort();
    return visible;
}

WindowChanges::WindowChanges(QString scoreFile) : scoreFile_(std::move(scoreFile))
{
    if (Form1)
        gameWindowSize_ = SizeOf(Form1);
    for (TForm* form : AllForms())
        before_.insert(form);
    scoreFileThere_ = !scoreFile_.isEmpty() && QFileInfo::exists(scoreFile_);
    qApp->installEventFilter(this);
}

WindowChanges::~WindowChanges()
{
    qApp->removeEventFilter(this);
}

bool WindowChanges::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* form = dynamic_cast<TForm*>(static_cast<QWidget*>(watched));
    if (!form)
        return false;
    // Looked at only when a form receives an event, so this step comes before that event's own and
    // is recorded once.
    if (!scoreFileThere_ && !scoreFile_.isEmpty() && QFileInfo::exists(scoreFile_)) {
        scoreFileThere_ = true;
        steps << QStringLiteral("score file written");
    }
    const QString name = form->objectName();
    if (name == u"Form6" && !before_.count(form))
        evaluationWindows_.insert(form);
    if (form == Form1) {
        // A hidden window hears of its new bounds only when it is shown again.
        const QString size = SizeOf(Form1);
        // Other sizes are remembered but give no step: full, 500x400, full records "Form1 full"
        // again on the return.
        if (size != gameWindowSize_ && (size == u"full" || size == u"shrunk"))
            steps << "Form1 " + size;
        gameWindowSize_ = size;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        // Spontaneous events come from the window system, not from the program.
        if (!event->spontaneous())
            steps << name + (event->type() == QEvent::Show ? " shown" : " hidden");
        break;
    case QEvent::EnabledChange: steps << name + (form->isEnabled() ? " enabled" : " disabled"); break;
    default: break;
    }
    return false;
}
