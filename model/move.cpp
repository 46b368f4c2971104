#include "model/move.h"

#include "model/board_geometry.h"

Move CellMove(int column, int row) {
  const Point view = CellViewPoint(column, row);
  const Point game = CellClickPoint(column, row);
  return Move{.viewX = view.x,
              .viewY = view.y,
              .gameX = game.x,
              .gameY = game.y,
              .column = column,
              .row = row};
}

Move RightClickMove(int column, int row) {
  Move move = CellMove(column, row);
  move.rightClick = true;
  return move;
}

Move MineMove(int column, int row) {
  Move move = RightClickMove(column, row);
  move.deducedMine = true;
  return move;
}

Move ScanMove(int column, int row) {
  Move move = RightClickMove(column, row);
  move.viaScan = true;
  return move;
}

Move HintButtonMove() {
  return Move{.viewX = 18,
              .viewY = kViewOriginY + 15 * kViewCell - 14,
              .gameX = 42,
              .gameY = 500,
              .column = -1,
              .row = 0,
              .buttonMove = true};
}

bool SameTarget(const Move& a, const Move& b) {
  return a.viewX == b.viewX && a.viewY == b.viewY && a.gameX == b.gameX &&
         a.rightClick == b.rightClick && a.gameY == b.gameY;
}
