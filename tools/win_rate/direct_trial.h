#pragma once

#include <cstdint>

#include "tools/seed_trials/first_board_trial.h"

// One seeded first board played straight on the game's own board, without drawing it or reading
// the picture: each pass turns the board's tiles into Tessaro's grid, plans with the planner the
// settings name (FindMoves or FindAdvancedMoves), chooses the action with the program's own
// ChooseAction and applies it to the board as the game applies the clicks. A pickup's marker is
// answered as the reading answers it, unless the settings ignore markers. The reading's
// misreads play no part. The
// options are the program's defaults or the board's own, as the settings say.
TrialOutcome PlayBoardDirectly(std::uint32_t seed, int passBudget, const TrialSettings& settings);
