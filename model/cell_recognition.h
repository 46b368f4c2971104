#pragma once

#include <array>

#include "model/cell.h"
#include "screen/ext_bitmap.h"

// Reading the play field's cells from a captured board frame with small templates.

// The templates of cell recognition, loaded from the program's resources.
struct CellTemplates {
  std::array<CExtBitmap, 42> cells;  // resources 3000 to 3041, index = id - 3000
  CExtBitmap markerLine;             // 5095
  CExtBitmap markerLeft;             // 5098, the yellow sample
  CExtBitmap markerRight;            // 5099, the green sample
  CExtBitmap hintProbe;              // 5096
  CExtBitmap scanProbe;              // 5097
};

// Loads every template; false when one is missing (the others are still loaded).
bool LoadCellTemplates(CellTemplates& templates);

enum class Marker { None, Left, Right };

// The cell whose reference point is (x, y) in the frame: the first template that matches, in
// the fixed order of the classification table; CELL_OPEN when none does.
Cell ClassifyCell(const CellTemplates& templates, const CExtBitmap& frame, int x, int y);

// A cell marker drawn over the cell whose marker probe is (x, y), four pixels above its
// reference point: which click it asks for, if any.
Marker DetectMarker(const CellTemplates& templates, const CExtBitmap& frame, int x, int y);

struct PowerUps {
  bool hintReady = false;
  bool scanReady = false;
};

// The ready lights in a capture of the power-up bar (game (26, 480) to (126, 504)).
PowerUps ReadPowerUpLights(const CellTemplates& templates, const CExtBitmap& bar);
