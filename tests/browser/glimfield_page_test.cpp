// Glimfield in real Chromium under Xvfb: the page shows the game area pixel for pixel as the
// game renders it natively once the page zoom is back at 100 %, and a game played in it with
// real mouse and key input goes exactly as natively and ends up in the server's log.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

#include "game/game.h"
#include "game/web/finished_game_json.h"
#include "tests/browser/area_check.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/play_script.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_windows.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;

constexpr std::uint32_t kSeed = 12345;
constexpr const char* kQuery = "?seed=12345&level=quick";
// Each wait has its own limit, and all of a test's waits together end 50 s after it began, so
// that a test fails with its own message and ends everything it started well within ctest's
// limit.
constexpr milliseconds kTestTime{50000};
constexpr milliseconds kPageTimeout{20000};
constexpr milliseconds kActivationTimeout{3000};
constexpr milliseconds kZoomTimeout{6000};
constexpr milliseconds kMatchTimeout{8000};
constexpr milliseconds kPollInterval{100};
constexpr int kMaxSteps = 40;

// The quick level of the test's seed with Connecting waited out: the Start screen.
glimfield::Game StartedGame() {
  glimfield::Game game(kSeed, glimfield::Level::Quick);
  game.Advance(5000);
  EXPECT_EQ(game.GetScene().screen, glimfield::Screen::Start);
  return game;
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class GlimfieldPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_begin = std::chrono::steady_clock::now();
    const std::string error = m_browser.Start(kQuery);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(HasXTest(Display()));
    Report("started");
  }

  void TearDown() override {
    if (HasFailure()) std::cerr << m_browser.OutputTails();
  }

  const XDisplay& Display() const { return m_browser.Display(); }

  // Calls check until it returns true or the time is up; whether it did.
  bool Poll(const std::function<bool()>& check, milliseconds timeout) const {
    const auto deadline = std::min(std::chrono::steady_clock::now() + timeout, m_begin + kTestTime);
    while (!check()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(kPollInterval);
    }
    return true;
  }

  void Report(const char* what) const {
    const auto elapsed = std::chrono::steady_clock::now() - m_begin;
    std::cout << what << " after " << std::chrono::duration_cast<milliseconds>(elapsed).count()
              << " ms\n";
  }

  void Capture() {
    m_screen = CaptureScreen(Display());
    m_area = m_screen ? FindGameArea(*m_screen) : std::nullopt;
  }

  // Keeps what the last capture showed for a look after a failure.
  void SaveScreen(const std::string& name) {
    if (!m_screen) return;
    WritePpm(name + ".ppm", m_screen->width, m_screen->height, m_screen->pixels);
    std::cerr << "The screen is saved in " << name << ".ppm\n";
  }

  // Waits until the anchor shows at 1:1, then makes the page take keys: Chromium's window
  // active and a click on the page's plain background beside the canvas, which the game never
  // sees. The pointer ends up far from the page.
  void WaitForPageAndFocusIt() {
    if (!Poll([&] { return Capture(), m_area.has_value(); }, kPageTimeout)) {
      SaveScreen("glimfield_page_not_shown");
      FAIL() << "the anchor never showed within " << kPageTimeout.count() << " ms";
    }
    Report("page shown");
    std::cout << "game area at screen (" << m_area->x << ", " << m_area->y << ")\n";
    const std::optional<XWindowId> window = FindWindowByTitle(Display(), "Glimfield");
    ASSERT_TRUE(window.has_value()) << "no window titled Glimfield";
    RequestActivation(Display(), *window);
    EXPECT_TRUE(Poll([&] { return ActiveWindow(Display()) == *window; }, kActivationTimeout));
    Click(Display(), m_area->x + glimfield::kAreaWidth + 40, m_area->y + 40);
    MovePointerAway();
  }

  void MovePointerAway() {
    MovePointer(Display(), GameInBrowser::kScreenWidth - 1, GameInBrowser::kScreenHeight - 1);
  }

  // Waits until the page's game area equals the picture; on failure, tells how it differs and
  // keeps both pictures.
  void ExpectAreaShows(const std::vector<std::uint32_t>& expected, const std::string& when) {
    AreaDifference difference;
    const bool matched = Poll(
        [&] {
          Capture();
          if (m_area) difference = CompareArea(*m_screen, *m_area, expected);
          return m_area && difference.count == 0;
        },
        kMatchTimeout);
    if (matched) return;
    if (!m_area) {
      SaveScreen("glimfield_page_lost");
      ADD_FAILURE() << "the anchor is not found " << when;
      return;
    }
    WritePpm("glimfield_page_shown.ppm", glimfield::kAreaWidth, glimfield::kAreaHeight,
             CutArea(*m_screen, *m_area));
    WritePpm("glimfield_page_expected.ppm", glimfield::kAreaWidth, glimfield::kAreaHeight,
             expected);
    ADD_FAILURE() << when << ": " << difference.Describe() << " (area at screen " << m_area->x
                  << ", " << m_area->y << "; pictures in glimfield_page_shown.ppm and "
                  << "glimfield_page_expected.ppm)";
  }

  GameInBrowser m_browser{{TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR}};
  std::chrono::steady_clock::time_point m_begin;
  std::optional<ScreenImage> m_screen;
  std::optional<Point> m_area;
};

TEST_F(GlimfieldPageTest, ShowsTheGameAreaExactlyAtZoom100) {
  ASSERT_NO_FATAL_FAILURE(WaitForPageAndFocusIt());

  ASSERT_TRUE(PressKeys(Display(), {"Control_L", "equal"}));
  ASSERT_TRUE(PressKeys(Display(), {"Control_L", "equal"}));
  if (!Poll([&] { return Capture(), !m_area.has_value(); }, kZoomTimeout)) {
    SaveScreen("glimfield_page_not_zoomed");
    FAIL() << "the anchor is still found at 1:1 after zooming in twice";
  }
  Report("zoomed in");

  ASSERT_TRUE(PressKeys(Display(), {"Control_L", "0"}));
  MovePointerAway();
  glimfield::Scene start = StartedGame().GetScene();
  start.pointer = {-1, -1};
  ExpectAreaShows(RenderScene(start), "after Ctrl+0");
  Report("compared");
}

TEST_F(GlimfieldPageTest, PlaysABoardToItsEndAsTheNativeGameDoesAndTheServerRecordsIt) {
  ASSERT_NO_FATAL_FAILURE(WaitForPageAndFocusIt());
  glimfield::Game game = StartedGame();
  ExpectAreaShows(RenderScene(game.GetScene()), "at the start");

  PlayScript script;
  std::optional<glimfield::FinishedGame> finished;
  int step = 0;
  for (; step < kMaxSteps && !finished && !HasFailure(); ++step) {
    const std::optional<PlayStep> next = script.Next(game.GetScene());
    ASSERT_TRUE(next.has_value()) << "nothing to do on screen "
                                  << static_cast<int>(game.GetScene().screen);
    ApplyNatively(game, *next);
    ApplyInPage(Display(), *m_area, *next);
    ExpectAreaShows(RenderScene(game.GetScene()), "after step " + std::to_string(step + 1));
    finished = game.TakeFinishedGame();
  }
  if (HasFailure()) return;
  ASSERT_TRUE(finished.has_value()) << "the board did not end within " << kMaxSteps << " steps";
  const std::vector<std::string> expected = {glimfield::web::FinishedGameJson(*finished)};
  std::cout << step << " steps: " << expected.front() << "\n";
  Report("board ended");

  EXPECT_TRUE(Poll([&] { return !Lines(m_browser.ResultsPath()).empty(); }, kMatchTimeout));
  EXPECT_EQ(Lines(m_browser.ResultsPath()), expected);
}

}  // namespace
}  // namespace browser_test
