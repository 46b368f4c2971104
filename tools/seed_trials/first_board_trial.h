#pragma once

#include <cstdint>
#include <optional>

#include "game/scene.h"
#include "model/cell.h"
#include "tools/seed_trials/reading_check.h"

// One seeded game played natively, as a user would see it: Glimfield in a simulated browser
// window, read, planned and played by Tessaro's own board on the simulated desktop and its
// virtual clock, from the start screen to the end of the first board.

struct TrialOutcome {
  bool finished = false;         // the first board ended within the pass budget
  bool won = false;              // ... and was won
  bool safeCellFlagged = false;  // a cell without a mine carried a flag at some look
  int passes = 0;                // passes made
  int bannerLooks = 0;           // passes whose look found the banner over the field
  // Planning, timed by planning each acted-on reading once more on its own.
  int plans = 0;             // readings of the play field planned and acted on
  int guesses = 0;           // ... whose plan was a guess on a cell
  double planSeconds = 0.0;  // their planning time, added up
  double worstPlanSeconds = 0.0;
  Grid worstPlanGrid = kResetGrid;  // the reading that took longest to plan
  // Every look that read the play field, held against the game's scene at that moment.
  ReadingTally reading;
  std::optional<MisreadLook> firstMisread;
};

struct TrialSettings {
  glimfield::Level level = glimfield::Level::Normal;
  // The board takes the program's default options; otherwise it keeps its own defaults.
  bool programOptions = false;
  bool advancedPlanning = false;  // whatever the options say
  // The board also acts on looks under the game's banner, as it once did, so that what the
  // rest of the planning does with the cells misread there can be measured on its own.
  bool actUnderBanner = false;
  // Played straight on the game's board (tools/win_rate): the pickups' markers go unanswered,
  // leaving plain minesweeper.
  bool ignoreMarkers = false;
  int deviceScalePercent = 100;  // the display scale the browser draws the game at
};

// Plays the first board of the level with the given session seed, one pass as the play worker
// makes it at the default speed, at most passBudget passes.
TrialOutcome PlayFirstBoard(std::uint32_t seed, int passBudget, const TrialSettings& settings);

// The normal level with the board's own defaults.
inline TrialOutcome PlayFirstBoard(std::uint32_t seed, int passBudget,
                                   bool actUnderBanner = false) {
  return PlayFirstBoard(seed, passBudget, TrialSettings{.actUnderBanner = actUnderBanner});
}
