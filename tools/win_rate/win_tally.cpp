#include "tools/win_rate/win_tally.h"

#include <cmath>
#include <cstdio>

void WinTally::Add(std::uint32_t seed, const TrialOutcome& outcome) {
  ++boards;
  wins += outcome.won ? 1 : 0;
  unfinished += outcome.finished ? 0 : 1;
  guesses += outcome.guesses;
  plans += outcome.plans;
  planSeconds += outcome.planSeconds;
  if (outcome.worstPlanSeconds > worstPlanSeconds) {
    worstPlanSeconds = outcome.worstPlanSeconds;
    worstSeed = seed;
    worstPlanGrid = outcome.worstPlanGrid;
  }
  reading += outcome.reading;
  if (outcome.firstMisread && !firstMisread) {
    firstMisreadSeed = seed;
    firstMisread = outcome.firstMisread;
  }
}

RateInterval WinRate(int wins, int boards) {
  if (boards == 0) return {};
  constexpr double kZ = 1.959964;
  const double n = boards;
  const double p = wins / n;
  const double centre = (p + kZ * kZ / (2 * n)) / (1 + kZ * kZ / n);
  const double half = kZ / (1 + kZ * kZ / n) * std::sqrt(p * (1 - p) / n + kZ * kZ / (4 * n * n));
  return {100.0 * p, 100.0 * (centre - half), 100.0 * (centre + half)};
}

namespace {

void PrintReadingHeading() {
  std::printf(" %8s %7s %7s %11s %13s %10s %10s", "looks", "skipped", "unread", "cells",
              "misread cells", "misread %", "bad looks");
}

// Looks compared, skipped and passed over, cells compared and misread, the share misread and
// the looks with a misread cell.
void PrintReading(const ReadingTally& reading) {
  const double rate = reading.cells > 0 ? 100.0 * static_cast<double>(reading.misreadCells) /
                                              static_cast<double>(reading.cells)
                                        : 0.0;
  std::printf(" %8d %7d %7d %11lld %13lld %10.4f %10d", reading.looks, reading.skippedLooks,
              reading.unreadLooks, reading.cells, reading.misreadCells, rate, reading.misreadLooks);
}

}  // namespace

void PrintHeading(bool throughScreen) {
  std::printf("%-8s %-10s ", "level", "planner");
  if (throughScreen) std::printf("%5s ", "scale");
  std::printf("%7s %7s %7s %17s %9s %10s %10s %5s", "boards", "wins", "rate %", "95 % interval",
              "guesses", "mean plan", "worst plan", "left");
  if (throughScreen) PrintReadingHeading();
  std::printf("\n");
}

void PrintRow(const RowLabel& label, const WinTally& tally) {
  const RateInterval rate = WinRate(tally.wins, tally.boards);
  const double guesses = tally.boards > 0 ? static_cast<double>(tally.guesses) / tally.boards : 0;
  const double meanMicros =
      tally.plans > 0 ? 1e6 * tally.planSeconds / static_cast<double>(tally.plans) : 0.0;
  char interval[40];
  std::snprintf(interval, sizeof interval, "%.2f .. %.2f", rate.low, rate.high);
  std::printf("%-8.*s %-10.*s ", static_cast<int>(label.level.size()), label.level.data(),
              static_cast<int>(label.planner.size()), label.planner.data());
  if (label.scalePercent) std::printf("%4d%% ", *label.scalePercent);
  std::printf("%7d %7d %7.2f %17s %9.2f %8.1f us %7.2f ms %5d", tally.boards, tally.wins, rate.rate,
              interval, guesses, meanMicros, 1e3 * tally.worstPlanSeconds, tally.unfinished);
  if (label.scalePercent) PrintReading(tally.reading);
  std::printf("\n");
}
