// Tessaro in a Wayland session: weston with XWayland on a headless output, the kind of desktop
// most Linux distributions now start, with weston managing the X11 windows. Tessaro runs through
// XWayland. With Chromium under X11 it reads the page (rootless XWayland keeps no pixels in the
// root window: the screen is read from the windows themselves) and plays quick games with XTest
// clicks, counting what the server logs. With Chromium running natively on Wayland no X11
// window shows the game: Tessaro's own window is still an X11 window, although Qt is offered
// Wayland, and its status says that the browser must run on X11; --help says how.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "res/string_table.h"
#include "tests/browser/child_process.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/temp_dir.h"
#include "tests/browser/tessaro_session.h"
#include "tests/browser/x_windows.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;

// A quick level whose first two games Tessaro wins, with different token counts.
constexpr const char* kQuery = "?seed=12&level=quick";
constexpr milliseconds kPageTimeout{20000};
constexpr milliseconds kPlayTimeout{60000};
constexpr milliseconds kWindowTimeout{15000};
// The runner gives up looking for the game after 15 s.
constexpr milliseconds kNotFoundTimeout{30000};
// Long enough for Chromium to have shown its window, had it been an X11 one.
constexpr milliseconds kBrowserShowTime{5000};

constexpr const char* kSettings =
    "[OPTIONS]\n"
    "AlwaysOnTop=0\n"
    "AlwaysHint=0\n";

GameInBrowserPaths Paths() {
  return {TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR};
}

TEST(WaylandSessionTest, PlaysQuickGamesInChromiumUnderX11AndCountsWhatTheServerLogs) {
  GameInBrowser browser(Paths(), BrowserDesktop::kWaylandBrowserOnX11);
  ASSERT_EQ(browser.Start(kQuery), "");
  ASSERT_TRUE(WaitForGameArea(browser.Display(), kPageTimeout).has_value())
      << browser.OutputTails();

  const RunnerRun run = RunUntilEnded(
      browser, {TESSARO_PLAY, "--play", "--games", "2", "--play-speed", "200"}, kPlayTimeout);
  ASSERT_TRUE(run.started);
  ASSERT_TRUE(run.ended) << "tessaro-play did not finish two games:\n"
                         << run.printed << browser.OutputTails();
  EXPECT_EQ(run.status, 0) << run.printed;
  const std::optional<Statistics> reported = ReportedStatistics(run.printed);
  ASSERT_TRUE(reported.has_value()) << run.printed;
  const Statistics logged = LoggedGames(browser.ResultsPath());
  EXPECT_EQ(reported->games, 2) << run.printed;
  EXPECT_EQ(logged.wins, 2) << "the log:\n" << ReadFile(browser.ResultsPath());
  EXPECT_EQ(reported->games, logged.games);
  EXPECT_EQ(reported->tokens, logged.tokens);
  EXPECT_EQ(reported->best, logged.best);
  EXPECT_NE(run.printed.find(LoadResourceString(IDS_PLAYING)), std::string::npos) << run.printed;
}

TEST(WaylandSessionTest,
     WithChromiumOnWaylandTheWindowIsX11AndTheStatusSaysTheBrowserMustRunOnX11) {
  GameInBrowser browser(Paths(), BrowserDesktop::kWaylandBrowserOnWayland);
  ASSERT_EQ(browser.Start(kQuery), "");
  // Chromium shows the page on Wayland, where no X11 program sees it.
  EXPECT_FALSE(
      WaitUntil([&] { return FindWindowByTitle(browser.Display(), "Glimfield").has_value(); },
                kBrowserShowTime))
      << "Chromium opened an X11 window";

  // Qt is offered Wayland (WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland); the window must show on
  // the X display all the same.
  TessaroSession tessaro(browser.Display(), TESSARO_PROGRAM, kSettings,
                         browser.DisplayEnvironment());
  EXPECT_EQ(tessaro.Start(kWindowTimeout), "");

  const RunnerRun run = RunUntilEnded(browser, {TESSARO_PLAY, "--play"}, kNotFoundTimeout);
  ASSERT_TRUE(run.started);
  ASSERT_TRUE(run.ended) << run.printed;
  EXPECT_EQ(run.status, 1) << run.printed;
  EXPECT_NE(run.printed.find(LoadResourceString(IDS_BROWSER_NOT_ON_X11) + "\n"), std::string::npos)
      << run.printed;
}

TEST(WaylandSessionTest, HelpSaysHowToRunTheBrowserUnderX11) {
  const TempDir dir;
  const std::filesystem::path output = dir.Path() / "help.out";
  ChildProcess help(
      {.arguments = {TESSARO_PROGRAM, "--help"}, .environment = {}, .outputPath = output.string()});
  ASSERT_TRUE(WaitUntil([&] { return !help.IsRunning(); }, kWindowTimeout));
  EXPECT_EQ(help.Stop(), 0);
  const std::string text = ReadFile(output);
  for (const char* needed : {"Wayland", "--ozone-platform=x11", "MOZ_ENABLE_WAYLAND=0"}) {
    EXPECT_NE(text.find(needed), std::string::npos) << needed << " is missing from:\n" << text;
  }
}

}  // namespace
}  // namespace browser_test
