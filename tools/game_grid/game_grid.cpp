#include "tools/game_grid/game_grid.h"

Cell CellOfTile(const glimfield::Tile& tile) {
  using glimfield::TileLook;
  switch (tile.look) {
    case TileLook::OffField: return {CELL_OFF_FIELD, 0};
    case TileLook::Covered: return {CELL_COVERED, 0};
    case TileLook::Flagged: return {CELL_FLAGGED, 0};
    case TileLook::Question: return {CELL_QUESTION, 0};
    case TileLook::Open: return {CELL_OPEN, 0};
    case TileLook::Number: return {CELL_NUMBER, tile.number};
  }
  return {};
}

Grid GridOf(const glimfield::Scene& scene) {
  Grid grid = kResetGrid;
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      grid[GridIndex(column, row)] = CellOfTile(scene.At(column, row));
    }
  }
  return grid;
}

Grid GridOf(const glimfield::Board& board) {
  Grid grid = kResetGrid;
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      grid[GridIndex(column, row)] = CellOfTile(board.TileOf(glimfield::CellIndex(column, row)));
    }
  }
  return grid;
}
