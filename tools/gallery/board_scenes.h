#pragma once

#include <span>

#include "model/glimfield_board.h"

// States of the board view worth looking at, shared by the gallery and the gui tests. Each
// puts a freshly made board into its state under the board's lock.
struct BoardScene {
  const char* name;  // also the gallery's file name
  void (*setUp)(CGlimfieldBoard& board);
};

// The skin alone; a grid with every cell code and every number; the same grid with planned
// moves of every kind; each pressed game-screen button with its pointer; statistics.
std::span<const BoardScene> BoardScenes();

// The grid with planned moves of every kind and statistics: the board of the composed window.
void SetUpHintScene(CGlimfieldBoard& board);
