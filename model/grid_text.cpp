#include "model/grid_text.h"

namespace {

std::optional<Cell> CellFromCharacter(char character) {
  switch (character) {
    case '#': return Cell{CELL_COVERED, 0};
    case '?': return Cell{CELL_QUESTION, 0};
    case 'F': return Cell{CELL_FLAGGED, 0};
    case '.': return Cell{CELL_OPEN, 0};
    case '-': return Cell{CELL_OFF_FIELD, 0};
    default:
      if (character >= '1' && character <= '7') return Cell{CELL_NUMBER, character - '0'};
      return std::nullopt;
  }
}

}  // namespace

char CellCharacter(const Cell& cell) {
  switch (cell.code) {
    case CELL_OFF_FIELD: return '-';
    case CELL_COVERED: return '#';
    case CELL_FLAGGED: return 'F';
    case CELL_QUESTION: return '?';
    case CELL_NUMBER:
      if (cell.value >= 1 && cell.value <= 7) return static_cast<char>('0' + cell.value);
      return '.';
    default: return '.';
  }
}

std::string GridToText(const Grid& grid) {
  std::string text;
  text.reserve(kGridRows * (kGridColumns + 1));
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      text += CellCharacter(grid[GridIndex(column, row)]);
    }
    text += '\n';
  }
  return text;
}

std::optional<Grid> GridFromText(std::span<const std::string_view> rows) {
  if (rows.size() > kGridRows) return std::nullopt;
  Grid grid = kResetGrid;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const std::string_view line = rows[row];
    if (line.size() > kGridColumns) return std::nullopt;
    for (int column = 0; column < static_cast<int>(line.size()); ++column) {
      const std::optional<Cell> cell = CellFromCharacter(line[column]);
      if (!cell) return std::nullopt;
      grid[GridIndex(column, row)] = *cell;
    }
  }
  return grid;
}
