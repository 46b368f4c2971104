#include "tests/integration/hosted_game.h"

#include "screen/game_screen.h"

namespace {

constexpr std::uint32_t kHalfPeriod = 250;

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
  desktop.AdvanceClock(board.RunPass(true, true).actionDelay + kHalfPeriod);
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
