// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Errors.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>

// Events are plain callables; the sender is passed along as the component library does.
using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a form's handler method to an event: `Edit1->OnClick = Handler(this, &TForm1::Edit1Click);`
template <class Form>
TNotifyEvent Handler(Form* form, void (Form::*method)(TObject*))
{
    return [form, method](TObject* sender) { (form->*method)(sender); };
}

// Runs the handler, if one is bound, inside the error boundary, as the message
// loop runs every event handler.
inline void Fire(const TNotifyEvent& handler, TObject* sender)
{
    Guarded([&] {
        if (handler)
            handler(sender);
    });
}

// A click is the left button released over the widget it was pressed on.
inline bool IsClick(const QMouseEvent& release, const QWidget& widget)
{
    return release.button() == Qt::LeftButton && widget.rect().contains(release.position().toPoint());
}

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;
