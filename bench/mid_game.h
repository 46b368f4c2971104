#pragma once

#include "game/scene.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_browser.h"
#include "platform/sim/sim_desktop.h"

// Glimfield played by Tessaro on the simulated desktop up to a mid-game play field (level
// Normal, seed 11, at least 40 cells open, no marker and no banner showing), with the game
// located and read once. The browser draws at the display scale given in percent, on a screen
// as large as the window's right and bottom edges need.
struct MidGame {
  MidGame(Rect window, Point pageOffset, int deviceScalePercent = 100);

  SimDesktop desktop;
  SimBrowser browser;
  CGlimfieldBoard board;
  Rect frame;  // the board frame on the simulated screen
};
