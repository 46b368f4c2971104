#pragma once

class Board;
struct ProgramOptions;

// The part of putting the options into effect that concerns the board, in this order: the
// AlwaysPlayAgain flag; PlaySpeed raised to kPlaySpeedFloor in options itself; then the flags
// bTreasureChests, bSaveGoldCards, bUseDualClick, WildBingosOnly (use Scan) and UseWildCard (use
// Hint). The window's part (top-most, start-up sound, hints, repaint, tray) runs around it.
void ApplyOptionsToBoard(ProgramOptions& options, Board& board);
