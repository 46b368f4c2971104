// Tessaro playing Glimfield in real Chromium under Xvfb: the page starts at zoom 125 %,
// tessaro-play resets it with Ctrl+0, finds the game, plays quick games to the end through the
// result screen and PLAY, and counts exactly the games and tokens the server logged.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "game/layout.h"
#include "game/screen_times.h"
#include "tests/browser/area_check.h"
#include "tests/browser/child_process.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_windows.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A quick level whose first two games Tessaro wins, with different token counts.
constexpr const char* kQuery = "?seed=12&level=quick";
constexpr milliseconds kPageTimeout{20000};
constexpr milliseconds kPlayTimeout{110000};

struct Statistics {
  int games = 0;
  int tokens = 0;
  int best = 0;
  int wins = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The games the server logged, one JSON line each.
Statistics LoggedGames(const std::filesystem::path& path) {
  static const std::regex kTokens(R"re("tokens":(\d+))re");
  Statistics logged;
  std::istringstream lines(ReadFile(path));
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, kTokens)) continue;
    const int tokens = std::stoi(match[1]);
    ++logged.games;
    logged.tokens += tokens;
    logged.best = std::max(logged.best, tokens);
    logged.wins += line.find(R"("outcome":"win")") != std::string::npos;
  }
  return logged;
}

// The runner's last line, "games=G tokens=T best=B".
std::optional<Statistics> ReportedStatistics(const std::string& output) {
  static const std::regex kLast(R"(games=(\d+) tokens=(\d+) best=(\d+)\s*$)");
  std::smatch match;
  if (!std::regex_search(output, match, kLast)) return std::nullopt;
  return Statistics{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
}

// The status text, sixteen rows of an untouched grid, and the first click in the lower-right
// quarter.
const std::regex kFirstHint(
    R"(Monitoring game\n([-#]{16}\n){16}open (7|8|9|1[0-5]) ([7-9]|1[0-5])\n$)");

bool WaitUntil(const std::function<bool()>& done, milliseconds timeout) {
  const auto deadline = steady_clock::now() + timeout;
  while (!done()) {
    if (steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return true;
}

TEST(TessaroPlaysTest, ResetsTheZoomFindsTheGameAndCountsWhatTheServerLogs) {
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
  Click(display, area->x + glimfield::kAreaWidth + 40, area->y + 40);
  ASSERT_TRUE(PressKeys(display, {"Control_L", "equal"}));
  ASSERT_TRUE(PressKeys(display, {"Control_L", "equal"}));
  ASSERT_TRUE(WaitUntil(
      [&] {
        const auto screen = CaptureScreen(display);
        return screen && !FindGameArea(*screen);
      },
      kPageTimeout));

  const std::filesystem::path output = browser.ResultsPath().parent_path() / "tessaro-play.out";
  ChildOptions options{.arguments = {TESSARO_PLAY, "--play", "--games", "2", "--play-speed", "200"},
                       .environment = browser.DisplayEnvironment(),
                       .outputPath = output.string()};
  ChildProcess tessaro(options);
  ASSERT_TRUE(tessaro.Started());
  const bool ended = WaitUntil([&] { return !tessaro.IsRunning(); }, kPlayTimeout);
  const int status = tessaro.Stop();
  const std::string printed = ReadFile(output);
  ASSERT_TRUE(ended) << "tessaro-play did not finish two games:\n" << printed;
  EXPECT_EQ(status, 0) << printed;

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
