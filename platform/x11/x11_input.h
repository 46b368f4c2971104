#pragma once

#include "platform/input.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_pointer_mapping.h"

// Synthesised input through the XTEST extension, and the pointer and keyboard state of an X
// display. Buttons are the physical ones: XTEST presses physical buttons 1 (left) and 3
// (right), which the server then maps like the user's own. Thread-safe through the
// connection's sessions.
class X11Input : public Input {
 public:
  explicit X11Input(X11Connection& connection);

  // False, sending nothing, when the display has no XTEST or the key has no key code.
  bool SendInput(const InputEvent& event) override;
  bool GetAsyncKeyState(VirtualKey key) const override;
  int GetSystemMetrics(SystemMetric metric) const override;
  bool GetCursorPos(Point& point) const override;

 private:
  bool SendKey(const InputEvent& event);
  bool SendMouse(const InputEvent& event);
  bool IsPhysicalButtonDown(unsigned physicalButton, unsigned pointerState) const;
  bool IsKeyDown(VirtualKey key) const;

  X11Connection& m_connection;
  bool m_hasXTest;
  // Kept between calls, guarded by the connection's sessions.
  mutable X11PointerMapping m_pointerMapping;
};
