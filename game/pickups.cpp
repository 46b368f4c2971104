#include "game/pickups.h"

#include <vector>

namespace glimfield {
namespace {

std::vector<int> CellsFor(const Field& field, Pickup kind) {
  std::vector<int> cells;
  for (int cell = CellIndex(0, 1); cell < kCellCount; ++cell) {
    const bool unmarked = field.LookOf(cell) == TileLook::Covered;
    if (unmarked && field.IsMine(cell) == (kind == Pickup::RightClick)) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

PickupSpot ChoosePickup(const Field& field, Random& random) {
  const Pickup drawn = random.Below(2) == 0 ? Pickup::LeftClick : Pickup::RightClick;
  const Pickup other = drawn == Pickup::LeftClick ? Pickup::RightClick : Pickup::LeftClick;
  for (const Pickup kind : {drawn, other}) {
    const std::vector<int> cells = CellsFor(field, kind);
    if (!cells.empty()) return {cells[random.Below(static_cast<int>(cells.size()))], kind};
  }
  return {};
}

}  // namespace glimfield
