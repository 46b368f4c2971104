#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/lower_bound_reporter.h"
#include "model/bitmap_view_painter.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"

namespace {

constexpr Size kViewSize{227, 232};

// A mid-game board with hints shown: every cell code, some numbers, and marks of each kind.
void MidGame(CGlimfieldBoard& board) {
  std::mt19937 random(1005);
  for (Cell& cell : board.m_grid) {
    const int code = static_cast<int>(random() % 6);
    cell = {code, code == CELL_NUMBER ? 1 + static_cast<int>(random() % 7) : 0};
  }
  board.m_moves = {CellMove(1, 1), CellMove(2, 5), MineMove(3, 3), ScanMove(5, 5),
                   HintButtonMove()};
  board.m_dualMoves = {CellMove(9, 9), CellMove(10, 4)};
  board.m_boardShown = true;
  board.m_showHints = true;
  board.m_games = 12;
  board.m_tokens = 1450;
  board.m_best = 290;
}

void BoardViewPaint(benchmark::State& state) {
  SimDesktop desktop;
  CGlimfieldBoard board(desktop.GetPlatform());
  MidGame(board);
  CExtBitmap view(kViewSize.width, kViewSize.height);
  BitmapViewPainter painter(view);
  for (auto _ : state) {
    board.OnPaint(painter, kViewSize);
    benchmark::DoNotOptimize(view.GetPixelValue(50, 50));
  }
}

// One copy of the view's pixels: the floor for anything that paints all of them.
void BoardViewPaintLowerBound(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(kViewSize.width) * kViewSize.height * 4;
  std::vector<std::byte> source(bytes, std::byte{0x5A});
  std::vector<std::byte> target(bytes);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}

const std::string kLowerBound = LowerBoundReporter::kSuffix;
BENCHMARK(BoardViewPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardViewPaintLowerBound)
    ->Name("BoardViewPaint" + kLowerBound)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
