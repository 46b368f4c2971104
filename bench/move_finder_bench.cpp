#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "bench/lower_bound_reporter.h"
#include "model/grid_text.h"
#include "model/move_finder.h"

namespace {

// A game of 40 mines some way in: an opened middle, numbers, flags and a question mark.
Grid MidGameGrid() {
  const std::vector<std::string_view> rows{
      "?#############1.", "#############F2.", "#############F2.", "####F######F211.",
      "####222####21...", "####1.1F#F21....", "###F2.11211.....", "###F2...........",
      "####1.....111...", "####111...1F211.", "#####F1..12###21", "####111.12######",
      "####1...2#######", "###F1...3F######", "####22124F######", "####F###F#######",
  };
  return *GridFromText(rows);
}

void PlanMidGame(benchmark::State& state) {
  const Grid grid = MidGameGrid();
  const PlanningFlags flags{.useDualClick = true};
  MoveList moves;
  MoveList dualMoves;
  for (auto _ : state) {
    FindMoves(grid, flags, moves, dualMoves);
    benchmark::DoNotOptimize(moves.data());
    benchmark::DoNotOptimize(dualMoves.data());
  }
  state.counters["moves"] = static_cast<double>(moves.size());
  state.counters["dualMoves"] = static_cast<double>(dualMoves.size());
}

// Planning takes one working copy of the grid; copying it once is the floor.
void CopyGridOnce(benchmark::State& state) {
  const Grid grid = MidGameGrid();
  for (auto _ : state) {
    Grid copy = grid;
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(PlanMidGame);
BENCHMARK(CopyGridOnce)->Name(std::string("PlanMidGame") + LowerBoundReporter::kSuffix);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
