#pragma once

#include <cstdint>

// One seeded game of the normal level played natively, as a user would see it: Glimfield in a
// simulated browser window, read, planned and played by Tessaro's own board on the simulated
// desktop and its virtual clock, from the start screen to the end of the first board.

struct TrialOutcome {
  bool finished = false;         // the first board ended within the pass budget
  bool won = false;              // ... and was won
  bool safeCellFlagged = false;  // a cell without a mine carried a flag at some look
  int passes = 0;                // passes made
  int bannerLooks = 0;           // passes whose look found the banner over the field
};

// Plays the first board of the normal level with the given session seed, one pass as the play
// worker makes it at the default speed, at most passBudget passes. With actUnderBanner the board
// also acts on looks under the game's banner, as it once did, so that what the rest of the
// planning does with the cells misread there can be measured on its own.
TrialOutcome PlayFirstBoard(std::uint32_t seed, int passBudget, bool actUnderBanner = false);
