// Whole games played by the real play worker on the simulated desktop: the worker thread's
// waits run on the virtual clock, so games that take minutes on screen end in moments.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/integration/hosted_game.h"

namespace {

constexpr int kGames = 2;
constexpr auto kWallClockLimit = std::chrono::seconds(60);

class WorkerGamesTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(WorkerGamesTest, PlaysGamesToTheEndCountingAsTheGameDoes) {
  SimBrowserParams params;
  params.level = glimfield::Level::Quick;
  params.seed = GetParam();
  HostedGame hosted(params);
  CGlimfieldBoard& board = hosted.board;
  board.m_playPeriod = 1000;
  board.m_autoPlay = 1;
  board.StartAutoPlay();
  const auto deadline = std::chrono::steady_clock::now() + kWallClockLimit;
  while (board.m_games < kGames && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  board.StopAutoPlay(false);

  const auto finished = hosted.browser.FinishedGames();
  ASSERT_EQ(board.m_games, kGames) << "status: " << board.GetStatusText();
  ASSERT_GE(finished.size(), std::size_t{kGames});
  int tokens = 0;
  int best = 0;
  for (int game = 0; game < kGames; ++game) {
    tokens += finished[game].tokens;
    best = std::max(best, finished[game].tokens);
  }
  EXPECT_EQ(board.m_tokens, tokens);
  EXPECT_EQ(board.m_best, best);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WorkerGamesTest, ::testing::Range(1u, 11u));

}  // namespace
