#pragma once

#include "game/canvas.h"
#include "game/scene.h"

namespace glimfield {

// The background sand at any point: a texture that repeats with the field's tiles.
Rgb SandAt(int x, int y);

// Draws a tile of the field, and a pickup's balloon, which floats over the tiles above it.
void DrawTile(Canvas& canvas, int column, int row, const Tile& tile);
void DrawPickup(Canvas& canvas, int column, int row, Pickup pickup);

}  // namespace glimfield
