#pragma once

#include <cstdint>
#include <functional>

#include "game/scene.h"
#include "model/cell.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_browser.h"
#include "platform/sim/sim_desktop.h"

// Glimfield in a simulated browser window, and a board that reads and plays it: the desktop
// a user would have, with discovery state as at start-up.
class HostedGame {
 public:
  explicit HostedGame(const SimBrowserParams& params);

  // One pass as the worker makes it: plan and play with input allowed, then let the action
  // delay and half a play period pass on the virtual clock.
  void PlayPass();
  // Passes until done() is true or passes run out; whether done() became true.
  bool PlayUntil(const std::function<bool()>& done, int passes);
  // One look without input, as the hint timer makes it: find and read the game.
  bool Look();

  SimDesktop desktop;
  SimBrowser browser;
  CGlimfieldBoard board;
};
