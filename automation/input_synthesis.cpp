#include "automation/input_synthesis.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// One coordinate in absolute units. A screen of one pixel has nowhere to go but 0; the result
// is kept within int so that a point far off a tiny screen cannot overflow the conversion.
int ToAbsolute(int coordinate, int screenExtent) {
  if (screenExtent <= 1) return 0;
  const double scaled = std::trunc(65535.0 / (screenExtent - 1) * coordinate);
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::fmin(std::fmax(scaled, kLowest), kHighest));
}

void SendMouse(Input& input, std::uint32_t flags, int dx = 0, int dy = 0) {
  // A refused event is not retried: the next pass looks at the screen again.
  input.SendInput(InputEvent{.type = InputEvent::Type::Mouse, .flags = flags, .dx = dx, .dy = dy});
}

}  // namespace

void MoveCursor(Input& input, Point screen) {
  const int dx = ToAbsolute(screen.x, input.GetSystemMetrics(SystemMetric::ScreenWidth));
  const int dy = ToAbsolute(screen.y, input.GetSystemMetrics(SystemMetric::ScreenHeight));
  SendMouse(input, kMouseMove | kMouseAbsolute, dx, dy);
}

void PrimaryDown(Input& input) {
  SendMouse(input, ButtonsSwapped(input) ? kMouseRightDown : kMouseLeftDown);
}

void PrimaryUp(Input& input) {
  SendMouse(input, ButtonsSwapped(input) ? kMouseRightUp : kMouseLeftUp);
}

void SecondaryDown(Input& input) {
  SendMouse(input, ButtonsSwapped(input) ? kMouseLeftDown : kMouseRightDown);
}

void SecondaryUp(Input& input) {
  SendMouse(input, ButtonsSwapped(input) ? kMouseLeftUp : kMouseRightUp);
}

void BothDown(Input& input) { SendMouse(input, kMouseLeftDown | kMouseRightDown); }

void BothUp(Input& input) { SendMouse(input, kMouseLeftUp | kMouseRightUp); }
