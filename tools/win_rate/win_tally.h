#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/seed_trials/first_board_trial.h"

// What one planner did on the boards of one level, and through the screen how the looks at them
// were read.
struct WinTally {
  int boards = 0;
  int wins = 0;
  int unfinished = 0;
  long long guesses = 0;
  long long plans = 0;
  double planSeconds = 0.0;
  double worstPlanSeconds = 0.0;
  std::uint32_t worstSeed = 0;
  Grid worstPlanGrid = kResetGrid;
  ReadingTally reading;
  std::uint32_t firstMisreadSeed = 0;
  std::optional<MisreadLook> firstMisread;

  void Add(std::uint32_t seed, const TrialOutcome& outcome);
};

// The 95 % Wilson score interval of a share of wins, in per cent.
struct RateInterval {
  double rate = 0.0;
  double low = 0.0;
  double high = 0.0;
};

RateInterval WinRate(int wins, int boards);

// One row of the table: a level and planner, and through the screen the display scale, whose
// row then also shows how the looks were read.
struct RowLabel {
  std::string_view level;
  std::string_view planner;
  std::optional<int> scalePercent;
};

void PrintHeading(bool throughScreen);
void PrintRow(const RowLabel& label, const WinTally& tally);
