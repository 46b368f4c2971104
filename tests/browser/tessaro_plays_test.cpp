// Tessaro playing Glimfield in real Chromium under Xvfb: the page starts at zoom 125 %,
// tessaro-play resets it with Ctrl+0, finds the game, plays quick games to the end through the
// result screen and PLAY, and counts exactly the games and tokens the server logged.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "game/layout.h"
#include "game/screen_times.h"
#include "tests/browser/child_process.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_windows.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;

// A quick level whose first two games Tessaro wins, with different token counts.
constexpr const char* kQuery = "?seed=12&level=quick";
constexpr milliseconds kPageTimeout{20000};
constexpr milliseconds kPlayTimeout{110000};

// The status text, sixteen rows of an untouched grid, and the first click in the lower-right
// quarter.
const std::regex kFirstHint(
    R"(Monitoring game\n([-#]{16}\n){16}open (7|8|9|1[0-5]) ([7-9]|1[0-5])\n$)");

TEST(TessaroPlaysTest, ResetsTheZoomFindsTheGameAndCountsWhatTheServerLogs) {
  GameInBrowser browser({TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR});
  ASSERT_EQ(browser.Start(kQuery), "");
  const XDisplay& display = browser.Display();
  const std::optional<Point> area = WaitForGameArea(display, kPageTimeout);
  ASSERT_TRUE(area.has_value()) << browser.OutputTails();

  // A person starts the first board; one hint pass reads it and plans the first click.
  const std::optional<XWindowId> window = FindWindowByTitle(display, "Glimfield");
  ASSERT_TRUE(window.has_value());
  RequestActivation(display, *window);
  std::this_thread::sleep_for(milliseconds(glimfield::kConnectingTime + 500));
  for (const glimfield::Box& button :
       {glimfield::kStartPlayButton, glimfield::kNewsCloseButton, glimfield::kTutorialOkButton}) {
    Click(display, area->x + (button.left + button.right) / 2,
          area->y + (button.top + button.bottom) / 2);
    std::this_thread::sleep_for(milliseconds(300));
  }
  const std::filesystem::path hintOutput = browser.ResultsPath().parent_path() / "hint.out";
  ChildProcess hint({.arguments = {TESSARO_PLAY, "--hint"},
                     .environment = browser.DisplayEnvironment(),
                     .outputPath = hintOutput.string()});
  ASSERT_TRUE(WaitUntil([&] { return !hint.IsRunning(); }, kPageTimeout));
  EXPECT_EQ(hint.Stop(), 0) << ReadFile(hintOutput);
  EXPECT_TRUE(std::regex_search(ReadFile(hintOutput), kFirstHint)) << ReadFile(hintOutput);

  // The page at 125 %: the anchor is no longer where a 1:1 picture would have it.
  ASSERT_TRUE(ZoomPageTo125(display, *area, kPageTimeout));

  const RunnerRun run = RunUntilEnded(
      browser, {TESSARO_PLAY, "--play", "--games", "2", "--play-speed", "200"}, kPlayTimeout);
  ASSERT_TRUE(run.started);
  const std::string& printed = run.printed;
  ASSERT_TRUE(run.ended) << "tessaro-play did not finish two games:\n" << printed;
  EXPECT_EQ(run.status, 0) << printed;

  const std::optional<Statistics> reported = ReportedStatistics(printed);
  ASSERT_TRUE(reported.has_value()) << printed;
  const Statistics logged = LoggedGames(browser.ResultsPath());
  EXPECT_EQ(reported->games, 2) << printed;
  EXPECT_EQ(logged.wins, 2) << "the log:\n" << ReadFile(browser.ResultsPath());
  EXPECT_EQ(reported->games, logged.games);
  EXPECT_EQ(reported->tokens, logged.tokens);
  EXPECT_EQ(reported->best, logged.best);
  EXPECT_NE(printed.find("Playing"), std::string::npos) << printed;
}

}  // namespace
}  // namespace browser_test
