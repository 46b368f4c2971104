#pragma once

#include <optional>

#include "game/game.h"
#include "platform/types.h"
#include "tests/browser/x_display.h"

// A short game of Glimfield planned from what the native game shows, so that the same steps
// can be made in the page and natively and the two compared after each one. On the way to the
// end of a board it uses every kind of input the page passes on: primary and secondary
// clicks, both buttons at once, and the pause key.

namespace browser_test {

struct PlayStep {
  enum class Kind {
    Click,       // primary button
    RightClick,  // secondary button
    Chord,       // primary down, secondary down, primary up, secondary up
    PauseKey,    // 'p'
  };
  Kind kind = Kind::Click;
  glimfield::Point at;  // in game coordinates
};

class PlayScript {
 public:
  // The next step for what the scene shows; nothing once the board has ended.
  std::optional<PlayStep> Next(const glimfield::Scene& scene);

 private:
  std::optional<PlayStep> NextInPlay(const glimfield::Scene& scene);

  bool m_flagged = false;
  int m_pauseKeys = 0;
  bool m_chorded = false;
};

// Makes the step in the page with real input, the game area's top-left corner being at area on
// the screen; the pointer then rests in the screen's lower right corner, off the page.
void ApplyInPage(const XDisplay& display, Point area, const PlayStep& step);

// Makes the step in the native game as the page does, lets the screens that are waited out
// pass, and takes the pointer off the game area.
void ApplyNatively(glimfield::Game& game, const PlayStep& step);

}  // namespace browser_test
