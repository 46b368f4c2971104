// The board view's longest paint while another thread runs game discovery on a large window
// that does not show the game: each discovery step searches one region of a 3840 x 2160 window
// for the anchor. A paint that waits for such a step shows as a stalled window. The lower bound
// is the longest paint of the same board with no discovery running. The time reported is the
// mean of each iteration's longest paint; longest_ms is the longest of all.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "bench/lower_bound_reporter.h"
#include "model/bitmap_view_painter.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kScreen{3840, 2160};
constexpr Size kViewSize{227, 232};
// Paints per iteration; the iteration's time is the longest of them.
constexpr int kPaintsPerIteration = 40;
// The view is repainted this often while the worker plays.
constexpr auto kPaintPeriod = std::chrono::milliseconds(5);

// A browser the size of the screen whose page shows anything but the game.
void AddLargeWindowWithoutTheGame(SimDesktop& desktop) {
  desktop.CreateTopLevelWindow({.className = "Chrome_WidgetWin_1",
                                .title = "News - Chromium",
                                .rect = {0, 0, kScreen.width, kScreen.height},
                                .colour = 0x00E0E8F0});
}

// The longest of kPaintsPerIteration paints, in seconds.
double LongestPaint(CGlimfieldBoard& board, BitmapViewPainter& painter) {
  double longest = 0;
  for (int paint = 0; paint < kPaintsPerIteration; ++paint) {
    const Clock::time_point start = Clock::now();
    board.OnPaint(painter, kViewSize);
    longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    std::this_thread::sleep_for(kPaintPeriod);
  }
  return longest;
}

void Paint(benchmark::State& state, bool discoveryRuns) {
  ResetGameDiscovery();
  SimDesktop desktop(kScreen);
  AddLargeWindowWithoutTheGame(desktop);
  CGlimfieldBoard board(desktop.GetPlatform());
  CExtBitmap view(kViewSize.width, kViewSize.height);
  BitmapViewPainter painter(view);

  std::atomic<bool> done{false};
  std::thread discovery([&] {
    while (discoveryRuns && !done) {
      if (board.FindGame()) board.ReadBoard();
    }
  });
  double longest = 0;
  for (auto _ : state) {
    const double seconds = LongestPaint(board, painter);
    longest = std::max(longest, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["longest_ms"] = longest * 1000;
  done = true;
  discovery.join();
}

void LongestPaintDuringDiscovery(benchmark::State& state) { Paint(state, true); }
void LongestPaintDuringDiscoveryLowerBound(benchmark::State& state) { Paint(state, false); }

const std::string kLowerBound = LowerBoundReporter::kSuffix;
// A few iterations each: an iteration lasts at least its paints' pauses, 200 ms.
BENCHMARK(LongestPaintDuringDiscovery)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LongestPaintDuringDiscoveryLowerBound)
    ->Name("LongestPaintDuringDiscovery" + kLowerBound)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
