#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "platform/input.h"
#include "platform/sim/sim_window_callbacks.h"
#include "platform/types.h"

// The physical mouse buttons, as a test presses them.
enum class SimPhysicalButton { Left, Right };

// The pointer, the physical buttons, the keys held down and the button swap of the simulated
// desktop. Not thread-safe: SimDesktop guards it with its lock.
class SimInputState {
 public:
  explicit SimInputState(Point pointer) : m_pointer(pointer) {}

  Point Pointer() const { return m_pointer; }
  // The caller keeps the pointer on the screen.
  void SetPointer(Point pointer) { m_pointer = pointer; }

  bool ButtonsSwapped() const { return m_swapped; }
  void SetButtonsSwapped(bool swapped) { m_swapped = swapped; }

  // Keys by their state; the two mouse button codes report the physical buttons.
  bool IsDown(VirtualKey key) const;
  void SetKey(VirtualKey key, bool down);
  SimKeyState Modifiers() const;

  // A move to the current pointer, with the buttons as they are.
  SimMouseEvent MoveEvent() const;
  // Carries out the button flags of one mouse event, the left button before the right and
  // down before up, and describes each change at the pointer in screen coordinates.
  std::vector<SimMouseEvent> ApplyButtonFlags(std::uint32_t flags);

 private:
  SimMouseEvent SetButton(SimPhysicalButton button, bool down);
  SimButton Logical(SimPhysicalButton button) const;
  SimMouseEvent EventAtPointer(SimMouseEvent::Kind kind, SimButton button) const;

  Point m_pointer;
  bool m_leftDown = false;
  bool m_rightDown = false;
  bool m_swapped = false;
  std::set<VirtualKey> m_keysDown;
};
