#pragma once

#include <cstdint>

#include "platform/types.h"

// Synthesised input and the state of the mouse and keyboard.

// Mouse event flags; several may be combined in one event. The buttons are the physical ones:
// with swapped buttons the left button is the user's secondary button.
enum MouseEventFlags : std::uint32_t {
  kMouseMove = 0x0001,
  kMouseLeftDown = 0x0002,
  kMouseLeftUp = 0x0004,
  kMouseRightDown = 0x0008,
  kMouseRightUp = 0x0010,
  kMouseAbsolute = 0x8000,
};

// Keys and mouse buttons by their Windows virtual-key codes.
enum class VirtualKey : std::uint16_t {
  LeftButton = 0x01,
  RightButton = 0x02,
  Control = 0x11,
  Digit0 = 0x30,
};

// One synthesised event: a mouse event, or a key going down or up.
struct InputEvent {
  enum class Type { Mouse, Keyboard };
  Type type = Type::Mouse;
  // Mouse: flags, and for an absolute move the target mapped onto 0..65535 across the primary
  // screen (0 is the first pixel, 65535 the last).
  std::uint32_t flags = 0;
  int dx = 0;
  int dy = 0;
  // Keyboard.
  VirtualKey key = VirtualKey::Control;
  bool keyUp = false;
};

enum class SystemMetric {
  ScreenWidth,   // width of the primary screen in pixels
  ScreenHeight,  // height of the primary screen in pixels
  SwapButton,    // non-zero when the primary and secondary buttons are swapped
};

class Input {
 public:
  virtual ~Input() = default;

  // Delivers the event; false when the system refused it.
  virtual bool SendInput(const InputEvent& event) = 0;
  // True while the key or physical mouse button is held down.
  virtual bool GetAsyncKeyState(VirtualKey key) const = 0;
  virtual int GetSystemMetrics(SystemMetric metric) const = 0;
  virtual bool GetCursorPos(Point& point) const = 0;
};

// Whether the user's primary and secondary buttons are swapped; asked anew at every call.
inline bool ButtonsSwapped(const Input& input) {
  return input.GetSystemMetrics(SystemMetric::SwapButton) != 0;
}
