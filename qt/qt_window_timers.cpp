#include "qt/qt_window_timers.h"

#include <algorithm>
#include <limits>
#include <utility>

QtWindowTimers::QtWindowTimers(std::function<void(int id)> onTick) : m_onTick(std::move(onTick)) {}

void QtWindowTimers::SetTimer(int id, std::uint32_t milliseconds) {
  std::unique_ptr<QTimer>& timer = m_timers[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    // Short periods (the 200 ms supervision) keep their pace; Qt's coarse timers may slip 5 %.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, id] { m_onTick(id); });
  }
  constexpr std::uint32_t kLongest = std::numeric_limits<int>::max();
  timer->start(static_cast<int>(std::min(milliseconds, kLongest)));
}

void QtWindowTimers::KillTimer(int id) {
  const auto found = m_timers.find(id);
  if (found != m_timers.end()) found->second->stop();
}

bool QtWindowTimers::IsRunning(int id) const {
  const auto found = m_timers.find(id);
  return found != m_timers.end() && found->second->isActive();
}

int QtWindowTimers::Period(int id) const { return IsRunning(id) ? m_timers.at(id)->interval() : 0; }
