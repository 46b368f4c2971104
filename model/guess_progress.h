#pragma once

#include "model/cell.h"
#include "model/mine_odds.h"

// The chance that opening the covered cell at this grid index, should it be safe, shows a number
// from which the rules on pairs of numbers prove some other covered cell safe (or, with no mine
// around it, opens its neighbours). The number is weighed from its unknown neighbours' odds as if
// they were independent.
double ChanceOfProgress(const Grid& grid, const CellOdds& odds, int index);
