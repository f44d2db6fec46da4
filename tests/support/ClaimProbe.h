// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// Another game that claims surnames, in a process of its own (claim_probe).

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <sys/types.h>

class ClaimProbe {
public:
    ClaimProbe() = default;
    ~ClaimProbe()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(30000);
    }
    ClaimProbe(const ClaimProbe&) = delete;
    ClaimProbe& operator=(const ClaimProbe&) = delete;

    // Starts the probe in the directory and waits for its answers: "granted" or
    // "refused" for each surname, claimed in turn. Its lock files go to the
    // folder "ternio" of `folder`, or where a game's go without one.
    QStringList Start(const QString& directory, const QStringList& surnames, const QString& folder = {})
    {
        process_.setWorkingDirectory(directory);
        const QStringList arguments = folder.isEmpty() ? surnames : QStringList{QStringLiteral("--in"), folder} + surnames;
        if (user_.isEmpty()) {
            process_.start(QStringLiteral(CLAIM_PROBE), arguments);
        } else {
            process_.start(QStringLiteral("setpriv"), QStringList{"--reuid=" + user_, "--regid=" + user_,
                                                                  QStringLiteral("--clear-groups"),
                                                                  QStringLiteral(CLAIM_PROBE)} + arguments);
        }
        QStringList answers;
        while (answers.size() < surnames.size()) {
            if (!process_.canReadLine() && !process_.waitForReadyRead(30000))
                break;
            while (process_.canReadLine())
                answers << QString::fromUtf8(process_.readLine()).trimmed();
        }
        return answers;
    }
    // Starts it as another user, with that user's id as its group (needs root).
    void SetUser(uid_t user) { user_ = QString::number(user); }
    // The environment it starts in.
    void SetEnvironment(const QProcessEnvironment& environment) { process_.setProcessEnvironment(environment); }

    // Ends it as a crash or kill -9 would: nothing of its own runs.
    void Kill()
    {
        process_.kill();
        ASSERT_TRUE(process_.waitForFinished(30000));
    }
    // Lets it end by itself, running what an ordinary end runs.
    void Exit()
    {
        process_.closeWriteChannel();
        ASSERT_TRUE(process_.waitForFinished(30000));
        ASSERT_EQ(process_.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(process_.exitCode(), 0);
    }

private:
    QProcess process_;
    QString user_;
};
