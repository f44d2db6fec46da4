// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Errors.h"

#include "platform/Application.h"

#include <QCoreApplication>

Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void Abort()
{
    //: The message of the silent error that ends an action whose failure the
    //: user has already been told of ("operation aborted"); no error box shows
    //: it.
    throw EAbort(QCoreApplication::translate("ErrorBox", "Vorgang abgebrochen"));
}

void HandleException() noexcept
{
    try {
        throw;
    } catch (const HaltSignal&) {
        // A halt under test: the handler ends here, as it would with the process.
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        Application->ShowException(error.Message());
    } catch (const std::exception& error) {
        Application->ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        //: An error box's message for an error that carries no message of its
        //: own ("unknown error"). The box adds a full stop.
        Application->ShowException(QCoreApplication::translate("ErrorBox", "Unbekannter Fehler"));
    }
}
