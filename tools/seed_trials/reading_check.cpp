#include "tools/seed_trials/reading_check.h"

#include <algorithm>

#include "tools/game_grid/game_grid.h"

ReadingTally& ReadingTally::operator+=(const ReadingTally& other) {
  looks += other.looks;
  skippedLooks += other.skippedLooks;
  unreadLooks += other.unreadLooks;
  cells += other.cells;
  misreadCells += other.misreadCells;
  misreadLooks += other.misreadLooks;
  return *this;
}

bool ShowsWholeField(const glimfield::Scene& scene) {
  return scene.screen == glimfield::Screen::Play && !scene.paused && !scene.bannerShown;
}

int CheckLook(const Grid& read, const glimfield::Scene& shown, ReadingTally& tally) {
  if (!ShowsWholeField(shown)) {
    ++tally.skippedLooks;
    return 0;
  }
  const Grid expected = GridOf(shown);
  int misread = 0;
  for (std::size_t cell = 0; cell < read.size(); ++cell) {
    misread += read[cell] == expected[cell] ? 0 : 1;
  }
  ++tally.looks;
  tally.cells += static_cast<long long>(read.size());
  tally.misreadCells += misread;
  tally.misreadLooks += misread > 0 ? 1 : 0;
  return misread;
}

void CheckLookPassedOver(const glimfield::Scene& shown, ReadingTally& tally) {
  const bool anyPickup = std::ranges::any_of(shown.tiles, [](const glimfield::Tile& tile) {
    return tile.pickup != glimfield::Pickup::None;
  });
  if (ShowsWholeField(shown) && !anyPickup) ++tally.unreadLooks;
}
