// The cost of looking at the game on the simulated desktop: one full reading of a mid-game
// board frame, one discovery step searching a quarter of a 1280 x 1024 window, and one
// confirming step around the last anchor; each beside the capture and pixel reads it cannot
// do without. Then the same on scaled displays, on a frozen picture of the screen: a reading
// at each scale beside one at 1 : 1, the search of a whole window at every scale beside the
// capture of that window, and a confirming step at the scale beside one at 1 : 1.

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "bench/frozen_screen.h"
#include "bench/lower_bound_reporter.h"
#include "bench/mid_game.h"
#include "screen/game_screen.h"

namespace {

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

// Discovery keeps process-wide state, which the games here share: each benchmark that steps
// discovery first finds its own game afresh.
void Relocate(MidGame& game) {
  constexpr int kMostSteps = 40;
  ResetGameDiscovery();
  for (int step = 0; step < kMostSteps && !game.board.m_screen.LocateGame(); ++step) {
    game.desktop.AdvanceClock(500);
  }
}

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

// Capturing the part of a window a discovery step searches (window coordinates) and reading
// each of its pixels once.
void CaptureAndReadPart(benchmark::State& state, MidGame& game, const Rect& part) {
  Rect window;
  game.desktop.GetWindowRect(game.browser.Window(), window);
  const Rect onScreen{window.left + part.left, window.top + part.top, window.left + part.right,
                      window.top + part.bottom};
  for (auto _ : state) {
    CExtBitmap bitmap;
    int depth = 0;
    bitmap.CaptureScreenRect(game.desktop, onScreen, depth);
    benchmark::DoNotOptimize(SumPixels(bitmap, {0, 0, part.Width(), part.Height()}));
  }
}

void LocateGameQuarterLowerBound(benchmark::State& state) {
  CaptureAndReadPart(state, FullScreenGame(), {0, 0, 641, 513});
}

void LocateGameConfirm(benchmark::State& state) {
  MidGame& game = SmallWindowGame();
  GameScreen& screen = game.board.m_screen;
  Relocate(game);
  for (auto _ : state) benchmark::DoNotOptimize(screen.LocateGame());
  if (s_nSearchRegion != 7) state.SkipWithError("the anchor was not confirmed");
}

// The 51 x 51 box around the anchor.
void LocateGameConfirmLowerBound(benchmark::State& state) {
  MidGame& game = SmallWindowGame();
  const Point anchor = game.board.m_screen.GetAnchor();
  CaptureAndReadPart(state, game, {anchor.x - 25, anchor.y - 25, anchor.x + 26, anchor.y + 26});
}

// A mid-game on a screen of 1280 x 1024 points at the display scale, filled by the browser,
// the game in its bottom-right part (the scaled search tries every position above and left of
// it first), and a board that looks at a frozen picture of that screen: a look then costs
// Tessaro's own work and the copy of the pixels it reads, not the simulated browser's painting.
struct FrozenLook {
  explicit FrozenLook(int percent)
      : game(Window(percent),
             {Window(percent).right - 620 * percent / 100,
              Window(percent).bottom - 560 * percent / 100},
             percent),
        screen(game.desktop),
        board(Platform{game.desktop, game.desktop, screen, game.desktop}) {
    Relocate();
  }

  static Rect Window(int percent) { return {0, 0, 1280 * percent / 100, 1024 * percent / 100}; }

  // Finds the game afresh, as the first look at a new window does.
  void Relocate() {
    constexpr int kMostSteps = 40;
    ResetGameDiscovery();
    for (int step = 0; step < kMostSteps && !(board.FindGame() && board.m_screen.LocateGame());
         ++step) {
      game.desktop.AdvanceClock(500);
    }
    board.GetFrameRect(frame);
  }

  MidGame game;
  FrozenScreen screen;
  CGlimfieldBoard board;
  Rect frame;
};

FrozenLook& LookAt(int percent) {
  static std::map<int, std::unique_ptr<FrozenLook>> looks;
  std::unique_ptr<FrozenLook>& look = looks[percent];
  if (!look) look = std::make_unique<FrozenLook>(percent);
  return *look;
}

void ReadFrameAtScale(benchmark::State& state, int percent) {
  FrozenLook& look = LookAt(percent);
  for (auto _ : state) benchmark::DoNotOptimize(look.board.ReadFrame(look.frame));
  if (!look.board.m_inGame) state.SkipWithError("the play field was not read");
}

// The whole window searched at every candidate scale until the game's own is found, as the
// step that ends a round at 1 : 1 does.
void LocateGameAtScales(benchmark::State& state, int percent) {
  FrozenLook& look = LookAt(percent);
  look.Relocate();
  GameScreen& screen = look.board.m_screen;
  for (auto _ : state) {
    s_scale = {};
    s_bAnchorFound = false;
    s_bScaledSearchDue = true;
    s_nSearchRegion = 5;
    benchmark::DoNotOptimize(screen.LocateGame());
  }
  if (screen.Projection().scale.IsUnit()) state.SkipWithError("the scale was not found");
}

// Capturing the whole window and reading each of its pixels once.
void CaptureAndReadWindow(benchmark::State& state, int percent) {
  FrozenLook& look = LookAt(percent);
  const Rect window = FrozenLook::Window(percent);
  for (auto _ : state) {
    CExtBitmap bitmap;
    int depth = 0;
    bitmap.CaptureScreenRect(look.screen, {0, 0, window.right + 1, window.bottom + 1}, depth);
    benchmark::DoNotOptimize(SumPixels(bitmap, {0, 0, window.right + 1, window.bottom + 1}));
  }
}

void LocateGameConfirmAtScale(benchmark::State& state, int percent) {
  FrozenLook& look = LookAt(percent);
  look.Relocate();
  for (auto _ : state) benchmark::DoNotOptimize(look.board.m_screen.LocateGame());
  if (!s_bAnchorFound) state.SkipWithError("the anchor was not confirmed");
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

// Each scaled look is reported as a multiple of its partner: the same look at 1 : 1 for a
// reading and a confirmation, the capture of the whole window for the search at every scale.
void RegisterScaledLooks() {
  for (const int percent : {125, 150, 175, 200}) {
    const std::string at = "/" + std::to_string(percent);
    const auto microseconds = [](benchmark::internal::Benchmark* benchmark) {
      benchmark->Unit(benchmark::kMicrosecond);
    };
    microseconds(
        benchmark::RegisterBenchmark(("ReadFrameAtScale" + at).c_str(), ReadFrameAtScale, percent));
    microseconds(benchmark::RegisterBenchmark(("ReadFrameAtScale" + at + kLowerBound).c_str(),
                                              ReadFrameAtScale, 100));
    microseconds(benchmark::RegisterBenchmark(("LocateGameAtScales" + at).c_str(),
                                              LocateGameAtScales, percent));
    microseconds(benchmark::RegisterBenchmark(("LocateGameAtScales" + at + kLowerBound).c_str(),
                                              CaptureAndReadWindow, percent));
    microseconds(benchmark::RegisterBenchmark(("LocateGameConfirmAtScale" + at).c_str(),
                                              LocateGameConfirmAtScale, percent));
    microseconds(benchmark::RegisterBenchmark(
        ("LocateGameConfirmAtScale" + at + kLowerBound).c_str(), LocateGameConfirmAtScale, 100));
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterScaledLooks();
  return RunBenchmarksWithLowerBounds(argc, argv);
}
