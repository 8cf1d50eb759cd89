// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace toolkit {

namespace {
// Days from 1899-12-30 (the usual origin of day-count dates) to the Unix epoch.
constexpr double UnixEpochDays = 25569.0;

// Counts from the first call, which starts the timer, so only the difference between two readings
// has a meaning.
long long SteadyNanoseconds()
{
    static QElapsedTimer origin = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return origin.nsecsElapsed();
}

// The UTC offset comes in seconds, hence the factor 1000: an epoch time of 43200000 ms with an
// offset of 3600 makes 46800000 ms, so about 25569.5417 days.
double LocalDaysNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const double localMs = static_cast<double>(now.toMSecsSinceEpoch()) + now.offsetFromUtc() * 1000.0;
    return UnixEpochDays + localMs / 86400000.0;
}
}  // namespace

SystemClock::SystemClock() : startDays_(LocalDaysNow()), startTicks_(SteadyNanoseconds()) {}

double SystemClock::Now() const
{
    // The wall clock is read only at construction, so a later change of time zone does not show
    // here either.
    return startDays_ + static_cast<double>(SteadyNanoseconds() - startTicks_) / 86400e9;
}

void SystemClock::WaitWithoutInput(int ms)
{
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace toolkit
