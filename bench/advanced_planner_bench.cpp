#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/lower_bound_reporter.h"
#include "model/advanced_planner.h"
#include "model/grid_text.h"
#include "model/move_finder.h"

namespace {

// The reading the advanced planner took longest over in win-rate's run of 10 000 boards per
// level with the program's default options (normal level, seed 8522).
Grid HardestMet() {
  const std::vector<std::string_view> rows{
      "---##########---", "--############--", "-##############-", "#########3322###",
      "#######F##1#####", "######222112####", "#####21..124####", "###3##1..1FF####",
      "######321123####", "#####3FF1..1####", "#######31..1####", "#######21..1####",
      "######2F2111####", "-##############-", "--###########F--", "---##########---"};
  return *GridFromText(rows);
}

constexpr PlanningFlags kFlags{.useDualClick = true, .useScan = true};

template <Grid (*MakeGrid)(), bool kAdvanced>
void PlanPass(benchmark::State& state) {
  const Grid grid = MakeGrid();
  MoveList moves;
  MoveList dualMoves;
  for (auto _ : state) {
    if constexpr (kAdvanced) {
      FindAdvancedMoves(grid, kFlags, moves, dualMoves);
    } else {
      FindMoves(grid, kFlags, moves, dualMoves);
    }
    benchmark::DoNotOptimize(moves.data());
    benchmark::DoNotOptimize(dualMoves.data());
  }
  state.counters["moves"] = static_cast<double>(moves.size());
}

// Each advanced pass is reported as a multiple of the standard planner's (FindMoves) pass on the
// same reading.
BENCHMARK(PlanPass<HardestMet, true>)
    ->Name("AdvancedPassHardestMet")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PlanPass<HardestMet, false>)
    ->Name(std::string("AdvancedPassHardestMet") + LowerBoundReporter::kSuffix)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
