#pragma once

#include <cstdint>
#include <string_view>

#include "tools/seed_trials/first_board_trial.h"

// What one planner did on the boards of one level.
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

  void Add(std::uint32_t seed, const TrialOutcome& outcome);
};

// The 95 % Wilson score interval of a share of wins, in per cent.
struct RateInterval {
  double rate = 0.0;
  double low = 0.0;
  double high = 0.0;
};

RateInterval WinRate(int wins, int boards);

void PrintHeading();
void PrintRow(std::string_view level, std::string_view planner, const WinTally& tally);
