// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Timer.h"

#include "platform/Errors.h"
#include "platform/RunTime.h"

#include <QPointer>
#include <algorithm>

TTimer::TTimer(QObject* owner, const char* name) : QObject(owner)
{
    setObjectName(QString::fromLatin1(name));
    // Qt's default coarse timers may fire up to 5 % of their interval early or
    // late. A tick meant for a whole second that came early would find the old
    // second still on the clock and show it for nearly a second more, and a late
    // first flash would miss the blink's interval. Precise timers never fire
    // early; coarse ones would only save wake-ups by merging timers, and the
    // program has only one tick due at a time.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(false); });
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    Update();
}

void TTimer::SetInterval(int value)
{
    if (value == interval_)
        return;
    interval_ = value;
    Update();
}

void TTimer::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    Update();
}

void TTimer::SetOnDemand(bool value)
{
    if (value == onDemand_)
        return;
    onDemand_ = value;
    Update();
}

void TTimer::SetEverySecond(bool value)
{
    if (value == everySecond_)
        return;
    everySecond_ = value;
    Update();
}

void TTimer::Wake()
{
    if (!onDemand_ || !CanRun() || woken_)
        return;
    woken_ = true;
    // Asked from its own handler, the timer goes on at its pace after the tick.
    if (!ticking_ && (!timer_.isActive() || timer_.remainingTime() > Pace()))
        Run();
}

void TTimer::Tick()
{
    Tick(true);
}

void TTimer::Tick(bool now)
{
    if (onDemand_)
        woken_ = false;
    const QPointer<TTimer> alive(this);
    ticking_ = true;
    Fire(onTimer_, this);
    if (!alive)
        return;
    ticking_ = false;
    if (!onDemand_ || !CanRun())
        return;
    // A handler that asks for the next tick keeps the timer at its pace, counted
    // from the tick that came due, as a steady timer's is; one that does not
    // lets it rest.
    if (!woken_)
        Rest();
    else if (now || !timer_.isActive() || timer_.isSingleShot())
        Run();
}

int TTimer::Pace() const
{
    return std::max(interval_, kResolutionMs);
}

void TTimer::Update()
{
    woken_ = false;
    if (!CanRun())
        timer_.stop();
    else if (onDemand_)
        Rest();
    else
        Run();
}

void TTimer::Run()
{
    timer_.setSingleShot(false);
    timer_.start(Pace());
}

// Between Wakes an OnDemand timer sleeps, or waits for the next whole second.
void TTimer::Rest()
{
    timer_.stop();
    if (!everySecond_)
        return;
    // The clock's milliseconds are cut off, not rounded: the wait never ends
    // before the second does.
    timer_.setSingleShot(true);
    timer_.start(1000 - Now().time().msec());
}
