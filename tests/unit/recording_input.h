#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/input.h"
#include "platform/sim/sim_desktop.h"

// One synthesised mouse event as the tests check it: its flags, where the pointer stood once
// the desktop had carried it out, and the virtual tick at which it was sent.
struct SentEvent {
  std::uint32_t flags = 0;
  Point pointer;
  std::uint32_t tick = 0;
  friend bool operator==(const SentEvent&, const SentEvent&) = default;
};

inline void PrintTo(const SentEvent& event, std::ostream* out) {
  *out << "{flags 0x" << std::hex << event.flags << std::dec << " at (" << event.pointer.x << ", "
       << event.pointer.y << ") tick " << event.tick << "}";
}

// The simulated desktop's input, with every event sent through it noted as a SentEvent. A test
// may act as the user after each event (m_afterEach), for example by moving the pointer.
class RecordingInput : public Input {
 public:
  explicit RecordingInput(SimDesktop& desktop) : m_desktop(desktop) {}

  bool SendInput(const InputEvent& event) override {
    const std::uint32_t tick = m_desktop.GetTickCount();
    const bool delivered = m_desktop.SendInput(event);
    Point pointer;
    m_desktop.GetCursorPos(pointer);
    m_sent.push_back({event.flags, pointer, tick});
    if (m_afterEach) m_afterEach();
    return delivered;
  }
  bool GetAsyncKeyState(VirtualKey key) const override { return m_desktop.GetAsyncKeyState(key); }
  int GetSystemMetrics(SystemMetric metric) const override {
    return m_desktop.GetSystemMetrics(metric);
  }
  bool GetCursorPos(Point& point) const override { return m_desktop.GetCursorPos(point); }

  // The events sent so far, ticks counted from origin.
  std::vector<SentEvent> SentSince(std::uint32_t origin) const {
    std::vector<SentEvent> events = m_sent;
    for (SentEvent& event : events) event.tick -= origin;
    return events;
  }
  void Clear() { m_sent.clear(); }

  std::function<void()> m_afterEach;

 private:
  SimDesktop& m_desktop;
  std::vector<SentEvent> m_sent;
};
