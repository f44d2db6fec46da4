// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Menus.h"

#include "platform/Errors.h"
#include "platform/Forms.h"

#include <QMenu>
#include <QMenuBar>

// Builds a form's menus on Qt actions and translates between the forms' numeric shortcuts and Qt's
// key sequences. A menu bar's Add makes the top-level items, and each item's own Add fills the
// menu beneath it. Captions and shortcuts pass through the setters, which keep the Qt action in
// step, and a triggered action ends in OnClick.
QKeySequence ToKeySequence(TShortCut shortCut)
{
    const int key = shortCut & 0xFF;
    int qtKey = 0;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        qtKey = key;  // Qt's key codes for letters and digits are their ASCII codes
    else if (key >= 0x70 && key <= 0x7B)
        qtKey = Qt::Key_F1 + (key - 0x70);
    else
        return {};
    int modifiers = 0;
    if (shortCut & scShift)
        modifiers |= Qt::SHIFT;
    if (shortCut & scCtrl)
        modifiers |= Qt::CTRL;
    if (shortCut & scAlt)
        modifiers |= Qt::ALT;
    return QKeySequence(modifiers | qtKey);
}

TShortCut TextToShortCut(const QString& text)
{
    // Empty text has no chord and "Ctrl+K, Ctrl+C" has two, so both give 0; "Ctrl+F5" gives 0x4000
    // + 0x74 = 16500.
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1)
        return 0;
    const int key = sequence[0].key();
    TShortCut shortCut = 0;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        shortCut = key;
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        shortCut = 0x70 + (key - Qt::Key_F1);
    else
        return 0;
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    if (modifiers & Qt::ShiftModifier)
        shortCut |= scShift;
    if (modifiers & Qt::ControlModifier)
        shortCut |= scCtrl;
    if (modifiers & Qt::AltModifier)
        shortCut |= scAlt;
    return shortCut;
}

TMenuItem::TMenuItem(QObject* parent, const char* name, const QString& caption) : QAction(parent)
{
    setObjectName(QString::fromLatin1(name));
    SetCaption(caption);
    connect(this, &QAction::triggered, this, [this] { Fire(OnClick, this); });
}

TMenuItem* TMenuItem::Add(const char* name, const QString& caption, TShortCut shortCut)
{
    // Must come first: menu_ is null until then, and it becomes the new item's parent, which
    // deletes the item with it.
    OpenMenu();
    auto* item = new TMenuItem(menu_, name, caption);
    item->ShortCut = shortCut;
    menu_->addAction(item);
    return item;
}

void TMenuItem::OpenMenu()
{
    // Add calls this for each item; a second menu would replace the one already filled.
    if (menu_)
        return;
    menu_ = new QMenu(qobject_cast<QWidget*>(parent()));
    setMenu(menu_);
}

void TMenuItem::SetCaption(QString value)
{
    // A separator has no text of its own; Qt would draw "-" beside the line.
    setSeparator(value == u"-");
    // Reads the separator flag, so it has to follow setSeparator.
    setText(isSeparator() ? QString() : value);
}

void TMenuItem::SetShortCut(TShortCut value)
{
    // Kept as given, so the getter returns even a value without a key sequence; 0 clears the
    // action's shortcut.
    shortCut_ = value;
    setShortcut(ToKeySequence(value));
}

TMainMenu::TMainMenu(TForm* form, const char* name) : QObject(form), bar_(new QMenuBar(form))
{
    setObjectName(QString::fromLatin1(name));
    bar_->setObjectName(QString::fromLatin1(name));
    form->SetMenuBar(bar_);
}

TMenuItem* TMainMenu::Add(const char* name, const QString& caption)
{
    auto* item = new TMenuItem(bar_, name, caption);
    item->OpenMenu();
    bar_->addAction(item);
    return item;
}
