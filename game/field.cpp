#include "game/field.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace glimfield {
namespace {

// A safe cell with this many mines around would need a number the tiles cannot show.
constexpr int kSurrounded = 8;
// Re-dealing this often without success gives up on the rule rather than hang: only a field
// far more crowded than any level can get there.
constexpr int kDealAttempts = 1000;

}  // namespace

Field::Field(const FieldShape& shape)
    : shape_(shape), cellCount_(static_cast<int>(std::count(shape.begin(), shape.end(), true))) {}

void Field::LayMines(int count, int firstCell, Random& random) {
  const CellGroup around = NeighboursOf(firstCell);
  const auto aroundOnField =
      std::count_if(around.begin(), around.end(), [this](int cell) { return OnField(cell); });
  const bool roomToSpareAround = cellCount_ - 1 - aroundOnField >= count;
  std::vector<int> candidates;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const bool spared =
        cell == firstCell ||
        (roomToSpareAround && std::find(around.begin(), around.end(), cell) != around.end());
    if (OnField(cell) && !spared) candidates.push_back(cell);
  }
  count = std::min(count, static_cast<int>(candidates.size()));
  for (int attempt = 0; attempt < kDealAttempts; ++attempt) {
    if (TryLayMines(count, candidates, random)) return;
  }
}

bool Field::TryLayMines(int count, std::span<const int> candidates, Random& random) {
  std::vector<int> pool(candidates.begin(), candidates.end());
  const int size = static_cast<int>(pool.size());
  for (int i = 0; i < count; ++i) std::swap(pool[i], pool[i + random.Below(size - i)]);
  LayMinesAt(std::span<const int>(pool).first(count));
  return !SomeSafeCellIsSurrounded();
}

void Field::LayMinesAt(std::span<const int> cells) {
  mines_.fill(false);
  for (const int cell : cells) mines_[cell] = OnField(cell);
  mineCount_ = static_cast<int>(std::count(mines_.begin(), mines_.end(), true));
}

bool Field::SomeSafeCellIsSurrounded() const {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (OnField(cell) && !IsMine(cell) && MinesAround(cell) >= kSurrounded) return true;
  }
  return false;
}

int Field::MinesAround(int cell) const {
  const CellGroup around = NeighboursOf(cell);
  return static_cast<int>(
      std::count_if(around.begin(), around.end(), [this](int n) { return IsMine(n); }));
}

int Field::FlagsAround(int cell) const {
  const CellGroup around = NeighboursOf(cell);
  return static_cast<int>(std::count_if(around.begin(), around.end(), [this](int n) {
    return IsCovered(n) && MarkOf(n) == Mark::Flag;
  }));
}

TileLook Field::LookOf(int cell) const {
  if (!OnField(cell)) return TileLook::OffField;
  if (IsOpen(cell)) return MinesAround(cell) == 0 ? TileLook::Open : TileLook::Number;
  switch (MarkOf(cell)) {
    case Mark::Flag: return TileLook::Flagged;
    case Mark::Question: return TileLook::Question;
    case Mark::None: break;
  }
  return TileLook::Covered;
}

Opening Field::Open(int cell) {
  Opening opening;
  if (!IsCovered(cell)) return opening;
  if (IsMine(cell)) {
    opening.hitMine = true;
    return opening;
  }
  const int before = openedCount_;
  std::vector<int> toFlood;
  OpenOne(cell);
  if (MinesAround(cell) == 0) toFlood.push_back(cell);
  while (!toFlood.empty()) {
    const int zero = toFlood.back();
    toFlood.pop_back();
    for (const int next : NeighboursOf(zero)) {
      if (!IsCovered(next) || MarkOf(next) != Mark::None) continue;
      OpenOne(next);
      if (MinesAround(next) == 0) toFlood.push_back(next);
    }
  }
  opening.opened = openedCount_ - before;
  return opening;
}

void Field::OpenOne(int cell) {
  open_[cell] = true;
  marks_[cell] = Mark::None;
  ++openedCount_;
}

Opening Field::Chord(int cell) {
  Opening total;
  if (LookOf(cell) != TileLook::Number || FlagsAround(cell) != MinesAround(cell)) return total;
  for (const int next : NeighboursOf(cell)) {
    if (!IsCovered(next) || MarkOf(next) == Mark::Flag) continue;
    const Opening opening = Open(next);
    total.opened += opening.opened;
    total.hitMine = total.hitMine || opening.hitMine;
  }
  return total;
}

void Field::CycleMark(int cell) {
  if (!IsCovered(cell)) return;
  switch (MarkOf(cell)) {
    case Mark::None: SetMark(cell, Mark::Flag); break;
    case Mark::Flag: SetMark(cell, Mark::Question); break;
    case Mark::Question: SetMark(cell, Mark::None); break;
  }
}

void Field::SetMark(int cell, Mark mark) {
  if (IsCovered(cell)) marks_[cell] = mark;
}

}  // namespace glimfield
