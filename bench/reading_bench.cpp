// The cost of looking at the game: one full reading of a mid-game board frame, one discovery
// step searching a quarter of a 1280 x 1024 window, and one confirming step around the last
// anchor; each beside the capture and pixel reads it cannot do without.

#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>

#include "bench/lower_bound_reporter.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_browser.h"
#include "screen/pattern_search.h"

namespace {

constexpr std::uint32_t kHalfPeriod = 250;
constexpr int kFrameOpenCells = 40;  // mid-game: this many cells open, the rest to play

unsigned SumPixels(const CExtBitmap& bitmap, const Rect& rect) {
  unsigned sum = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    const std::span<const std::byte> row = bitmap.Row(y);
    for (int x = rect.left; x < rect.right; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row.data() + x * 4, sizeof pixel);
      sum += pixel;
    }
  }
  return sum;
}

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

// Glimfield played by Tessaro on the simulated desktop up to a mid-game play field, with the
// game located.
struct MidGame {
  MidGame(Rect window, Point pageOffset)
      : browser(desktop, Params(window, pageOffset)), board(desktop.GetPlatform()) {
    ResetGameDiscovery();
    desktop.SetForegroundWindow(browser.Window());
    board.m_mayAct = true;
    for (int pass = 0; pass < 2000; ++pass) {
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

  static SimBrowserParams Params(Rect window, Point pageOffset) {
    SimBrowserParams params;
    params.rect = window;
    params.pageOffset = pageOffset;
    params.level = glimfield::Level::Normal;
    params.seed = 11;
    return params;
  }

  SimDesktop desktop;
  SimBrowser browser;
  CGlimfieldBoard board;
  Rect frame;
};

MidGame& SmallWindowGame() {
  static MidGame game({100, 60, 900, 760}, {32, 104});
  return game;
}

// The game in the bottom-right quarter of a full-screen window: the top-left quarter is
// searched in vain.
MidGame& FullScreenGame() {
  static MidGame game({0, 0, 1280, 1024}, {660, 470});
  return game;
}

void ReadFrameMidGame(benchmark::State& state) {
  MidGame& game = SmallWindowGame();
  for (auto _ : state) benchmark::DoNotOptimize(game.board.ReadFrame(game.frame));
  if (!game.board.m_inGame) state.SkipWithError("the play field was not read");
}

// Capturing the frame and the power-up bar is the least a reading does.
void ReadFrameMidGameLowerBound(benchmark::State& state) {
  MidGame& game = SmallWindowGame();
  const Point bar = game.board.GameToScreen({26, 480});
  for (auto _ : state) {
    CExtBitmap frame;
    CExtBitmap powerUps;
    int depth = 0;
    frame.CaptureScreenRect(game.desktop, game.frame, depth);
    powerUps.CaptureScreenRect(game.desktop, {bar.x, bar.y, bar.x + 100, bar.y + 24}, depth);
    benchmark::DoNotOptimize(frame.GetPixelValue(0, 0) + powerUps.GetPixelValue(0, 0));
  }
}

void LocateGameQuarter(benchmark::State& state) {
  MidGame& game = FullScreenGame();
  for (auto _ : state) {
    s_nSearchRegion = 0;
    s_bAnchorFound = false;
    benchmark::DoNotOptimize(game.board.m_screen.LocateGame());
  }
}

// Capturing the window and reading each pixel of the quarter once.
void LocateGameQuarterLowerBound(benchmark::State& state) {
  MidGame& game = FullScreenGame();
  const WindowHandle window = game.browser.Window();
  for (auto _ : state) {
    CaptureWindowArea(game.desktop.GetPlatform(), window);
    benchmark::DoNotOptimize(SumPixels(s_hWindowCapture, {0, 0, 641, 513}));
  }
}

void LocateGameConfirm(benchmark::State& state) {
  MidGame& game = SmallWindowGame();
  GameScreen& screen = game.board.m_screen;
  screen.LocateGame();
  for (auto _ : state) benchmark::DoNotOptimize(screen.LocateGame());
  if (s_nSearchRegion != 7) state.SkipWithError("the anchor was not confirmed");
}

// Capturing the window and reading the 51 x 51 box once.
void LocateGameConfirmLowerBound(benchmark::State& state) {
  MidGame& game = SmallWindowGame();
  const WindowHandle window = game.browser.Window();
  const Point anchor = game.board.m_screen.GetAnchor();
  const Rect box{anchor.x - 25, anchor.y - 25, anchor.x + 26, anchor.y + 26};
  for (auto _ : state) {
    CaptureWindowArea(game.desktop.GetPlatform(), window);
    benchmark::DoNotOptimize(SumPixels(s_hWindowCapture, box));
  }
}

const std::string kLowerBound = LowerBoundReporter::kSuffix;
BENCHMARK(ReadFrameMidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFrameMidGameLowerBound)
    ->Name("ReadFrameMidGame" + kLowerBound)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LocateGameQuarter)->Unit(benchmark::kMicrosecond);
BENCHMARK(LocateGameQuarterLowerBound)
    ->Name("LocateGameQuarter" + kLowerBound)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LocateGameConfirm)->Unit(benchmark::kMicrosecond);
BENCHMARK(LocateGameConfirmLowerBound)
    ->Name("LocateGameConfirm" + kLowerBound)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
