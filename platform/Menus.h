// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Property.h"
#include "platform/Types.h"

#include <QAction>
#include <QKeySequence>

class QMenu;
class QMenuBar;
class TForm;

// Shortcuts as forms state them: a virtual key code plus the modifier flags
// scShift, scCtrl and scAlt (Ctrl+N is scCtrl + 'N' = 16462).
using TShortCut = int;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
// Letters, digits and F1 to F12; anything else has no key sequence.
QKeySequence ToKeySequence(TShortCut shortCut);
// The shortcut a text names in Qt's portable form ("Ctrl+Q"), so that a
// translation can give a menu item the shortcut its language's desktops use;
// 0 for a text that names no letter, digit or F1 to F12.
TShortCut TextToShortCut(const QString& text);

// A menu item. An item with items of its own opens a menu; the caption "-" makes
// a separator line; "&" marks the Alt key letter. The menu shows a shortcut in
// the user interface's language ("Strg+N").
class TMenuItem : public QAction {
    // Found by its type among a form's children, which Qt 6.8 allows only to
    // classes with a meta-object of their own.
    Q_OBJECT

    QString GetCaption() const { return isSeparator() ? QStringLiteral("-") : text(); }
    void SetCaption(QString value);
    TShortCut GetShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut value);

public:
    TMenuItem(QObject* parent, const char* name, const QString& caption);

    // Appends an item to this item's menu.
    TMenuItem* Add(const char* name, const QString& caption, TShortCut shortCut = 0);
    // Gives the item a menu of its own, even while it has no items yet.
    void OpenMenu();

    Property<TMenuItem, QString, &TMenuItem::GetCaption, &TMenuItem::SetCaption> Caption{this};
    Property<TMenuItem, TShortCut, &TMenuItem::GetShortCut, &TMenuItem::SetShortCut> ShortCut{this};
    // Kept with the menu; nothing shows menu hints.
    QString Hint;
    TNotifyEvent OnClick;

private:
    TShortCut shortCut_ = 0;
    QMenu* menu_ = nullptr;
};

// The form's menu bar, owned by the form; its items are the top-level menus.
class TMainMenu : public QObject {
public:
    TMainMenu(TForm* form, const char* name);

    TMenuItem* Add(const char* name, const QString& caption);

private:
    QMenuBar* bar_;
};
