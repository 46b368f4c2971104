// Tessaro in a Wayland session: weston with XWayland on a headless output, the kind of desktop
// most Linux distributions now start, with weston managing the X11 windows. Tessaro runs through
// XWayland. With Chromium under X11 it reads the page (rootless XWayland keeps no pixels in the
// root window: the screen is read from the windows themselves) and plays quick games with XTest
// clicks, counting what the server logs: the program itself, its window an X11 window although
// Qt is offered Wayland, and tessaro-play. With Chromium running natively on Wayland no X11
// window shows the game: the status says that the browser must run on X11; --help says how.
//
// Weston places new windows itself and moves none on request: Tessaro's window opens over the
// browser's top-left corner. Collapsed, it leaves the game's play field free.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/layout.h"
#include "res/string_table.h"
#include "tests/browser/child_process.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/temp_dir.h"
#include "tests/browser/tessaro_session.h"
#include "tests/browser/x_windows.h"
#include "tools/tessaro_window/view_rendering.h"
#include "tools/tessaro_window/window_layout.h"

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
constexpr milliseconds kTwoGamesTimeout{60000};
constexpr milliseconds kMatchTimeout{8000};

// Where a button of the collapsed window lies, as Press takes it.
Point Collapsed(Point button) { return {button.x, button.y - tessaro_window::kCollapseHeight}; }

// What Tessaro must see of the game area: everything below the banner's left part, from the
// anchor's row down.
Rect NeededPart(Point area) {
  constexpr int kAnchorRow = glimfield::kAnchor.top - 5;
  return {area.x, area.y + kAnchorRow, area.x + glimfield::kAreaWidth,
          area.y + glimfield::kAreaHeight};
}

GameInBrowserPaths Paths() {
  return {TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR};
}

TEST(WaylandSessionTest, RunnerPlaysQuickGamesInChromiumUnderX11AndCountsWhatTheServerLogs) {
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

TEST(WaylandSessionTest, TessaroPlaysQuickGamesInChromiumUnderX11AndShowsWhatTheServerLogs) {
  GameInBrowser browser(Paths(), BrowserDesktop::kWaylandBrowserOnX11);
  ASSERT_EQ(browser.Start(kQuery), "");
  const XDisplay& display = browser.Display();
  const std::optional<Point> area = WaitForGameArea(display, kPageTimeout);
  ASSERT_TRUE(area.has_value()) << browser.OutputTails();
  TessaroSession tessaro(display, TESSARO_PROGRAM, kAutoplaySettings, browser.DisplayEnvironment());
  ASSERT_EQ(tessaro.Start(kWindowTimeout), "");

  tessaro.Press(tessaro_window::kCollapse);
  std::optional<Rect> window;
  ASSERT_TRUE(WaitUntil(
      [&] {
        window = ClientRectOnScreen(display, tessaro.Window());
        return window && window->Height() < tessaro_window::kClient.height;
      },
      kWindowTimeout))
      << "the window did not collapse";
  ASSERT_TRUE(window->Intersect(NeededPart(*area)).IsEmpty())
      << "weston put the collapsed window over the game: " << tessaro.SavePictures("weston_over");

  tessaro.Press(Collapsed(tessaro_window::kStartStop));
  ASSERT_TRUE(
      WaitUntil([&] { return LoggedGames(browser.ResultsPath()).games >= 2; }, kTwoGamesTimeout))
      << "the log:\n"
      << ReadFile(browser.ResultsPath()) << tessaro.SavePictures("weston_two_games");
  tessaro.Press(Collapsed(tessaro_window::kStartStop));
  tessaro.Press(Collapsed(tessaro_window::kCollapse));

  // The statistics the expanded view shows are those of the games the server logged.
  Statistics logged;
  std::vector<std::size_t> shownInk;
  std::vector<std::size_t> loggedInk;
  const bool same = WaitUntil(
      [&] {
        logged = LoggedGames(browser.ResultsPath());
        loggedInk = tessaro_window::StatisticsInk(
            tessaro_window::RenderStatistics(logged.games, logged.tokens, logged.best));
        const std::optional<tessaro_window::RgbPicture> inside = tessaro.CaptureInside();
        shownInk = inside ? tessaro_window::StatisticsInk(
                                tessaro_window::Cut(*inside, tessaro_window::kBoardView))
                          : std::vector<std::size_t>{};
        return shownInk == loggedInk;
      },
      kMatchTimeout);
  EXPECT_TRUE(same) << "the window's statistics are not games=" << logged.games
                    << " tokens=" << logged.tokens << " best=" << logged.best << "; "
                    << tessaro.SavePictures("weston_statistics");
  EXPECT_EQ(logged.wins, logged.games) << "Tessaro wins every game of this seed";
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
  TessaroSession tessaro(browser.Display(), TESSARO_PROGRAM, kAutoplaySettings,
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
