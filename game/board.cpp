#include "game/board.h"

#include <vector>

namespace glimfield {

Board::Board(Level level, int boardNumber, std::uint32_t sessionSeed)
    : level_(level),
      random_(BoardSeed(sessionSeed, boardNumber)),
      field_(ShapeOf(level, boardNumber)) {}

Outcome Board::PrimaryClick(int cell) {
  if (over_) return {};
  if (powerUps_.ScanArmed()) return Scan(cell);
  if (field_.LookOf(cell) != TileLook::Covered) return {};
  if (!field_.HasMines()) field_.LayMines(MineCountOf(level_), cell, random_);
  const bool collected = Collect(cell, Pickup::LeftClick);
  return Settle(field_.Open(cell), collected);
}

Outcome Board::SecondaryPress(int cell) {
  if (over_) return {};
  if (field_.LookOf(cell) == TileLook::Covered && Collect(cell, Pickup::RightClick)) {
    field_.SetMark(cell, Mark::Flag);
    return {.pickupCollected = true};
  }
  field_.CycleMark(cell);
  return {};
}

Outcome Board::Chord(int cell) {
  if (over_) return {};
  return Settle(field_.Chord(cell), false);
}

Outcome Board::UseHint() {
  if (over_ || !powerUps_.HintReady()) return {};
  std::vector<int> safeCells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (field_.IsCovered(cell) && !field_.IsMine(cell)) safeCells.push_back(cell);
  }
  if (safeCells.empty()) return {};
  powerUps_.UseHint();
  const int chosen = safeCells[random_.Below(static_cast<int>(safeCells.size()))];
  return Settle(field_.Open(chosen), false);
}

Outcome Board::Scan(int cell) {
  powerUps_.UseScan();
  Opening total;
  for (const int near : BlockAround(cell, true)) {
    if (!field_.IsCovered(near)) continue;
    if (field_.IsMine(near)) {
      field_.SetMark(near, Mark::Flag);
    } else {
      total.opened += field_.Open(near).opened;
    }
  }
  return Settle(total, false);
}

bool Board::Collect(int cell, Pickup kind) {
  if (!pickup_.IsAt(cell, kind)) return false;
  pickup_ = {};
  ++pickupsCollected_;
  return true;
}

Outcome Board::Settle(const Opening& opening, bool pickupCollected) {
  Outcome outcome{.opened = opening.opened, .pickupCollected = pickupCollected};
  if (pickup_.kind != Pickup::None && field_.IsOpen(pickup_.cell)) pickup_ = {};
  if (opening.hitMine) {
    over_ = outcome.lost = true;
    return outcome;
  }
  if (opening.opened == 0) return outcome;
  ++openingActions_;
  if (field_.IsCleared()) {
    over_ = outcome.won = true;
    return outcome;
  }
  outcome.powerUpsEarned = powerUps_.Unlock(field_.OpenedCount(), field_.SafeCellCount());
  if (openingActions_ % kOpeningActionsPerPickup == 0 && pickup_.kind == Pickup::None) {
    pickup_ = ChoosePickup(field_, random_);
  }
  return outcome;
}

Tile Board::TileOf(int cell) const {
  Tile tile{.look = field_.LookOf(cell)};
  if (tile.look == TileLook::Number) tile.number = field_.MinesAround(cell);
  if (pickup_.IsAt(cell)) tile.pickup = pickup_.kind;
  return tile;
}

}  // namespace glimfield
