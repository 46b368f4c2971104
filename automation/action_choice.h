#pragma once

#include <optional>

#include "model/cell.h"
#include "model/move.h"

// Which click sequence carries out an action.
enum class ClickKind {
  Right,         // move there, right click
  Left,          // move there, left click
  Dual,          // move there, both buttons if the cell still shows a number
  ScanThenLeft,  // click the game's Scan button, then the cell
};

// What happens to m_pickFirst after the action.
enum class PickFirstAfter { Cleared, Toggled };

// The one action a pass carries out: the move, how it is clicked, and what it leaves behind.
struct Action {
  Move move;
  ClickKind click = ClickKind::Left;
  std::optional<int> actionDelay;  // milliseconds; empty leaves the delay as the pass set it
  PickFirstAfter pickFirst = PickFirstAfter::Toggled;
};

// Chooses the action by priority: the first deduced mine of moves; else the first move of
// moves on a question-marked cell; else the first dual click; else the first or, without
// pickFirst, the last of moves. Empty when both lists are empty.
std::optional<Action> ChooseAction(const MoveList& moves, const MoveList& dualMoves,
                                   const Grid& grid, bool pickFirst);

// Whether the move is for a cell of the grid that currently has the given code. A move that is
// not for a cell (a game button) has no code.
bool CellShows(const Grid& grid, const Move& move, std::int32_t code);
