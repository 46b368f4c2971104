#include "app/tick_scheduler.h"

#include <algorithm>

namespace {

// Milliseconds from now until due, 0 when it has passed; tick counts compare as unsigned
// 32-bit differences, and one more than half the range ago counts as passed.
std::uint32_t TimeUntil(std::uint32_t due, std::uint32_t now) {
  const std::uint32_t left = due - now;
  return left > 0x7FFFFFFFu ? 0 : left;
}

}  // namespace

void TickScheduler::SetTimer(int id, std::uint32_t milliseconds) {
  m_timers[id] = {milliseconds, m_time.GetTickCount() + milliseconds};
}

void TickScheduler::KillTimer(int id) { m_timers.erase(id); }

std::optional<std::uint32_t> TickScheduler::Period(int id) const {
  const auto timer = m_timers.find(id);
  if (timer == m_timers.end()) return std::nullopt;
  return timer->second.period;
}

std::map<int, TickScheduler::Timer>::iterator TickScheduler::NextDue() {
  const std::uint32_t now = m_time.GetTickCount();
  return std::min_element(m_timers.begin(), m_timers.end(), [now](const auto& a, const auto& b) {
    return TimeUntil(a.second.due, now) < TimeUntil(b.second.due, now);
  });
}

std::optional<int> TickScheduler::WaitForNextTick() {
  if (m_timers.empty()) return std::nullopt;
  const auto next = NextDue();
  const std::uint32_t wait = TimeUntil(next->second.due, m_time.GetTickCount());
  if (wait > 0) m_time.Sleep(wait);
  // A late tick is not made up for: the next one comes a whole period after this one.
  next->second.due = m_time.GetTickCount() + next->second.period;
  return next->first;
}

bool TickScheduler::Run(const std::function<void(int)>& onTimer, std::uint32_t duration,
                        const std::function<bool()>& done) {
  const std::uint32_t end = m_time.GetTickCount() + std::min(duration, kLongestRun);
  for (;;) {
    const std::uint32_t untilEnd = TimeUntil(end, m_time.GetTickCount());
    if (m_timers.empty() || TimeUntil(NextDue()->second.due, m_time.GetTickCount()) > untilEnd) {
      if (untilEnd > 0) m_time.Sleep(untilEnd);
      return false;
    }
    onTimer(*WaitForNextTick());
    if (done()) return true;
  }
}
