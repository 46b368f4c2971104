#pragma once

#include <cstdint>
#include <map>

#include "platform/platform.h"

// A desktop reduced to what the board asks of it: window rectangles and a clock that moves
// only when a test moves it.
class FakeWindows : public WindowQueries {
 public:
  bool GetWindowRect(WindowHandle window, Rect& rect) const override {
    const auto found = m_rects.find(window);
    if (found == m_rects.end()) return false;
    rect = found->second;
    return true;
  }

  void Place(WindowHandle window, Rect rect) { m_rects[window] = rect; }
  void Close(WindowHandle window) { m_rects.erase(window); }

 private:
  std::map<WindowHandle, Rect> m_rects;
};

class FakeClock : public ThreadsAndTime {
 public:
  std::uint32_t GetTickCount() const override { return m_now; }
  void Set(std::uint32_t now) { m_now = now; }

 private:
  std::uint32_t m_now = 0;
};

struct FakePlatform {
  FakeWindows windows;
  FakeClock clock;
  Platform platform{windows, clock};
};
