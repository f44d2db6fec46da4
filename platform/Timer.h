// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Property.h"
#include "platform/Types.h"

#include <QTimer>

// A timer whose OnTimer runs on the user-interface thread, between two events.
// It runs while it is enabled, has an interval above 0 and has a handler.
class TTimer : public QObject {
    int GetInterval() const { return interval_; }
    void SetInterval(int value);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value);
    TNotifyEvent GetOnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);
    // What OnDemandTimer below adds to the component library's timer.
    friend class OnDemandTimer;
    bool GetOnDemand() const { return onDemand_; }
    void SetOnDemand(bool value);
    bool GetEverySecond() const { return everySecond_; }
    void SetEverySecond(bool value);
    void Wake();
    bool CanRun() const { return enabled_ && interval_ > 0 && onTimer_; }
    int Pace() const;
    void Update();
    void Tick(bool now);
    void Run();
    void Rest();

public:
    // Desktop window systems deliver timer messages no faster than about every
    // 10 to 16 ms; a shorter interval is kept as asked but ticks at this pace, so
    // that a 1 ms timer does not wake the program a thousand times a second.
    static constexpr int kResolutionMs = 16;

    TTimer(QObject* owner, const char* name);

    Property<TTimer, int, &TTimer::GetInterval, &TTimer::SetInterval> Interval{this};
    Property<TTimer, bool, &TTimer::GetEnabled, &TTimer::SetEnabled> Enabled{this};
    Property<TTimer, TNotifyEvent, &TTimer::GetOnTimer, &TTimer::SetOnTimer> OnTimer{this};

    // A tick now, as if it had come due: the handler runs, then the next tick is
    // set as after any tick, counted from now. Tests drive the timer with it.
    void Tick();

    // The pace at which the timer really ticks, 0 while it does not run.
    int EffectiveInterval() const { return timer_.isActive() ? timer_.interval() : 0; }
    // Milliseconds until the next tick, -1 while none is due.
    int RemainingTime() const { return timer_.remainingTime(); }

private:
    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool onDemand_ = false;
    bool everySecond_ = false;
    bool woken_ = false;
    bool ticking_ = false;
    TNotifyEvent onTimer_;
};

// The layer's own timer, beyond the component library's: one whose handler can
// only find work right after some other event may sleep instead. With OnDemand
// set it ticks once per Wake, one interval (at least the resolution) after the
// first Wake since its last tick, and never on its own; a handler that asks
// again from its tick keeps it ticking at its interval. A handler that shows
// the time of day sets EverySecond as well: then, while no Wake is pending, the
// timer also ticks on its own at every whole second of the local clock (Now),
// never before it; a Wake while that tick is more than one interval away
// brings the tick forward to one interval after the Wake. Interval and Enabled
// read back as set either way.
class OnDemandTimer : public TTimer {
public:
    using TTimer::TTimer;

    Property<TTimer, bool, &TTimer::GetOnDemand, &TTimer::SetOnDemand> OnDemand{this};
    Property<TTimer, bool, &TTimer::GetEverySecond, &TTimer::SetEverySecond> EverySecond{this};

    // Asks for one tick; a tick already due sooner is not moved.
    using TTimer::Wake;
};
