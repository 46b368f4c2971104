#pragma once

#include "platform/types.h"

// Where the game is: the window that shows it and the anchor image's place inside that window.
// Every game coordinate is derived from the anchor.
class GameScreen {
 public:
  virtual ~GameScreen() = default;

  // Centre of the anchor image relative to the top-left corner of the game window's
  // rectangle; (0, 0) means the game is not located.
  Point GetAnchor() const { return m_ptAnchor; }

  WindowHandle m_hGameWnd = kNoWindow;
  Point m_ptAnchor;
};
