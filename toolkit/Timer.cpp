// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Timer.h"

#include <QTimer>

#include "toolkit/Form.h"

namespace toolkit {

Timer::Timer(Form& owner) : owner_(owner), timer_(std::make_unique<QTimer>())
{
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        // While the program waits on purpose it runs the clock step itself.
        if (!owner_.IsWaiting()) Fire();
    });
}

Timer::~Timer() = default;

void Timer::SetInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    Apply();
}

void Timer::SetEnabled(bool on)
{
    enabled_ = on;
    Apply();
}

void Timer::Fire()
{
    if (IsRunning() && tick_) tick_();
}

void Timer::Apply()
{
    if (IsRunning() && !owner_.HasManualClock()) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

}  // namespace toolkit
