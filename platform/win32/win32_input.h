#pragma once

#include "platform/input.h"

// Synthesised input through SendInput, and the mouse and keyboard state from the system.
// Absolute moves arrive mapped over the primary screen; values beyond 0..65535 name points on
// monitors beside it, and are sent mapped over the whole virtual screen.
class Win32Input : public Input {
 public:
  bool SendInput(const InputEvent& event) override;
  bool GetAsyncKeyState(VirtualKey key) const override;
  int GetSystemMetrics(SystemMetric metric) const override;
  bool GetCursorPos(Point& point) const override;
};
