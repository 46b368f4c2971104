// Whole first boards of the normal level whose large openings bring up the game's banner over
// the field's top-left: played natively through the program's own reading, planning and action
// choice, they end with no safe cell ever flagged, and no look the board acted on misread a cell.
// These seeds once had a safe cell flagged from a look under the banner; seed 8 then also stood
// still with every cell open or flagged.

#include <gtest/gtest.h>

#include "tools/seed_trials/first_board_trial.h"

namespace {

constexpr int kPassBudget = 1500;

class BannerGamesTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(BannerGamesTest, TheFirstBoardEndsWithNoSafeCellFlagged) {
  const TrialOutcome outcome = PlayFirstBoard(GetParam(), kPassBudget);
  EXPECT_GT(outcome.bannerLooks, 0) << "the seed no longer shows the banner";
  EXPECT_TRUE(outcome.finished) << "passes: " << outcome.passes;
  EXPECT_FALSE(outcome.safeCellFlagged);
  EXPECT_EQ(outcome.reading.misreadCells, 0) << "a look under the banner was taken for the field";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BannerGamesTest, ::testing::Values(5u, 8u));

}  // namespace
