// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace toolkit {

class Form;

// Ticks every `Interval` milliseconds while it is enabled and its interval is not 0.
// Under a manual clock it never ticks by itself: tests call Fire().
class Timer {
public:
    explicit Timer(Form& owner);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool on);
    // True while the timer would tick.
    bool IsRunning() const { return enabled_ && interval_ > 0; }

    void OnTimer(std::function<void()> handler) { tick_ = std::move(handler); }
    // One tick, as the platform would give it: nothing when the timer is stopped.
    void Fire();

private:
    void Apply();
    Form& owner_;
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
    bool enabled_ = false;
    std::function<void()> tick_;
};

}  // namespace toolkit
