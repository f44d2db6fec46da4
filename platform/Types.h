#pragma once

#include <QObject>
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

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;
