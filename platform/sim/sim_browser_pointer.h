#pragma once

#include <vector>

#include "game/game.h"
#include "platform/sim/sim_window_callbacks.h"

// Turns the mouse events a simulated browser window receives into the game's pointer events,
// as the Glimfield page does: a press counts only on the game area; a button pressed there is
// released in the game wherever the pointer is; moves are followed on the area, and anywhere
// while a button is held; leaving the area tells the game the pointer is nowhere, so no button
// keeps its hover look.
//
// The desktop tells a window nothing once the pointer has left it, so a release over another
// window is missed. The next event's held buttons reveal it, and the game is then told of the
// release away from everything: otherwise it would take the next single click for a dual one.
// Not thread-safe: the browser tab guards it.
class SimBrowserPointer {
 public:
  // The point the game is given when the pointer is nowhere on the area.
  static constexpr glimfield::Point kNowhere{-1, -1};

  // The game events for one mouse event; at is the game-area point under the pointer and
  // onArea whether the window shows the game area there.
  std::vector<glimfield::PointerEvent> Translate(const SimMouseEvent& event, glimfield::Point at,
                                                 bool onArea);

 private:
  using Events = std::vector<glimfield::PointerEvent>;

  void ReleaseMissed(const SimMouseEvent& event, Events& events);
  void OnMove(glimfield::Point at, bool onArea, Events& events) const;
  void OnDown(SimButton button, glimfield::Point at, bool onArea, Events& events);
  void OnUp(SimButton button, glimfield::Point at, Events& events);
  bool& Held(SimButton button);

  // The buttons whose press the game was given and whose release it has not been given yet.
  bool m_primaryHeld = false;
  bool m_secondaryHeld = false;
  bool m_onArea = false;  // where the previous event found the pointer
};
