#include "game/levels.h"

#include <algorithm>
#include <string_view>

namespace glimfield {
namespace {

struct LevelInfo {
  Level level;
  std::string_view name;
  int mines;
};

constexpr std::array<LevelInfo, 4> kLevels{{
    {Level::Quick, "quick", 3},
    {Level::Small, "small", 10},
    {Level::Normal, "normal", 40},
    {Level::Classic, "classic", 40},
}};

const LevelInfo& InfoOf(Level level) {
  return *std::find_if(kLevels.begin(), kLevels.end(),
                       [level](const LevelInfo& info) { return info.level == level; });
}

// A square of the grid, corners inclusive.
FieldShape Square(int first, int last) {
  FieldShape shape{};
  for (int row = first; row <= last; ++row) {
    for (int column = first; column <= last; ++column) shape[CellIndex(column, row)] = true;
  }
  return shape;
}

void Remove(FieldShape& shape, int column, int row) { shape[CellIndex(column, row)] = false; }

// How far a cell lies from the nearest left or right edge, and from the top or bottom edge.
int EdgeDistance(int index) { return std::min(index, kColumns - 1 - index); }

// Each corner loses the six cells of a small triangle: 232 cells.
FieldShape NotchedCorners() {
  FieldShape shape = Square(0, kColumns - 1);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (EdgeDistance(column) + EdgeDistance(row) <= 2) Remove(shape, column, row);
    }
  }
  return shape;
}

// A 2 x 2 hole in the middle and the four corner cells gone: 248 cells.
FieldShape HoleInTheMiddle() {
  FieldShape shape = Square(0, kColumns - 1);
  for (const int column : {7, 8}) {
    for (const int row : {7, 8}) Remove(shape, column, row);
  }
  for (const int column : {0, kColumns - 1}) {
    for (const int row : {0, kRows - 1}) Remove(shape, column, row);
  }
  return shape;
}

// The top and bottom edges ragged, column by column: 232 cells.
FieldShape RaggedEdges() {
  constexpr std::array<int, kColumns> kTopDepth{1, 0, 2, 1, 0, 1, 0, 0, 1, 2, 0, 1, 0, 2, 1, 0};
  constexpr std::array<int, kColumns> kBottomDepth{0, 2, 1, 0, 1, 0, 2, 1, 0, 0, 1, 0, 2, 1, 0, 1};
  FieldShape shape = Square(0, kColumns - 1);
  for (int column = 0; column < kColumns; ++column) {
    for (int depth = 0; depth < kTopDepth[column]; ++depth) Remove(shape, column, depth);
    for (int depth = 0; depth < kBottomDepth[column]; ++depth) {
      Remove(shape, column, kRows - 1 - depth);
    }
  }
  return shape;
}

// A 2 x 2 notch in the middle of each side: 240 cells.
FieldShape NotchedSides() {
  FieldShape shape = Square(0, kColumns - 1);
  for (const int along : {7, 8}) {
    for (const int depth : {0, 1, kColumns - 2, kColumns - 1}) {
      Remove(shape, along, depth);
      Remove(shape, depth, along);
    }
  }
  return shape;
}

FieldShape NormalShape(int boardNumber) {
  switch ((boardNumber - 1) % 4) {
    case 0: return NotchedCorners();
    case 1: return HoleInTheMiddle();
    case 2: return RaggedEdges();
    default: return NotchedSides();
  }
}

}  // namespace

std::optional<Level> LevelFromName(std::string_view name) {
  for (const LevelInfo& info : kLevels) {
    if (info.name == name) return info.level;
  }
  return std::nullopt;
}

std::string_view LevelName(Level level) { return InfoOf(level).name; }

int MineCountOf(Level level) { return InfoOf(level).mines; }

FieldShape ShapeOf(Level level, int boardNumber) {
  switch (level) {
    case Level::Quick: return Square(6, 10);
    case Level::Small: return Square(3, 11);
    case Level::Normal: return NormalShape(boardNumber);
    case Level::Classic: return Square(0, kColumns - 1);
  }
  return {};
}

}  // namespace glimfield
