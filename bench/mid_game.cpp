#include "bench/mid_game.h"

#include <algorithm>

#include "screen/game_screen.h"

namespace {

constexpr std::uint32_t kHalfPeriod = 250;
constexpr int kFrameOpenCells = 40;  // mid-game: this many cells open, the rest to play
constexpr int kMostPasses = 2000;

int OpenCells(const glimfield::Scene& scene) {
  int open = 0;
  for (const glimfield::Tile& tile : scene.tiles) {
    open += tile.look == glimfield::TileLook::Open || tile.look == glimfield::TileLook::Number;
  }
  return open;
}

bool Readable(const glimfield::Scene& scene) {
  if (scene.screen != glimfield::Screen::Play || scene.bannerShown) return false;
  for (const glimfield::Tile& tile : scene.tiles) {
    if (tile.pickup != glimfield::Pickup::None) return false;
  }
  return true;
}

SimBrowserParams Params(Rect window, Point pageOffset, int deviceScalePercent) {
  SimBrowserParams params;
  params.rect = window;
  params.pageOffset = pageOffset;
  params.deviceScalePercent = deviceScalePercent;
  params.level = glimfield::Level::Normal;
  params.seed = 11;
  return params;
}

Size ScreenFor(Rect window) {
  return {std::max(window.right, SimDesktop::kDefaultScreenSize.width),
          std::max(window.bottom, SimDesktop::kDefaultScreenSize.height)};
}

}  // namespace

MidGame::MidGame(Rect window, Point pageOffset, int deviceScalePercent)
    : desktop(ScreenFor(window)),
      browser(desktop, Params(window, pageOffset, deviceScalePercent)),
      board(desktop.GetPlatform()) {
  ResetGameDiscovery();
  desktop.SetForegroundWindow(browser.Window());
  board.m_mayAct = true;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const glimfield::Scene scene = browser.SceneNow();
    if (Readable(scene) && OpenCells(scene) >= kFrameOpenCells) break;
    board.PlanAndPlay(true);
    desktop.AdvanceClock(static_cast<std::uint32_t>(board.m_actionDelay.load()) + kHalfPeriod);
  }
  board.m_mayAct = false;
  board.FindGame();
  board.ReadBoard();
  board.GetFrameRect(frame);
}
