#pragma once

#include <array>

#include "game/grid.h"
#include "game/scene.h"

// The boards of each level: which cells of the 16 x 16 grid belong to the field, and how many
// mines it holds.

namespace glimfield {

// True for the cells that belong to the field.
using FieldShape = std::array<bool, kCellCount>;

// The field of a level's board; the Normal level changes its outline from board to board.
FieldShape ShapeOf(Level level, int boardNumber);

int MineCountOf(Level level);

}  // namespace glimfield
