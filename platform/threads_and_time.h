#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>

// The lock that guards a board's grid, move lists and painting. It is recursive because the
// thread that reads a frame empties the move lists while it already holds it.
using CriticalSection = std::recursive_mutex;

// An auto-reset event: Set lets one wait through, and that wait consumes the signal. It is
// created unsignalled. Waiting goes through ThreadsAndTime::WaitForSingleObject, so that a
// simulated clock can answer it without blocking.
class AutoResetEvent {
 public:
  void Set() {
    {
      std::lock_guard lock(m_mutex);
      m_signalled = true;
    }
    m_changed.notify_one();
  }

  void Reset() {
    std::lock_guard lock(m_mutex);
    m_signalled = false;
  }

  // Consumes the signal if it is set; never blocks.
  bool TryConsume() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_signalled, false);
  }

  // Waits in real time for the signal, at most timeout, and consumes it; false on time-out.
  bool WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, timeout, [this] { return m_signalled; })) return false;
    m_signalled = false;
    return true;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_signalled = false;
};

enum class WaitResult { Signalled, TimedOut };

// The system's millisecond clock and the waits measured by it. Tick counts wrap at 2^32 and
// are compared as unsigned 32-bit differences.
class ThreadsAndTime {
 public:
  virtual ~ThreadsAndTime() = default;

  virtual std::uint32_t GetTickCount() const = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;

  // The wall clock in whole seconds since 1970. Only differences are used (the play clock), so
  // the time zone does not matter. The default reads the system's clock; a simulated clock
  // overrides it.
  virtual std::int64_t GetSystemTimeSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
  }

  // Waits until the event is set, at most the given time, and consumes the signal. The default
  // waits in real time; a simulated clock overrides it.
  virtual WaitResult WaitForSingleObject(AutoResetEvent& event, std::uint32_t milliseconds) {
    return event.WaitFor(std::chrono::milliseconds(milliseconds)) ? WaitResult::Signalled
                                                                  : WaitResult::TimedOut;
  }
};
