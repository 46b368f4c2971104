// tessaro-play with advanced planning on, playing classic boards (16 x 16, 40 mines) of the page
// in real Chromium under Xvfb from the start screen to the end, and counting exactly the games
// and tokens the server logged.

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "tests/browser/game_in_browser.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/x_windows.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;

constexpr const char* kQuery = "?seed=5&level=classic";
constexpr milliseconds kPageTimeout{20000};
// A classic board takes a hundred or more actions at the game's own pace.
constexpr milliseconds kPlayTimeout{400000};

TEST(AdvancedPlanningTest, PlaysClassicBoardsAndCountsWhatTheServerLogs) {
  GameInBrowser browser({TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR});
  ASSERT_EQ(browser.Start(kQuery), "");
  const XDisplay& display = browser.Display();
  ASSERT_TRUE(WaitForGameArea(display, kPageTimeout).has_value()) << browser.OutputTails();
  const std::optional<XWindowId> chromium = FindWindowByTitle(display, "Glimfield");
  ASSERT_TRUE(chromium.has_value());
  RequestActivation(display, *chromium);

  const RunnerRun run = RunUntilEnded(
      browser,
      {TESSARO_PLAY, "--play", "--games", "2", "--play-speed", "200", "--advanced-planning", "1"},
      kPlayTimeout);
  ASSERT_TRUE(run.started);
  const std::string& printed = run.printed;
  ASSERT_TRUE(run.ended) << "tessaro-play did not finish two games:\n" << printed;
  EXPECT_EQ(run.status, 0) << printed;

  const std::optional<Statistics> reported = ReportedStatistics(printed);
  ASSERT_TRUE(reported.has_value()) << printed;
  EXPECT_EQ(reported->games, 2) << printed;
  const Statistics logged = LoggedGames(browser.ResultsPath());
  EXPECT_EQ(std::pair(reported->games, reported->tokens), std::pair(logged.games, logged.tokens))
      << "the log:\n"
      << ReadFile(browser.ResultsPath());
  EXPECT_EQ(reported->best, logged.best);
}

}  // namespace
}  // namespace browser_test
