#pragma once

#include <string>

#include "model/glimfield_board.h"

// What one hint pass found, for a person or a script: the status text, the grid as sixteen
// lines of sixteen characters, then the planned moves one per line ("open 3 5", "mine 4 5",
// "question 2 2", "dual 6 7", "scan 8 8", "marker-left 3 2", "marker-right 3 2", "hint-button").
// The caller holds the board's lock.
std::string HintReport(const CGlimfieldBoard& board);

// One planned move as a line of the report, without the line end.
std::string DescribeMove(const Move& move, const Grid& grid, bool dual);
