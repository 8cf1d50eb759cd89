// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

namespace toolkit {

// Dates and times are counts of days in double precision: one second is 1/86400.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Lets `ms` milliseconds pass without handling user input: repaints and timers of the
    // platform go on, keys and clicks wait until it returns.
    virtual void WaitWithoutInput(int ms) = 0;
};

// The wall clock, made monotonic so that a clock adjustment during a question cannot
// shorten or lengthen it.
class SystemClock final : public Clock {
public:
    SystemClock();
    double Now() const override;
    void WaitWithoutInput(int ms) override;

private:
    double startDays_;
    long long startTicks_;
};

// A clock that only moves when told to: tests advance it, and a wait advances it instead
// of sleeping.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startDays = 46000.5) : now_(startDays) {}
    double Now() const override { return now_; }
    void WaitWithoutInput(int ms) override
    {
        if (duringWait_) duringWait_(ms);
        AdvanceMs(ms);
    }
    // Runs at the start of every wait, while the window holds user input back: a test can
    // press keys or click there as a user would during a pause.
    void OnWait(std::function<void(int ms)> hook) { duringWait_ = std::move(hook); }

    void AdvanceSeconds(double seconds) { now_ += seconds / 86400.0; }
    void AdvanceMs(int ms) { now_ += ms / 86400000.0; }
    void Set(double days) { now_ = days; }

private:
    double now_;
    std::function<void(int)> duringWait_;
};

}  // namespace toolkit
