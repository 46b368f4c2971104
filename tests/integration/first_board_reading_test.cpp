// Whole first boards played natively through the screen at a display scale of 100 %: every
// look that read the play field is held against what the game showed at that moment, and
// reads every cell as the game showed it.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/grid_text.h"
#include "tools/seed_trials/first_board_trial.h"

namespace {

using glimfield::Level;

constexpr int kPassBudget = 1500;

class FirstBoardReadingTest : public ::testing::TestWithParam<std::tuple<Level, std::uint32_t>> {};

TEST_P(FirstBoardReadingTest, EveryLookAtThePlayFieldReadsWhatTheGameShows) {
  const auto [level, seed] = GetParam();
  const TrialSettings settings{.level = level, .programOptions = true, .deviceScalePercent = 100};
  const TrialOutcome outcome = PlayFirstBoard(seed, kPassBudget, settings);
  EXPECT_TRUE(outcome.finished) << "passes: " << outcome.passes;
  EXPECT_GT(outcome.reading.looks, 0);
  EXPECT_EQ(outcome.reading.cells, 256LL * outcome.reading.looks);
  EXPECT_EQ(outcome.reading.misreadCells, 0);
  EXPECT_EQ(outcome.reading.misreadLooks, 0);
  EXPECT_EQ(outcome.reading.skippedLooks, 0);
  EXPECT_EQ(outcome.reading.unreadLooks, 0);
  if (outcome.firstMisread) {
    ADD_FAILURE() << "read:\n"
                  << GridToText(outcome.firstMisread->read) << "shown:\n"
                  << GridToText(outcome.firstMisread->shown);
  }
}

// "quick_seed_1" and the like.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Level, std::uint32_t>>& info) {
  return std::string(glimfield::LevelName(std::get<Level>(info.param))) + "_seed_" +
         std::to_string(std::get<std::uint32_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, FirstBoardReadingTest,
                         ::testing::Values(std::tuple{Level::Quick, 1u},
                                           std::tuple{Level::Quick, 2u},
                                           std::tuple{Level::Normal, 3u}),
                         CaseName);

}  // namespace
