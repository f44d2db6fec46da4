// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Swaps a name with a symbolic link and back at exact moments of a save. The
// saves run on a thread of their own, under a seccomp filter that holds each of
// that thread's system calls until the swapper, on the calling thread, has
// seen it. So the link can take the name's place right before any system call
// of a save and leave again before any later one: every timing of a race that
// swaps the name while a save runs, each tried once, with no dependence on how
// the machine schedules the two threads.
class LinkSwapper {
public:
    LinkSwapper(const QString& name, const QString& link) : name_(QFile::encodeName(name)), link_(QFile::encodeName(link)) {}

    // Runs saves on the saving thread and serves it until saves returns. Gives
    // the reason when this system cannot hold a thread's system calls.
    std::optional<std::string> Run(const std::function<void()>& saves)
    {
        std::thread saving([&] {
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
                listener_ = -errno;
                return;
            }
            sock_filter holdEverything{BPF_RET | BPF_K, 0, 0, SECCOMP_RET_USER_NOTIF};
            sock_fprog filter{1, &holdEverything};
            const long listener = ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter);
            listener_ = listener < 0 ? -errno : int(listener);
            if (listener >= 0)
                saves();
        });
        while (listener_ == kNoListenerYet)
            std::this_thread::yield();
        if (listener_ < 0) {
            saving.join();
            return std::string("no seccomp listener: ") + std::strerror(-listener_);
        }
        Serve(listener_);
        // Should serving have stopped early, the saving thread's system calls
        // now fail instead of waiting for ever.
        ::close(listener_);
        saving.join();
        return std::nullopt;
    }

    // On the saving thread: runs save with the link in the name's place from
    // right before its system call number `in` (counted from 0) to right before
    // number `out`, or to the thread's first system call after the save.
    // Returns the number of system calls the save made.
    template <class Save>
    int During(int in, int out, Save&& save)
    {
        in_ = in;
        out_ = out;
        calls_ = 0;
        saving_ = true;
        save();
        saving_ = false;
        return calls_;
    }

    int SwapFailures() const { return swapFailures_; }

private:
    static constexpr int kNoListenerYet = std::numeric_limits<int>::min();

    void Serve(int listener)
    {
        seccomp_notif_sizes sizes{};
        if (::syscall(SYS_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes) != 0)
            return;
        // The kernel may know a longer record than these headers.
        std::vector<char> request(std::max<std::size_t>(sizes.seccomp_notif, sizeof(seccomp_notif)));
        std::vector<char> response(std::max<std::size_t>(sizes.seccomp_notif_resp, sizeof(seccomp_notif_resp)));
        for (;;) {
            pollfd ready{listener, POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                return;
            if (ready.revents & POLLHUP)
                return;  // the saving thread has ended
            std::fill(request.begin(), request.end(), 0);
            auto* call = reinterpret_cast<seccomp_notif*>(request.data());
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, call) != 0) {
                if (errno == EINTR || errno == ENOENT)
                    continue;
                return;
            }
            Step();
            std::fill(response.begin(), response.end(), 0);
            auto* reply = reinterpret_cast<seccomp_notif_resp*>(response.data());
            reply->id = call->id;
            reply->flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, reply) != 0 && errno != ENOENT)
                return;
        }
    }

    // Called while the saving thread waits at the start of a system call.
    void Step()
    {
        if (!saving_) {
            if (linkIn_)
                Swap();
            return;
        }
        if (calls_ == in_ || (calls_ == out_ && linkIn_))
            Swap();
        ++calls_;
    }

    void Swap()
    {
        if (::renameat2(AT_FDCWD, name_.constData(), AT_FDCWD, link_.constData(), RENAME_EXCHANGE) != 0)
            ++swapFailures_;
        linkIn_ = !linkIn_;
    }

    QByteArray name_;
    QByteArray link_;
    std::atomic<int> listener_{kNoListenerYet};
    std::atomic<bool> saving_{false};
    std::atomic<int> in_{-1};
    std::atomic<int> out_{-1};
    std::atomic<int> calls_{0};
    std::atomic<bool> linkIn_{false};
    std::atomic<int> swapFailures_{0};
};
