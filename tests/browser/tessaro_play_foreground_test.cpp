// tessaro-play started the way a new user starts it: the page zoomed to 125 % in Chromium, and
// a large window of another program in front of the browser, holding the focus. The runner
// brings the browser forward for its Ctrl+0 zoom reset, says so, finds the game and plays it to
// the end, counting what the server logged.

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "tests/browser/game_in_browser.h"
#include "tests/browser/other_program_window.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/x_windows.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;

// A quick level whose first game Tessaro wins.
constexpr const char* kQuery = "?seed=12&level=quick";
constexpr milliseconds kPageTimeout{20000};
constexpr milliseconds kPlayTimeout{110000};

TEST(TessaroPlayForegroundTest, BringsTheZoomedBrowserForwardFromBehindAnotherWindowAndPlays) {
  GameInBrowser browser({TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR});
  ASSERT_EQ(browser.Start(kQuery), "");
  const XDisplay& display = browser.Display();
  const std::optional<Point> area = WaitForGameArea(display, kPageTimeout);
  ASSERT_TRUE(area.has_value()) << browser.OutputTails();

  // The user zooms the page to 125 %: the anchor is no longer where a 1:1 picture has it.
  const std::optional<XWindowId> chromium = FindWindowByTitle(display, "Glimfield");
  ASSERT_TRUE(chromium.has_value());
  RequestActivation(display, *chromium);
  ASSERT_TRUE(ZoomPageTo125(display, *area, kPageTimeout));

  // Another program's window over the whole browser takes the focus.
  const OtherProgramWindow other(display, 0, 0, GameInBrowser::kWindowWidth + 200,
                                 GameInBrowser::kWindowHeight + 150);
  ASSERT_TRUE(WaitUntil(
      [&] {
        if (ActiveWindow(display) == other.Id()) return true;
        RequestActivation(display, other.Id());
        return false;
      },
      kPageTimeout))
      << "the other window never took the focus";

  const RunnerRun run = RunUntilEnded(
      browser, {TESSARO_PLAY, "--play", "--games", "1", "--play-speed", "200"}, kPlayTimeout);
  ASSERT_TRUE(run.started);
  const std::string& printed = run.printed;
  ASSERT_TRUE(run.ended) << "tessaro-play did not finish a game:\n" << printed;
  EXPECT_EQ(run.status, 0) << printed;
  EXPECT_NE(printed.find("bringing the game window to the front for its zoom reset"),
            std::string::npos)
      << printed;
  EXPECT_EQ(ActiveWindow(display), *chromium);

  const std::optional<Statistics> reported = ReportedStatistics(printed);
  ASSERT_TRUE(reported.has_value()) << printed;
  EXPECT_EQ(reported->games, 1) << printed;
  const Statistics logged = LoggedGames(browser.ResultsPath());
  EXPECT_EQ(std::pair(reported->games, reported->tokens), std::pair(logged.games, logged.tokens))
      << "the log:\n"
      << ReadFile(browser.ResultsPath());
}

}  // namespace
}  // namespace browser_test
