// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Opens the writing end of a FIFO whenever a reader holds the other end, and
// closes it again at once. A reader that waits in open() for a writer is let go
// and then reads the end of the stream, so a load that waits fails its test
// instead of hanging it.
class FifoReleaser {
public:
    explicit FifoReleaser(const QString& fifo) : fifo_(QFile::encodeName(fifo)), thread_([this] { Run(); }) {}
    ~FifoReleaser()
    {
        done_ = true;
        thread_.join();
    }
    FifoReleaser(const FifoReleaser&) = delete;
    FifoReleaser& operator=(const FifoReleaser&) = delete;

private:
    void Run()
    {
        while (!done_) {
            const int writer = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            std::this_thread::yield();
        }
    }

    QByteArray fifo_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};
