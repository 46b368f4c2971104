#pragma once

#include <array>
#include <vector>

#include "model/frontier.h"
#include "model/frontier_groups.h"

// Each cell's chance of holding a mine: -1 for cells that are not unknown.
using CellOdds = std::array<double, kCellTotal>;

// The game shows no mine total, but its levels differ in the size of their field, which the
// reading shows: the field has the mine count of the known level whose field is nearest in size
// (5 x 5 with 3 mines, 9 x 9 with 10, and the full boards of about 230 to 256 cells with 40).
int EstimateMineTotal(int fieldCells);

// What the odds are weighed from: the groups counted in full, the cells of groups too large to
// count with their local odds, the interior and the mines not yet flagged.
struct OddsInput {
  const std::vector<GroupCounts>* groups = nullptr;
  CellOdds localOdds{};  // cells of the groups not counted; -1 elsewhere
  CellSet interior;
  int minesLeft = 0;
};

// Every placement on the frontier weighs as many times as the interior can hold the mines left
// over; the interior shares its expected mines evenly. When the estimated total fits no
// placement, the placements weigh alike and the interior gets the field's density.
CellOdds WeighOdds(const OddsInput& input, double fieldDensity);

// The local odds of a cell in rules too tangled to count: the highest share of mines left to
// cells among the rules it is in.
void SetLocalOdds(const std::vector<Constraint>& rules, CellOdds& odds);
