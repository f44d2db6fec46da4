// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Errors.h"

#include "platform/Console.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

namespace {

std::function<void(const QString&)>& Reporter()
{
    static std::function<void(const QString&)> reporter;
    return reporter;
}

void Report(const QString& message)
{
    if (Reporter())
        Reporter()(message);
    else
        Print(message + u'\n', stderr);
}

}  // namespace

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
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        Report(error.Message());
    } catch (const std::exception& error) {
        Report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        //: An error box's message for an error that carries no message of its
        //: own ("unknown error"). The box adds a full stop.
        Report(QCoreApplication::translate("ErrorBox", "Unbekannter Fehler"));
    }
}

void SetExceptionReporter(std::function<void(const QString& message)> reporter)
{
    Reporter() = std::move(reporter);
}
