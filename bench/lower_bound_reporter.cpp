#include "bench/lower_bound_reporter.h"

#include <cstdio>

namespace {

// The benchmark's name without its clock ("/manual_time", "/real_time") and a fixed number of
// iterations, so that a benchmark and its lower bound pair up however they are measured.
std::string PairingName(const benchmark::BenchmarkReporter::Run& run) {
  benchmark::BenchmarkName name = run.run_name;
  name.time_type.clear();
  name.iterations.clear();
  return name.str();
}

}  // namespace

void LowerBoundReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions the median stands for the benchmark; without, its one run does.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const std::string name = PairingName(run);
    if (median) m_fromMedian.insert(name);
    if (!median && (run.run_type != Run::RT_Iteration || m_fromMedian.contains(name))) continue;
    if (run.iterations == 0) continue;
    const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    m_nanoseconds[name] = seconds * 1e9;
  }
}

void LowerBoundReporter::Finalize() {
  ConsoleReporter::Finalize();
  const std::string suffix = kSuffix;
  for (const auto& [name, nanoseconds] : m_nanoseconds) {
    const auto bound = m_nanoseconds.find(name + suffix);
    if (bound == m_nanoseconds.end() || bound->second <= 0) continue;
    std::printf("%s: %.1f ns, %.1f x its lower bound (%.1f ns)\n", name.c_str(), nanoseconds,
                nanoseconds / bound->second, bound->second);
  }
}

int RunBenchmarksWithLowerBounds(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  LowerBoundReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
