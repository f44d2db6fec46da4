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

void TTimer::Update()
{
    timer_.stop();
    if (enabled_ && interval_ > 0 && onTimer_)
        timer_.start(std::max(interval_, kResolutionMs));
}
