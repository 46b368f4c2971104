// tessaro-play started the way a new user starts it: the page zoomed to 125 % in Chromium, and
// a large window of another program in front of the browser, holding the focus. The runner
// brings the browser forward for its Ctrl+0 zoom reset, says so, finds the game and plays it to
// the end, counting what the server logged.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "game/layout.h"
#include "tests/browser/area_check.h"
#include "tests/browser/child_process.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/other_program_window.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_windows.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A quick level whose first game Tessaro wins.
constexpr const char* kQuery = "?seed=12&level=quick";
constexpr milliseconds kPageTimeout{20000};
constexpr milliseconds kPlayTimeout{110000};

bool WaitUntil(const std::function<bool()>& done, milliseconds timeout) {
  const auto deadline = steady_clock::now() + timeout;
  while (!done()) {
    if (steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return true;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The runner's last line, "games=G tokens=T".
std::optional<std::pair<int, int>> ReportedGamesAndTokens(const std::string& output) {
  static const std::regex kLast(R"(games=(\d+) tokens=(\d+) best=\d+\s*$)");
  std::smatch match;
  if (!std::regex_search(output, match, kLast)) return std::nullopt;
  return std::pair{std::stoi(match[1]), std::stoi(match[2])};
}

// The tokens of every game the server logged, summed, and how many games there were.
std::pair<int, int> LoggedGamesAndTokens(const std::filesystem::path& path) {
  static const std::regex kTokens(R"re("tokens":(\d+))re");
  std::pair<int, int> logged{0, 0};
  std::istringstream lines(ReadFile(path));
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, kTokens)) continue;
    ++logged.first;
    logged.second += std::stoi(match[1]);
  }
  return logged;
}

TEST(TessaroPlayForegroundTest, BringsTheZoomedBrowserForwardFromBehindAnotherWindowAndPlays) {
  GameInBrowser browser({TESSARO_SOURCE_DIR "/scripts/serve-game", GLIMFIELD_PAGE_DIR});
  ASSERT_EQ(browser.Start(kQuery), "");
  const XDisplay& display = browser.Display();
  std::optional<Point> area;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const auto screen = CaptureScreen(display);
        area = screen ? FindGameArea(*screen) : std::nullopt;
        return area.has_value();
      },
      kPageTimeout))
      << browser.OutputTails();

  // The user zooms the page to 125 %: the anchor is no longer where a 1:1 picture has it.
  const std::optional<XWindowId> chromium = FindWindowByTitle(display, "Glimfield");
  ASSERT_TRUE(chromium.has_value());
  RequestActivation(display, *chromium);
  Click(display, area->x + glimfield::kAreaWidth + 40, area->y + 40);
  ASSERT_TRUE(PressKeys(display, {"Control_L", "equal"}));
  ASSERT_TRUE(PressKeys(display, {"Control_L", "equal"}));
  ASSERT_TRUE(WaitUntil(
      [&] {
        const auto screen = CaptureScreen(display);
        return screen && !FindGameArea(*screen);
      },
      kPageTimeout));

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

  const std::filesystem::path output = browser.ResultsPath().parent_path() / "tessaro-play.out";
  ChildProcess tessaro(
      {.arguments = {TESSARO_PLAY, "--play", "--games", "1", "--play-speed", "200"},
       .environment = browser.DisplayEnvironment(),
       .outputPath = output.string()});
  ASSERT_TRUE(tessaro.Started());
  const bool ended = WaitUntil([&] { return !tessaro.IsRunning(); }, kPlayTimeout);
  const int status = tessaro.Stop();
  const std::string printed = ReadFile(output);
  ASSERT_TRUE(ended) << "tessaro-play did not finish a game:\n" << printed;
  EXPECT_EQ(status, 0) << printed;
  EXPECT_NE(printed.find("bringing the game window to the front for its zoom reset"),
            std::string::npos)
      << printed;
  EXPECT_EQ(ActiveWindow(display), *chromium);

  const auto reported = ReportedGamesAndTokens(printed);
  ASSERT_TRUE(reported.has_value()) << printed;
  EXPECT_EQ(reported->first, 1) << printed;
  EXPECT_EQ(*reported, LoggedGamesAndTokens(browser.ResultsPath()))
      << "the log:\n"
      << ReadFile(browser.ResultsPath());
}

}  // namespace
}  // namespace browser_test
