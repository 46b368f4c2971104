#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "model/glimfield_board.h"

// How often the runner looks for the game, and for how long before it gives up.
struct LookPace {
  std::uint32_t interval = 250;  // between looks
  std::uint32_t limit = 15000;   // the zoom reset alone waits three seconds
};

// What the runner says when it brings the game window forward.
extern const char* const kBringingForwardNote;

// Finds the game for the runner without clicking on it, one discovery step at a time on the
// platform's clock. The core sends a newly chosen browser window its Ctrl+0 zoom reset only
// while that window is in the foreground; while the reset waits for that, the finder brings
// the chosen browser to the front, as automatic play does at its start, and again every five
// seconds for as long as it stays behind, with one line on notes each time.
class GameFinder {
 public:
  GameFinder(CGlimfieldBoard& board, const Platform& platform, std::ostream& notes,
             std::function<bool()> stopRequested, LookPace pace = {});

  // Looks until the play field is read, as the hint timer does while automatic play is off.
  bool LookUntilPlayFieldRead();
  // Looks until the game is located on any of its screens.
  bool LookUntilLocated();

 private:
  bool LookUntil(const std::function<bool()>& found);
  void BringForwardForZoomReset();

  CGlimfieldBoard& m_board;
  const Platform m_platform;
  std::ostream& m_notes;
  std::function<bool()> m_stopRequested;
  LookPace m_pace;
  std::optional<std::uint32_t> m_lastBroughtTick;  // when the window was last brought forward
};
