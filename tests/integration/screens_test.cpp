// The game's screens while Tessaro plays Glimfield on the simulated desktop: each screen is
// recognised with its status text and delay and, when input is allowed, its button pressed;
// finished games, tokens and the best result equal the game's own count.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "res/string_table.h"
#include "tests/integration/hosted_game.h"

namespace {

using glimfield::Level;
using glimfield::Screen;

struct Handling {
  int status;
  int delay;  // m_actionDelay after the pass; -1 where a move decides it
};

// What one pass does on each screen with automatic play running and play-again on.
const std::map<Screen, Handling> kHandling = {
    {Screen::Connecting, {IDS_WAITING, 1500}},
    {Screen::Start, {IDS_MONITORING_GAME_BUSY, 1500}},
    {Screen::News, {IDS_MONITORING_GAME_BUSY, 1000}},
    {Screen::Tutorial, {IDS_MONITORING_GAME_BUSY, 1000}},
    {Screen::DailyBonus, {IDS_MONITORING_GAME_BUSY, 1000}},
    {Screen::LevelIntro, {IDS_WAITING, 1500}},
    {Screen::BonusIntro, {IDS_WAITING, 1500}},
    {Screen::Dealing, {IDS_MONITORING_GAME_BUSY, 1500}},
    {Screen::Play, {IDS_PLAYING, -1}},
    {Screen::PowerUpEarned, {IDS_MONITORING_GAME_BUSY, 1000}},
    {Screen::PickupFound, {IDS_MONITORING_GAME_BUSY, 1000}},
    {Screen::BoardCleared, {IDS_MONITORING_GAME_BUSY, 1000}},
    {Screen::Result, {IDS_MONITORING_GAME_BUSY, 1500}},
    {Screen::PlayAgain, {IDS_MONITORING_GAME_BUSY, 1000}},
    {Screen::GameOver, {IDS_MONITORING_GAME_BUSY, 1500}},
};

int TokensOf(const std::vector<glimfield::FinishedGame>& games, std::size_t count) {
  int tokens = 0;
  for (std::size_t i = 0; i < count; ++i) tokens += games[i].tokens;
  return tokens;
}

int BestOf(const std::vector<glimfield::FinishedGame>& games, std::size_t count) {
  int best = 0;
  for (std::size_t i = 0; i < count; ++i) best = std::max(best, games[i].tokens);
  return best;
}

// Plays four games of each seed to the end (the fourth board is a bonus board) and checks every
// pass on a recognised screen; across the seeds every screen of the game comes up.
constexpr int kGames = 4;

TEST(ScreenHandlingTest, PlaysWholeGamesHandlingEveryScreenAndCountingAsTheGameDoes) {
  std::set<Screen> seen;
  for (const Level level : {Level::Quick, Level::Small}) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      SimBrowserParams params;
      params.level = level;
      params.seed = seed;
      HostedGame hosted(params);
      hosted.board.m_autoPlay = 1;
      for (int pass = 0; pass < 4000 && hosted.board.m_games < kGames; ++pass) {
        const Screen screen = hosted.browser.SceneNow().screen;
        const bool located = hosted.board.m_screen.GetAnchor() != Point{0, 0};
        hosted.PlayPass();
        if (!located || hosted.board.m_screen.GetAnchor() == Point{0, 0}) continue;
        seen.insert(screen);
        const Handling handling = kHandling.at(screen);
        EXPECT_EQ(hosted.board.GetStatusText(), LoadResourceString(handling.status))
            << "screen " << static_cast<int>(screen) << ", seed " << seed;
        if (handling.delay >= 0) {
          EXPECT_EQ(hosted.board.m_actionDelay, handling.delay);
        }
      }
      const auto finished = hosted.browser.FinishedGames();
      ASSERT_EQ(hosted.board.m_games, kGames) << "seed " << seed;
      ASSERT_GE(finished.size(), std::size_t{kGames});
      EXPECT_EQ(hosted.board.m_tokens, TokensOf(finished, kGames)) << "seed " << seed;
      EXPECT_EQ(hosted.board.m_best, BestOf(finished, kGames)) << "seed " << seed;
      if (HasFailure()) return;
    }
  }
  for (const auto& [screen, handling] : kHandling) {
    EXPECT_TRUE(seen.contains(screen)) << "never seen: screen " << static_cast<int>(screen);
  }
}

class EndOfGameTest : public ::testing::Test {
 protected:
  // Plays until the game shows screen; false when it never does.
  bool PlayUntilScreen(Screen screen) {
    return hosted.PlayUntil([&] { return hosted.browser.SceneNow().screen == screen; }, 4000);
  }

  HostedGame hosted{[] {
    SimBrowserParams params;
    params.level = Level::Quick;
    params.seed = 3;
    return params;
  }()};
};

TEST_F(EndOfGameTest, ResultScreenWithoutPlayAgainIsCountedOnceAndLeftAlone) {
  hosted.board.m_playAgain = 0;
  ASSERT_TRUE(PlayUntilScreen(Screen::Result));
  const int tokensWon = hosted.browser.SceneNow().tokensWon;
  const int gamesBefore = hosted.board.m_games;  // lost games, if any, came first
  hosted.desktop.ClearSentInput();
  for (int pass = 0; pass < 3; ++pass) hosted.PlayPass();
  EXPECT_EQ(hosted.board.m_games, gamesBefore + 1);
  EXPECT_EQ(hosted.board.m_tokens, tokensWon);
  EXPECT_EQ(hosted.board.m_best, tokensWon);
  EXPECT_TRUE(hosted.board.m_gameEnded);
  EXPECT_EQ(hosted.board.GetStatusText(), LoadResourceString(IDS_MONITORING_GAME));
  EXPECT_TRUE(hosted.desktop.GetSentInput().empty());
  EXPECT_EQ(hosted.browser.SceneNow().screen, Screen::Result);
}

TEST_F(EndOfGameTest, WithoutPermissionToActAScreenIsShownButNotClicked) {
  ASSERT_TRUE(PlayUntilScreen(Screen::Result));
  const int gamesBefore = hosted.board.m_games;
  hosted.desktop.ClearSentInput();
  for (int look = 0; look < 3; ++look) EXPECT_FALSE(hosted.Look());
  EXPECT_TRUE(hosted.board.m_showScreenPicture);
  EXPECT_EQ(hosted.board.m_actionDelay, 1500);
  EXPECT_EQ(hosted.board.m_games, gamesBefore + 1);
  EXPECT_FALSE(hosted.board.m_gameEnded);
  EXPECT_TRUE(hosted.desktop.GetSentInput().empty());
  EXPECT_EQ(hosted.browser.SceneNow().screen, Screen::Result);
}

// A lost game ends on the game-over screen: counted without reading a number, nothing clicked
// without play-again.
TEST(GameOverTest, IsCountedWithoutTokensAndLeftAloneWithoutPlayAgain) {
  SimBrowserParams params;
  params.level = Level::Quick;
  params.seed = 20;  // loses its first game
  HostedGame hosted(params);
  hosted.board.m_playAgain = 0;
  ASSERT_TRUE(
      hosted.PlayUntil([&] { return hosted.browser.SceneNow().screen == Screen::GameOver; }, 4000));
  hosted.board.m_best = 7;
  hosted.desktop.ClearSentInput();
  for (int pass = 0; pass < 3; ++pass) hosted.PlayPass();
  EXPECT_EQ(hosted.board.m_games, 1);
  EXPECT_EQ(hosted.board.m_tokens, 0);
  EXPECT_EQ(hosted.board.m_best, 7);
  EXPECT_FALSE(hosted.board.m_gameEnded);
  EXPECT_EQ(hosted.board.GetStatusText(), LoadResourceString(IDS_MONITORING_GAME));
  EXPECT_TRUE(hosted.desktop.GetSentInput().empty());
}

// While a game end waits for automatic play to stop, the play field is only monitored.
TEST(PlayFieldStatusTest, SaysPlayingOnlyWhileAutomaticPlayRunsAndNoGameEnded) {
  const struct {
    int autoPlay;
    bool gameEnded;
    int status;
  } cases[] = {
      {1, false, IDS_PLAYING},
      {1, true, IDS_MONITORING_GAME},
      {0, false, IDS_MONITORING_GAME},
  };
  SimBrowserParams params;
  params.level = Level::Quick;
  HostedGame hosted(params);
  ASSERT_TRUE(
      hosted.PlayUntil([&] { return hosted.browser.SceneNow().screen == Screen::Play; }, 4000));
  for (const auto& c : cases) {
    hosted.board.m_autoPlay = c.autoPlay;
    hosted.board.m_gameEnded = c.gameEnded;
    EXPECT_TRUE(hosted.Look());
    EXPECT_EQ(hosted.board.GetStatusText(), LoadResourceString(c.status))
        << "autoPlay " << c.autoPlay << ", gameEnded " << c.gameEnded;
  }
}

}  // namespace
