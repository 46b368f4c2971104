#pragma once

#include <cstdint>
#include <vector>

#include "model/frontier.h"

// The frontier split into groups that share no rule, each counted on its own: for every number
// of mines the group can hold, how many placements agree with all its rules, and in how many of
// them each cell holds a mine.
struct GroupCounts {
  std::vector<int> cells;                      // grid indices
  std::vector<double> placements;              // by mines in the group
  std::vector<std::vector<double>> cellMines;  // [mines in the group][cell of `cells`]
  bool complete = false;                       // false when the work budget ran out first
};

// Partial placements counted in one planning pass, over all groups: some tens of milliseconds at
// most. Groups are counted smallest first; a group the rest of the budget does not cover is left
// to the rules on pairs of numbers and local odds.
inline constexpr std::int64_t kCountingBudget = 2'000'000;

// Rules that share cells, directly or through others, go into one group.
std::vector<std::vector<Constraint>> SplitIntoGroups(const std::vector<Constraint>& rules);

// Counts every placement of mines on the group's cells that agrees with its rules, visiting at
// most `budget` partial placements; what it visits is taken off the budget.
GroupCounts CountPlacements(const std::vector<Constraint>& group, std::int64_t& budget);
