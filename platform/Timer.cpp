#include "platform/Timer.h"

#include "platform/Errors.h"

#include <algorithm>

TTimer::TTimer(QObject* owner, const char* name) : QObject(owner)
{
    setObjectName(QString::fromLatin1(name));
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(onTimer_, this); });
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
    timer_.setSingleShot(value);
    Update();
}

void TTimer::Wake()
{
    if (onDemand_ && CanRun() && !timer_.isActive())
        timer_.start(Pace());
}

int TTimer::Pace() const
{
    return std::max(interval_, kResolutionMs);
}

void TTimer::Update()
{
    timer_.stop();
    if (!onDemand_ && CanRun())
        timer_.start(Pace());
}
