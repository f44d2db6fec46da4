// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

// The errors that handlers raise. Each carries the message the error box shows,
// in the language the windows speak; wherever an error is raised, its message
// is translated under "ErrorBox", which tells a translator where it shows. A
// handler catches only one it can answer (asking the user whether to go on
// without a file that cannot be written, for one); every other reaches the
// boundary below, Guarded, which reports it unless it is the silent EAbort.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

class EConvertError : public Exception { using Exception::Exception; };
class EInvalidOperation : public Exception { using Exception::Exception; };
class EOutOfResources : public Exception { using Exception::Exception; };
class EStreamError : public Exception { using Exception::Exception; };
class EFOpenError : public EStreamError { using EStreamError::EStreamError; };
class EFCreateError : public EStreamError { using EStreamError::EStreamError; };
class EReadError : public EStreamError { using EStreamError::EStreamError; };
class EWriteError : public EStreamError { using EStreamError::EStreamError; };

// The silent error: it ends the handler like any other, but no box reports it,
// because whoever raised it has already told the user what happened, or has
// nothing to tell. An error derived from it is just as silent.
class EAbort : public Exception { using Exception::Exception; };
[[noreturn]] void Abort();

// The text the error box shows: the message, with a full stop appended when its
// last character sorts after the full stop.
QString ErrorBoxText(const QString& message);

// Reports the exception in flight the way an error escaping a handler is
// reported: its message goes to the reporter, the silent EAbort nowhere.
void HandleException() noexcept;

// Where HandleException sends the message of an error it reports. The
// application object sets its error box here as it is created; until a
// reporter is set, the message is printed to stderr (Print). An empty function
// goes back to that.
void SetExceptionReporter(std::function<void(const QString& message)> reporter);

// Every event handler runs inside this boundary: an error that escapes it is
// reported (HandleException), the rest of the handler is skipped, and the
// message loop goes on. An EAbort ends the handler just the same, unreported.
// No C++ exception may cross Qt's event loop, which would abort the process.
template <class Action>
void Guarded(Action&& action) noexcept
{
    try {
        action();
    } catch (...) {
        HandleException();
    }
}
