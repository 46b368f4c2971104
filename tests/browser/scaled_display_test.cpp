// Tessaro on scaled displays: the page at zoom 100 % in a browser that draws every CSS pixel as
// 1.25, 1.5 or 2 screen pixels (Chromium with --force-device-scale-factor, Firefox with
// layout.css.devPixelsPerPx). The runner, tessaro-play, and the program's window with AUTOPLAY
// each find the enlarged game, read it, play two quick games and count exactly what the server
// logged.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/screen_times.h"
#include "model/board_geometry.h"
#include "model/cell.h"
#include "tests/browser/area_check.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/scaled_area.h"
#include "tests/browser/tessaro_session.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_windows.h"
#include "tools/tessaro_window/view_rendering.h"
#include "tools/tessaro_window/window_layout.h"
#include "tools/tessaro_window/window_reading.h"

namespace browser_test {

// How gtest names a case's parameter in its messages (found through the type's namespace).
void PrintTo(const BrowserChoice& choice, std::ostream* out) {
  *out << BrowserName(choice.browser) << " at " << choice.scale;
}

namespace {

using std::chrono::milliseconds;
using tessaro_window::RgbPicture;
using tessaro_window::StartButtonLook;

// A quick level whose first two games Tessaro wins, with different token counts.
constexpr std::uint32_t kSeed = 12;
constexpr const char* kQuery = "?seed=12&level=quick";

// Firefox with a fresh profile needs most of this on a busy machine.
constexpr milliseconds kPageTimeout{45000};
// Play may go on until this long after the case began, within the label's 90 s.
constexpr milliseconds kPlayDeadline{80000};
constexpr milliseconds kWindowTimeout{15000};
constexpr milliseconds kLookTimeout{6000};
constexpr milliseconds kMatchTimeout{8000};
// From the second game's end through the result screen, the daily bonus, the level's intro and
// the dealing to the third board.
constexpr milliseconds kNextBoardTimeout{15000};
// Between the browser's frame and tessaro's.
constexpr int kGap = 10;

// The page as it shows once it has connected: the title screen with the green PLAY button.
std::vector<std::uint32_t> StartScreen() {
  glimfield::Game game(kSeed, glimfield::Level::Quick);
  game.Advance(glimfield::kConnectingTime);
  return RenderScene(game.GetScene());
}

// Whether the board view shows a grid: every square of it painted over the skin, which a
// game screen's button, drawn in the view's middle, does not do.
bool ShowsAGrid(const RgbPicture& view) {
  static const RgbPicture skinOnly = tessaro_window::RenderBoardView([](CGlimfieldBoard&) {});
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const Point corner = CellViewPoint(column, row);
      const int x = corner.x + kViewCell / 2;
      const int y = corner.y + kViewCell / 2;
      if (view.At(x, y) == skinOnly.At(x, y)) return false;
    }
  }
  return true;
}

std::string CaseName(const ::testing::TestParamInfo<BrowserChoice>& info) {
  const std::string browser = info.param.browser == Browser::kFirefox ? "Firefox" : "Chromium";
  return browser + "At" + std::to_string(std::lround(info.param.scale * 100));
}

class ScaledDisplayTest : public ::testing::TestWithParam<BrowserChoice> {
 protected:
  void SetUp() override {
    m_begin = std::chrono::steady_clock::now();
    ASSERT_EQ(m_browser.Start(kQuery), "") << m_browser.OutputTails();
    ASSERT_TRUE(HasXTest(Display()));
    // Off the page, so that no button shows its hover look.
    MovePointer(Display(), m_browser.ScreenWidth() - 1, m_browser.ScreenHeight() - 1);
    ASSERT_TRUE(WaitUntil(
        [&] { return (m_window = FindWindowByTitle(Display(), "Glimfield").value_or(0)) != 0; },
        kPageTimeout))
        << m_browser.OutputTails();
    m_area = WaitForScaledArea(Display(), m_window, GetParam().scale, StartScreen(),
                               kPageTimeout - Elapsed());
    ASSERT_TRUE(m_area.has_value()) << "the game does not show whole at the scale; "
                                    << SaveScreen("not_shown") << m_browser.OutputTails();
    Report("page shown");
    std::cout << "the game area at (" << m_area->x << ", " << m_area->y << "), "
              << ScaledAreaSize(GetParam().scale).width << " x "
              << ScaledAreaSize(GetParam().scale).height << " pixels; " << SaveScreen("page_shown")
              << "\n";
  }

  void TearDown() override {
    if (!HasFailure()) return;
    std::cerr << m_browser.OutputTails();
    if (m_tessaro) std::cerr << "tessaro:\n" << m_tessaro->Output();
  }

  const XDisplay& Display() const { return m_browser.Display(); }

  milliseconds Elapsed() const {
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - m_begin);
  }

  void Report(const char* what) const {
    std::cout << what << " after " << Elapsed().count() << " ms\n";
  }

  // Names pictures after the case: scaled_ChromiumAt150_what.
  std::string PictureName(const std::string& what) const {
    return "scaled_" + CaseName({GetParam(), 0}) + "_" + what;
  }

  // Saves the screen as a PPM picture named after the case; says where.
  std::string SaveScreen(const std::string& what) const {
    const std::optional<ScreenImage> screen = CaptureScreen(Display());
    if (!screen) return "no capture";
    const std::string name = PictureName(what) + ".ppm";
    WritePpm(name, screen->width, screen->height, screen->pixels);
    return "the screen is in " + name;
  }

  // Starts tessaro with the window tests' settings, right of the browser's frame.
  void StartTessaroBesideTheBrowser() {
    m_tessaro = std::make_unique<TessaroSession>(Display(), TESSARO_PROGRAM, kAutoplaySettings,
                                                 m_browser.DisplayEnvironment());
    ASSERT_EQ(m_tessaro->Start(kWindowTimeout), "");
    const std::optional<Rect> browser = FrameRectOnScreen(Display(), m_window);
    ASSERT_TRUE(browser.has_value());
    ASSERT_TRUE(m_tessaro->MoveTo({browser->right + kGap, browser->top}, kWindowTimeout))
        << m_tessaro->SavePictures(PictureName("tessaro_not_moved"));
    Report("tessaro shown beside the browser");
  }

  bool WaitForStartButton(StartButtonLook look, milliseconds timeout) const {
    return WaitUntil(
        [&] {
          const std::optional<RgbPicture> inside = m_tessaro->CaptureInside();
          return inside && tessaro_window::ReadStartButton(*inside) == look;
        },
        timeout);
  }

  // Waits until the window's statistics show what the server logged.
  void ExpectWindowShowsTheLog() {
    Statistics logged;
    const bool same = WaitUntil(
        [&] {
          logged = LoggedGames(m_browser.ResultsPath());
          const std::optional<RgbPicture> inside = m_tessaro->CaptureInside();
          return inside && tessaro_window::StatisticsInk(
                               tessaro_window::Cut(*inside, tessaro_window::kBoardView)) ==
                               tessaro_window::StatisticsInk(tessaro_window::RenderStatistics(
                                   logged.games, logged.tokens, logged.best));
        },
        kMatchTimeout);
    EXPECT_TRUE(same) << "the window's statistics are not games=" << logged.games
                      << " tokens=" << logged.tokens << " best=" << logged.best << "; "
                      << m_tessaro->SavePictures(PictureName("tessaro_statistics"));
    EXPECT_EQ(logged.wins, logged.games) << "Tessaro wins every game of this seed";
    std::cout << "logged and shown: games=" << logged.games << " tokens=" << logged.tokens
              << " best=" << logged.best << "\n";
  }

  GameInBrowser m_browser{{TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR},
                          BrowserDesktop::kX11,
                          GetParam()};
  std::chrono::steady_clock::time_point m_begin;
  XWindowId m_window = 0;
  std::optional<Point> m_area;
  std::unique_ptr<TessaroSession> m_tessaro;
};

TEST_P(ScaledDisplayTest, TheRunnerPlaysTwoGamesAndCountsWhatTheServerLogs) {
  const RunnerRun run =
      RunUntilEnded(m_browser, {TESSARO_PLAY, "--play", "--games", "2", "--play-speed", "200"},
                    kPlayDeadline - Elapsed());
  Report("tessaro-play ended");
  ASSERT_TRUE(run.started);
  const std::string& printed = run.printed;
  ASSERT_TRUE(run.ended) << "tessaro-play did not finish two games:\n"
                         << printed << SaveScreen("runner_not_done");
  EXPECT_EQ(run.status, 0) << printed;

  const std::optional<Statistics> reported = ReportedStatistics(printed);
  ASSERT_TRUE(reported.has_value()) << printed;
  const Statistics logged = LoggedGames(m_browser.ResultsPath());
  EXPECT_EQ(reported->games, 2) << printed;
  EXPECT_EQ(logged.wins, 2) << "the log:\n" << ReadFile(m_browser.ResultsPath());
  EXPECT_EQ(reported->games, logged.games);
  EXPECT_EQ(reported->tokens, logged.tokens);
  EXPECT_EQ(reported->best, logged.best);
}

TEST_P(ScaledDisplayTest, AutoplayInTheWindowCountsWhatTheServerLogs) {
  ASSERT_TRUE(tessaro_window::EnsureDrawingApplication())
      << "the faces the view draws with are missing";
  ASSERT_NO_FATAL_FAILURE(StartTessaroBesideTheBrowser());
  m_tessaro->Press(tessaro_window::kStartStop);
  ASSERT_TRUE(WaitForStartButton(StartButtonLook::kStop, kLookTimeout))
      << m_tessaro->SavePictures(PictureName("tessaro_not_started"));
  const bool twoGames = WaitUntil([&] { return LoggedGames(m_browser.ResultsPath()).games >= 2; },
                                  kPlayDeadline - Elapsed());
  ASSERT_TRUE(twoGames) << "the log:\n"
                        << ReadFile(m_browser.ResultsPath())
                        << m_tessaro->SavePictures(PictureName("tessaro_two_games"));
  Report("two games logged");
  ExpectWindowShowsTheLog();

  // Play goes on into the third game: once its board is dealt the view shows the grid read
  // from the enlarged game.
  const bool showsTheGrid = WaitUntil(
      [&] {
        const std::optional<RgbPicture> inside = m_tessaro->CaptureInside();
        return inside && ShowsAGrid(tessaro_window::Cut(*inside, tessaro_window::kBoardView));
      },
      kNextBoardTimeout);
  EXPECT_TRUE(showsTheGrid) << m_tessaro->SavePictures(PictureName("tessaro_no_grid"));
  std::cout << SaveScreen("tessaro_playing") << "\n";
}

INSTANTIATE_TEST_SUITE_P(BrowsersAtScales, ScaledDisplayTest,
                         ::testing::Values(BrowserChoice{Browser::kChromium, 1.25},
                                           BrowserChoice{Browser::kChromium, 1.5},
                                           BrowserChoice{Browser::kChromium, 2.0},
                                           BrowserChoice{Browser::kFirefox, 1.5}),
                         CaseName);

}  // namespace
}  // namespace browser_test
