#pragma once

#include "game/board.h"
#include "game/scene.h"
#include "model/cell.h"

// What a perfect reading of Glimfield gives, taken from the game itself instead of its picture:
// the yardstick the tests and tools hold the program's reading and planning against.

// The cell code and number of one tile as the program reads it.
Cell CellOfTile(const glimfield::Tile& tile);

// Every tile of the scene, or of the board, as a grid.
Grid GridOf(const glimfield::Scene& scene);
Grid GridOf(const glimfield::Board& board);
