// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// Another game that claims surnames, in a process of its own (claim_probe).

#include "scores/ScoreClaim.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

// The probe's path, made absolute while the working directory is still the
// one the test started in: tests change it, and on Windows a path without a
// drive would then lead to another drive.
inline const QString kClaimProbe = QFileInfo(QStringLiteral(CLAIM_PROBE)).absoluteFilePath();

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

    // Starts the probe in the directory and waits for its answers: "granted",
    // "unguarded" or "refused" for each surname, claimed in turn. Its lock
    // files go to the places given, or where this process's go.
    QStringList Start(const QString& directory, const QStringList& surnames,
                      const std::vector<QByteArray>& places = ScoreClaim::UserPlaces())
    {
        process_.setWorkingDirectory(directory);
        QStringList arguments;
        for (const QByteArray& place : places)
            arguments << QStringLiteral("--in") << QFile::decodeName(place);
        arguments << surnames;
        Launch(arguments);
        QStringList answers;
        while (answers.size() < surnames.size()) {
            if (!process_.canReadLine() && !process_.waitForReadyRead(30000))
                break;
            while (process_.canReadLine())
                answers << QString::fromUtf8(process_.readLine()).trimmed();
        }
        return answers;
    }
    // The user's places for the lock files, as the probe finds them in its
    // environment.
    std::vector<QByteArray> Where()
    {
        Launch({QStringLiteral("--where")});
        process_.waitForFinished(30000);
        std::vector<QByteArray> places;
        for (const QByteArray& line : process_.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                places.push_back(line.trimmed());
        return places;
    }
    // Starts it as another user, with that user's id as its group (needs root).
    void SetUser(unsigned user) { user_ = QString::number(user); }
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
    void Launch(const QStringList& arguments)
    {
        if (user_.isEmpty()) {
            process_.start(kClaimProbe, arguments);
            return;
        }
        process_.start(QStringLiteral("setpriv"), QStringList{"--reuid=" + user_, "--regid=" + user_,
                                                              QStringLiteral("--clear-groups"),
                                                              kClaimProbe} + arguments);
    }

    QProcess process_;
    QString user_;
};
