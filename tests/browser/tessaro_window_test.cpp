// The real program, tessaro, beside Glimfield in Chromium under Xvfb with openbox, used as a
// person uses it: real clicks on its picture buttons, its window read from screen captures and
// compared with the board view drawn here by the same painting code and fonts.
//
// Show Hint reads the game's grid square for square, with the window beside the browser and
// again lying over the browser's corner. AUTOPLAY plays quick games whose statistics equal the
// server's log, and play stops when the user holds the mouse button still, when the browser is
// minimised, and ends with the program when its window is closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "game/game.h"
#include "game/screen_times.h"
#include "model/board_geometry.h"
#include "model/move_finder.h"
#include "tests/browser/area_check.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/play_script.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/tessaro_session.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_windows.h"
#include "tools/game_grid/game_grid.h"
#include "tools/tessaro_window/view_rendering.h"
#include "tools/tessaro_window/window_layout.h"
#include "tools/tessaro_window/window_reading.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;
using tessaro_window::RgbPicture;
using tessaro_window::StartButtonLook;

// A quick level whose first two games Tessaro wins, with different token counts.
constexpr std::uint32_t kSeed = 12;
constexpr const char* kQuery = "?seed=12&level=quick";

constexpr Point kBesideTheBrowser{950, 40};
// The board frame inside the game area.
constexpr Rect kFrameInArea{175, 118, 175 + 390, 118 + 380};
// On the desktop, away from both windows: where the user holds the mouse button.
constexpr Point kDesktopSpot{1150, 950};

constexpr milliseconds kPageTimeout{20000};
constexpr milliseconds kWindowTimeout{15000};
constexpr milliseconds kMatchTimeout{8000};
constexpr milliseconds kLookTimeout{6000};
constexpr milliseconds kTwoGamesTimeout{120000};
constexpr milliseconds kHeldStill{3000};
constexpr milliseconds kLongestHold{7000};
constexpr milliseconds kCloseLimit{3300};
constexpr int kMaxSteps = 12;

// The board view part of the window's inside.
RgbPicture CutView(const RgbPicture& inside) {
  return tessaro_window::Cut(inside, tessaro_window::kBoardView);
}

// How the shown view differs from the expected one: the first grid squares (column, row) whose
// pixels differ, how many do, and how many pixels of the whole view.
std::string DescribeDifference(const RgbPicture& shown, const RgbPicture& expected) {
  std::ostringstream text;
  int squares = 0;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const Point at = CellViewPoint(column, row);
      bool differs = false;
      for (int y = at.y; y < at.y + kViewCell && !differs; ++y) {
        for (int x = at.x; x < at.x + kViewCell && !differs; ++x) {
          differs = shown.At(x, y) != expected.At(x, y);
        }
      }
      if (differs && squares++ < 8) text << " (" << column << ", " << row << ")";
    }
  }
  std::size_t pixels = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    pixels += shown.pixels[i] != expected.pixels[i];
  }
  return std::to_string(squares) + " of 256 squares differ" + (squares > 0 ? ":" : "") +
         text.str() + "; " + std::to_string(pixels) + " pixels of the view in all";
}

void SaveView(const std::string& path, const RgbPicture& view) {
  WritePpm(path, view.width, view.height, view.pixels);
}

class TessaroWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_begin = std::chrono::steady_clock::now();
    ASSERT_EQ(m_browser.Start(kQuery), "");
    ASSERT_TRUE(HasXTest(Display()));
    m_area = WaitForGameArea(Display(), kPageTimeout);
    ASSERT_TRUE(m_area.has_value()) << m_browser.OutputTails();
    m_chromium = FindWindowByTitle(Display(), "Glimfield").value_or(0);
    ASSERT_NE(m_chromium, 0u);
    ASSERT_TRUE(tessaro_window::EnsureDrawingApplication())
        << "the faces the view draws with are missing";
    Report("page shown");
  }

  void TearDown() override {
    if (!HasFailure()) return;
    std::cerr << m_browser.OutputTails();
    if (m_tessaro) std::cerr << "tessaro:\n" << m_tessaro->Output();
  }

  const XDisplay& Display() const { return m_browser.Display(); }

  void Report(const char* what) const {
    const auto elapsed = std::chrono::steady_clock::now() - m_begin;
    std::cout << what << " after " << std::chrono::duration_cast<milliseconds>(elapsed).count()
              << " ms\n";
  }

  // Starts tessaro with the test's settings and puts its window beside the browser.
  void StartTessaro() {
    m_tessaro = std::make_unique<TessaroSession>(Display(), TESSARO_PROGRAM, kAutoplaySettings,
                                                 m_browser.DisplayEnvironment());
    ASSERT_EQ(m_tessaro->Start(kWindowTimeout), "");
    std::cout << "tessaro's window showed its skin " << m_tessaro->TimeToShow().count()
              << " ms after the start\n";
    ASSERT_TRUE(m_tessaro->MoveTo(kBesideTheBrowser, kWindowTimeout))
        << m_tessaro->SavePictures("tessaro_not_moved");
    Report("tessaro shown beside the browser");
  }

  // Waits until the view in tessaro's window equals the expected one; on failure, tells which
  // squares differ and keeps both pictures.
  void ExpectViewShows(const RgbPicture& expected, const std::string& when) {
    RgbPicture shown;
    const bool matched = WaitUntil(
        [&] {
          const std::optional<RgbPicture> inside = m_tessaro->CaptureInside();
          if (inside) shown = CutView(*inside);
          return inside && shown.pixels == expected.pixels;
        },
        kLookTimeout);
    if (matched) return;
    const std::string name = "tessaro_view_" + std::to_string(++m_failures);
    SaveView(name + "_shown.ppm", shown);
    SaveView(name + "_expected.ppm", expected);
    ADD_FAILURE() << when << ": " << DescribeDifference(shown, expected) << " (pictures in " << name
                  << "_shown.ppm and " << name << "_expected.ppm)";
  }

  // The window's statistics are the server's log, and Tessaro won every logged game.
  void ExpectStatisticsShowTheLog() {
    Statistics logged;
    std::vector<std::size_t> shownInk;
    std::vector<std::size_t> loggedInk;
    const bool same = WaitUntil(
        [&] {
          logged = LoggedGames(m_browser.ResultsPath());
          loggedInk = tessaro_window::StatisticsInk(
              tessaro_window::RenderStatistics(logged.games, logged.tokens, logged.best));
          const std::optional<RgbPicture> inside = m_tessaro->CaptureInside();
          shownInk =
              inside ? tessaro_window::StatisticsInk(CutView(*inside)) : std::vector<std::size_t>{};
          return shownInk == loggedInk;
        },
        kMatchTimeout);
    EXPECT_TRUE(same) << "the window's statistics are not games=" << logged.games
                      << " tokens=" << logged.tokens << " best=" << logged.best << " ("
                      << shownInk.size() << " pixels of ink shown, " << loggedInk.size()
                      << " expected); " << m_tessaro->SavePictures("tessaro_statistics");
    // The comparison tells one more game from the logged ones.
    EXPECT_NE(loggedInk, tessaro_window::StatisticsInk(tessaro_window::RenderStatistics(
                             logged.games + 1, logged.tokens, logged.best)));
    EXPECT_EQ(logged.wins, logged.games) << "Tessaro wins every game of this seed";
    std::cout << "logged and shown: games=" << logged.games << " tokens=" << logged.tokens
              << " best=" << logged.best << " wins=" << logged.wins << "\n";
  }

  // Waits until the Start/Stop button shows this set of pictures.
  bool WaitForStartButton(StartButtonLook look, milliseconds timeout) const {
    return WaitUntil(
        [&] {
          const std::optional<RgbPicture> inside = m_tessaro->CaptureInside();
          return inside && tessaro_window::ReadStartButton(*inside) == look;
        },
        timeout);
  }

  // Makes the step in the page with real input, and natively, and waits until the page shows
  // what the native game does.
  void MakeStep(glimfield::Game& game, const PlayStep& step) {
    ApplyNatively(game, step);
    ApplyInPage(Display(), *m_area, step);
    ExpectPageShows(game.GetScene());
  }

  // Waits until the page's game area shows the scene.
  void ExpectPageShows(const glimfield::Scene& scene) {
    const std::vector<std::uint32_t> expected = RenderScene(scene);
    ASSERT_TRUE(WaitUntil(
        [&] {
          const std::optional<ScreenImage> screen = CaptureScreen(Display());
          return screen && CompareArea(*screen, *m_area, expected).count == 0;
        },
        kMatchTimeout))
        << "the page does not show what the native game does";
  }

  // Plays the first board in the page until it has opened cells, a flag and a chord behind it,
  // the same steps natively; the native game's scene then.
  glimfield::Scene PlayIntoTheFirstBoard() {
    RequestActivation(Display(), m_chromium);
    Click(Display(), m_area->x + glimfield::kAreaWidth + 40, m_area->y + 40);
    glimfield::Game game(kSeed, glimfield::Level::Quick);
    game.Advance(glimfield::kConnectingTime);
    ExpectPageShows(game.GetScene());
    PlayScript script;
    for (int step = 0; step < kMaxSteps && !HasFailure(); ++step) {
      const std::optional<PlayStep> next = script.Next(game.GetScene());
      if (!next) break;
      MakeStep(game, *next);
      if (HasFailure() || next->kind == PlayStep::Kind::Chord) break;
    }
    return game.GetScene();
  }

  GameInBrowser m_browser{{TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR}};
  std::chrono::steady_clock::time_point m_begin;
  std::optional<Point> m_area;
  XWindowId m_chromium = 0;
  std::unique_ptr<TessaroSession> m_tessaro;
  int m_failures = 0;
};

// The view tessaro paints for a reading of the scene: the grid, and the planned moves while
// hints show.
RgbPicture ExpectedView(const glimfield::Scene& scene, bool hintsShown) {
  return tessaro_window::RenderBoardView([&](CGlimfieldBoard& board) {
    board.m_grid = GridOf(scene);
    PlanningFlags flags;
    flags.useDualClick = true;
    FindMoves(board.m_grid, flags, board.m_moves, board.m_dualMoves);
    board.m_boardShown = true;
    board.m_showHints = hintsShown;
  });
}

bool ShowsAPickup(const glimfield::Scene& scene) {
  return std::any_of(scene.tiles.begin(), scene.tiles.end(), [](const glimfield::Tile& tile) {
    return tile.pickup != glimfield::Pickup::None;
  });
}

TEST_F(TessaroWindowTest, ShowHintShowsTheGamesGridBesideTheBrowserAndLyingOverIt) {
  const glimfield::Scene scene = PlayIntoTheFirstBoard();
  if (HasFatalFailure()) return;
  ASSERT_EQ(scene.screen, glimfield::Screen::Play);
  ASSERT_FALSE(scene.paused || scene.bannerShown || ShowsAPickup(scene));
  Report("first board played into");
  ASSERT_NO_FATAL_FAILURE(StartTessaro());

  const RgbPicture withHints = ExpectedView(scene, true);
  const RgbPicture gridOnly = ExpectedView(scene, false);
  ASSERT_NE(withHints.pixels, gridOnly.pixels) << "the scene leaves no move to plan";
  m_tessaro->Press(tessaro_window::kShowHint);
  ExpectViewShows(withHints, "Show Hint beside the browser");
  ExpectViewShows(gridOnly, "when the hint display ended");
  Report("Show Hint read the grid beside the browser");

  // The window over the browser's lower right corner, beside and below the game area.
  const int frameHeight = 400;
  const Point overTheCorner{
      m_area->x + glimfield::kAreaWidth + 8,
      std::min(m_area->y + glimfield::kAreaHeight + 8, GameInBrowser::kScreenHeight - frameHeight)};
  ASSERT_TRUE(m_tessaro->MoveTo(overTheCorner, kWindowTimeout));
  const std::optional<Rect> browser = ClientRectOnScreen(Display(), m_chromium);
  const std::optional<Rect> tessaro = ClientRectOnScreen(Display(), m_tessaro->Window());
  ASSERT_TRUE(browser && tessaro);
  ASSERT_FALSE(browser->Intersect(*tessaro).IsEmpty())
      << "the window does not lie over the browser";
  m_tessaro->Press(tessaro_window::kShowHint);
  ExpectViewShows(withHints, "Show Hint with the window lying over the browser");
  const std::optional<ScreenImage> screen = CaptureScreen(Display());
  ASSERT_TRUE(screen.has_value());
  EXPECT_EQ(CompareArea(*screen, *m_area, RenderScene(scene)).count, 0)
      << "the window covers the game area";
  Report("Show Hint read the grid with the window over the browser");
}

TEST_F(TessaroWindowTest, AutoplayCountsWhatTheServerLogsAndStopsWhenHeldMinimisedOrClosed) {
  ASSERT_NO_FATAL_FAILURE(StartTessaro());

  // AUTOPLAY: two quick games, and the window's statistics are the server's.
  m_tessaro->Press(tessaro_window::kStartStop);
  ASSERT_TRUE(WaitForStartButton(StartButtonLook::kStop, kLookTimeout))
      << m_tessaro->SavePictures("tessaro_not_started");
  ASSERT_TRUE(
      WaitUntil([&] { return LoggedGames(m_browser.ResultsPath()).games >= 2; }, kTwoGamesTimeout))
      << "the log:\n"
      << ReadFile(m_browser.ResultsPath()) << m_tessaro->SavePictures("tessaro_two_games");
  Report("two games logged");
  ExpectStatisticsShowTheLog();

  // The primary button held still on the desktop stops play, and not before 3 s. The program
  // counts the 3 s from the first of its 200 ms checks that follows a finished pass, and a pass
  // may be sleeping out a click's action delay (up to 1.5 s) when the button goes down, so the
  // button is held until play stops, or for long enough that it should have.
  MovePointer(Display(), kDesktopSpot.x, kDesktopSpot.y);
  const auto pressed = std::chrono::steady_clock::now();
  PressButton(Display(), kPrimaryButton);
  const bool stoppedWhileHeld = WaitForStartButton(StartButtonLook::kStart, kLongestHold);
  const auto held =
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - pressed);
  ReleaseButton(Display(), kPrimaryButton);
  std::cout << "play stopped " << held.count() << " ms after the button went down\n";
  EXPECT_TRUE(stoppedWhileHeld) << "play goes on while the button is held; "
                                << m_tessaro->SavePictures("tessaro_held");
  EXPECT_GE(held, kHeldStill) << "play stopped before the button was held for 3 s";
  Report("holding the button stopped play");

  // Minimising the browser stops play, and the browser stays minimised: play must not bring it
  // back to the front.
  m_tessaro->Press(tessaro_window::kStartStop);
  ASSERT_TRUE(WaitForStartButton(StartButtonLook::kStop, kLookTimeout));
  MinimiseWindow(Display(), m_chromium);
  ASSERT_TRUE(WaitUntil([&] { return IsMinimised(Display(), m_chromium); }, kLookTimeout));
  const bool stoppedByMinimising = WaitForStartButton(StartButtonLook::kStart, kLookTimeout);
  EXPECT_TRUE(stoppedByMinimising) << "play goes on after the browser was minimised; "
                                   << m_tessaro->SavePictures("tessaro_minimised");
  EXPECT_TRUE(IsMinimised(Display(), m_chromium)) << "the minimised browser was shown again";
  if (!stoppedByMinimising) m_tessaro->Press(tessaro_window::kStartStop);
  ASSERT_TRUE(WaitForStartButton(StartButtonLook::kStart, kLookTimeout));
  Report("minimising the browser stopped play");

  // Closing the window while it plays ends the program well inside the worker's 3 s grace.
  RequestActivation(Display(), m_chromium);
  ASSERT_TRUE(WaitForGameArea(Display(), kPageTimeout).has_value());
  m_tessaro->Press(tessaro_window::kStartStop);
  ASSERT_TRUE(WaitForStartButton(StartButtonLook::kStop, kLookTimeout));
  std::this_thread::sleep_for(milliseconds(1000));
  const TessaroEnding ending = m_tessaro->Close(milliseconds(10000));
  std::cout << "tessaro ended " << ending.after.count() << " ms after the close request, status "
            << ending.status << "\n";
  EXPECT_TRUE(ending.ended);
  EXPECT_LT(ending.after, kCloseLimit);
  EXPECT_EQ(ending.status, 0) << m_tessaro->Output();
  Report("closing ended the program");
}

// Started as a new user starts it, top-most at its first place, the top-left corner of the
// screen, which lies over the play field of the browser there: Tessaro moves beside the browser
// before it reads or clicks anything, and then plays as usual.
TEST_F(TessaroWindowTest, StartedOverTheFieldItMovesBesideTheGameAndPlays) {
  std::string settings = kAutoplaySettings;
  settings.replace(settings.find("AlwaysOnTop=0"), 13, "AlwaysOnTop=1");
  m_tessaro = std::make_unique<TessaroSession>(Display(), TESSARO_PROGRAM, settings,
                                               m_browser.DisplayEnvironment());
  ASSERT_EQ(m_tessaro->Start(kWindowTimeout), "");
  const Rect field{m_area->x + kFrameInArea.left, m_area->y + kFrameInArea.top,
                   m_area->x + kFrameInArea.right, m_area->y + kFrameInArea.bottom};
  const auto frameOnScreen = [&] { return FrameRectOnScreen(Display(), m_tessaro->Window()); };
  std::optional<Rect> frame = frameOnScreen();
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->left, 0);
  EXPECT_EQ(frame->top, 0);
  ASSERT_FALSE(frame->Intersect(field).IsEmpty()) << "the first place does not cover the field";

  ASSERT_TRUE(WaitUntil(
      [&] {
        frame = frameOnScreen();
        return frame && frame->Intersect(field).IsEmpty();
      },
      kLookTimeout))
      << m_tessaro->SavePictures("tessaro_still_over_the_field");
  EXPECT_EQ(frame->left, GameInBrowser::kWindowWidth) << "right of the browser";
  ASSERT_TRUE(m_tessaro->FollowWindow(kWindowTimeout));
  std::cout << m_tessaro->SavePictures("tessaro_moved_beside_the_game") << "\n";
  Report("tessaro moved beside the game");

  m_tessaro->Press(tessaro_window::kStartStop);
  ASSERT_TRUE(WaitForStartButton(StartButtonLook::kStop, kLookTimeout));
  ASSERT_TRUE(
      WaitUntil([&] { return LoggedGames(m_browser.ResultsPath()).games >= 2; }, kTwoGamesTimeout))
      << "the log:\n"
      << ReadFile(m_browser.ResultsPath()) << m_tessaro->SavePictures("tessaro_two_games");
  ExpectStatisticsShowTheLog();
}

}  // namespace
}  // namespace browser_test
