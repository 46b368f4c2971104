#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/grid.h"
#include "game/levels.h"
#include "game/random.h"
#include "game/scene.h"

// The minefield of one board: where the mines lie, which cells are open, and the marks the
// player set on covered cells. Cells are grid indices (see grid.h); cells off the field never
// change.

namespace glimfield {

enum class Mark : std::uint8_t { None, Flag, Question };

// What opening cells did.
struct Opening {
  int opened = 0;        // safe cells opened
  bool hitMine = false;  // a mine was opened: the board is lost
};

class Field {
 public:
  explicit Field(const FieldShape& shape);

  // Lays `count` mines at random, sparing `firstCell` and, where the field has room, its
  // neighbours. No safe cell ends up with eight mines around it.
  void LayMines(int count, int firstCell, Random& random);
  // Lays mines at exactly these cells.
  void LayMinesAt(std::span<const int> cells);
  bool HasMines() const { return mineCount_ > 0; }

  bool OnField(int cell) const { return shape_[cell]; }
  bool IsMine(int cell) const { return mines_[cell]; }
  bool IsOpen(int cell) const { return open_[cell]; }
  // On the field and not open, whatever its mark.
  bool IsCovered(int cell) const { return OnField(cell) && !IsOpen(cell); }
  Mark MarkOf(int cell) const { return marks_[cell]; }
  int MinesAround(int cell) const;
  int FlagsAround(int cell) const;
  TileLook LookOf(int cell) const;

  // Opens a covered cell whatever its mark. An opened cell with no mine around floods over its
  // unmarked covered neighbours, and on over those with no mine around.
  Opening Open(int cell);
  // On an open number whose flags around match it: opens every unflagged covered neighbour.
  Opening Chord(int cell);
  // Covered, then flagged, then question, then covered again; open cells keep no mark.
  void CycleMark(int cell);
  void SetMark(int cell, Mark mark);

  int SafeCellCount() const { return cellCount_ - mineCount_; }
  int OpenedCount() const { return openedCount_; }
  bool IsCleared() const { return HasMines() && openedCount_ == SafeCellCount(); }

 private:
  bool TryLayMines(int count, std::span<const int> candidates, Random& random);
  bool SomeSafeCellIsSurrounded() const;
  void OpenOne(int cell);

  FieldShape shape_;
  std::array<bool, kCellCount> mines_{};
  std::array<bool, kCellCount> open_{};
  std::array<Mark, kCellCount> marks_{};
  int cellCount_ = 0;
  int mineCount_ = 0;
  int openedCount_ = 0;
};

}  // namespace glimfield
