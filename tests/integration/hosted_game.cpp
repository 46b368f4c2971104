#include "tests/integration/hosted_game.h"

#include "screen/game_screen.h"

namespace {

constexpr std::uint32_t kHalfPeriod = 250;

Cell CellOf(const glimfield::Tile& tile) {
  switch (tile.look) {
    case glimfield::TileLook::OffField: return {CELL_OFF_FIELD, 0};
    case glimfield::TileLook::Covered: return {CELL_COVERED, 0};
    case glimfield::TileLook::Flagged: return {CELL_FLAGGED, 0};
    case glimfield::TileLook::Question: return {CELL_QUESTION, 0};
    case glimfield::TileLook::Open: return {CELL_OPEN, 0};
    case glimfield::TileLook::Number: return {CELL_NUMBER, tile.number};
  }
  return {};
}

// Discovery state is process-wide; every hosted game starts from a fresh one.
SimDesktop& FreshDiscovery(SimDesktop& desktop) {
  ResetGameDiscovery();
  return desktop;
}

}  // namespace

HostedGame::HostedGame(const SimBrowserParams& params)
    : browser(FreshDiscovery(desktop), params), board(desktop.GetPlatform()) {
  desktop.SetForegroundWindow(browser.Window());
}

void HostedGame::PlayPass() {
  board.m_mayAct = true;
  board.PlanAndPlay(true);
  desktop.AdvanceClock(static_cast<std::uint32_t>(board.m_actionDelay.load()) + kHalfPeriod);
}

bool HostedGame::PlayUntil(const std::function<bool()>& done, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    if (done()) return true;
    PlayPass();
  }
  return done();
}

bool HostedGame::Look() {
  board.m_mayAct = false;
  return board.FindGame() && board.ReadBoard();
}

Grid GridOf(const glimfield::Scene& scene) {
  Grid grid;
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      grid[GridIndex(column, row)] = CellOf(scene.At(column, row));
    }
  }
  return grid;
}
