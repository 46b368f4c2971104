#pragma once

#include "model/cell.h"
#include "model/move.h"

// What planning reads besides the grid.
struct PlanningFlags {
  bool untouched = false;     // no cell of the reading was open, flagged, a number or a '?'
  bool useDualClick = false;  // plan dual clicks on numbers whose flags are complete
  bool useHint = false;       // the Hint power-up may be used ...
  bool hintReady = false;     // ... and the game shows it ready
  bool useScan = false;       // the Scan power-up may be used ...
  bool scanReady = false;     // ... and the game shows it ready
};

// Rebuilds both move lists from the grid: a first click on an untouched board, right clicks on
// question marks, right clicks that take back flags the numbers contradict (flags no number proves
// around a number with more flagged neighbours than its value or, with no covered cell left,
// anywhere) and then nothing else, or else dual clicks, deduced mines, safe cells, then the Hint
// power-up, the Scan power-up, and guesses, each later step only when nothing earlier was certain.
// Moves appear in that order and, within a step, column by column. The lists keep their capacity,
// so a pass allocates nothing once they have grown.
void FindMoves(const Grid& grid, const PlanningFlags& flags, MoveList& moves, MoveList& dualMoves);
