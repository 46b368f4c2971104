#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Console output plus, for every benchmark "X" that has a partner "X/lower_bound", the time of
// X as a multiple of its lower bound measured in the same run (the medians of both when the
// benchmarks are repeated).
class LowerBoundReporter : public benchmark::ConsoleReporter {
 public:
  static constexpr const char* kSuffix = "/lower_bound";

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, double> m_nanoseconds;  // per iteration, by benchmark name
  std::set<std::string> m_fromMedian;           // names whose time is a median
};

// Runs the registered benchmarks with the reporter above; for a benchmark program's main.
int RunBenchmarksWithLowerBounds(int argc, char** argv);
