// tessaro-play.exe on the Win32 backend against the game in a Win32 window: one hint pass
// reads the first board; then, the page zoomed to 125 %, it resets the zoom, plays quick games
// through the game's screens and counts exactly what the game window logged. Ctrl-C stops it in
// order.

#include <gtest/gtest.h>

#include <regex>

#include "automation/input_synthesis.h"
#include "game/layout.h"
#include "game/screen_times.h"
#include "platform/win32/win32_platform.h"
#include "tests/wine/game_window_process.h"

namespace {

constexpr DWORD kHintTimeout = 30000;
constexpr DWORD kPlayTimeout = 150000;
constexpr DWORD kStopTime = 3000;
constexpr int kStoppedByCtrlC = 130;

// A quick level whose first two games Tessaro wins, with different token counts.
const std::vector<std::string> kQuickGame = {"--level", "quick", "--seed", "12"};

// The status text, sixteen rows of an untouched grid, and the first click in the lower-right
// quarter.
const std::regex kFirstHint(
    R"(Monitoring game\r?\n([-#]{16}\r?\n){16}open (7|8|9|1[0-5]) ([7-9]|1[0-5])\r?\n$)");

struct Statistics {
  int games = -1;
  int tokens = -1;
  int best = -1;
};

std::optional<Statistics> ReportedStatistics(const std::string& printed) {
  static const std::regex kLine(R"(games=(\d+) tokens=(\d+) best=(\d+))");
  std::smatch match;
  if (!std::regex_search(printed, match, kLine)) return std::nullopt;
  return Statistics{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
}

std::vector<std::string> WithOptions(std::vector<std::string> options,
                                     const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

class TessaroPlayWineTest : public ::testing::Test {
 protected:
  TempFolder m_folder;
  Win32Platform m_win32;
  Platform m_platform = m_win32.GetPlatform();

  std::vector<std::string> RunnerArguments(std::vector<std::string> arguments) const {
    arguments.insert(arguments.end(), {"--settings", (m_folder.Path() / "Glimfield.ini").string()});
    return arguments;
  }

  // Clicks the middle of a box of the game, as a person would.
  void ClickGameButton(const GameWindowProcess& game, const glimfield::Box& box) {
    const Point origin = game.GameOrigin();
    MoveCursor(m_platform.input,
               {origin.x + (box.left + box.right) / 2, origin.y + (box.top + box.bottom) / 2});
    PrimaryDown(m_platform.input);
    PrimaryUp(m_platform.input);
    ::Sleep(300);
  }
};

TEST_F(TessaroPlayWineTest, ReadsTheFirstBoardThenResetsTheZoomAndCountsWhatTheGameLogs) {
  {
    const GameWindowProcess game(m_folder.Path(), kQuickGame);
    ASSERT_TRUE(game.Ready()) << game.Output();
    ::Sleep(glimfield::kConnectingTime + 500);
    for (const glimfield::Box& button :
         {glimfield::kStartPlayButton, glimfield::kNewsCloseButton, glimfield::kTutorialOkButton}) {
      ClickGameButton(game, button);
    }
    const Win32ChildProcess hint(TESSARO_PLAY_EXE, RunnerArguments({"--hint"}),
                                 m_folder.Path() / "hint.out");
    EXPECT_EQ(hint.WaitForExit(kHintTimeout), 0u) << hint.Output();
    EXPECT_TRUE(std::regex_search(hint.Output(), kFirstHint)) << hint.Output();
  }

  const GameWindowProcess game(m_folder.Path(), WithOptions(kQuickGame, {"--zoom", "125"}));
  ASSERT_TRUE(game.Ready()) << game.Output();
  const Win32ChildProcess play(TESSARO_PLAY_EXE,
                               RunnerArguments({"--play", "--games", "2", "--play-speed", "200"}),
                               m_folder.Path() / "play.out");
  ASSERT_EQ(play.WaitForExit(kPlayTimeout), 0u) << play.Output();
  const std::string printed = play.Output();
  const std::optional<Statistics> reported = ReportedStatistics(printed);
  ASSERT_TRUE(reported.has_value()) << printed;
  const LoggedGames logged = ReadLoggedGames(game.ResultsPath());
  EXPECT_EQ(reported->games, 2) << printed;
  EXPECT_EQ(logged.wins, 2);
  EXPECT_EQ(reported->games, logged.games);
  EXPECT_EQ(reported->tokens, logged.tokens);
  EXPECT_EQ(reported->best, logged.best);
  EXPECT_NE(printed.find("Playing"), std::string::npos) << printed;
}

TEST_F(TessaroPlayWineTest, CtrlCStopsPlayWithinThreeSecondsAndPrintsTheCounts) {
  const GameWindowProcess game(m_folder.Path(), kQuickGame);
  ASSERT_TRUE(game.Ready()) << game.Output();
  const Win32ChildProcess play(TESSARO_PLAY_EXE, RunnerArguments({"--play"}),
                               m_folder.Path() / "play.out");
  ASSERT_TRUE(
      WaitUntil([&] { return play.Output().find("Playing") != std::string::npos; }, kHintTimeout))
      << play.Output();
  ASSERT_TRUE(play.SendCtrlC());
  const std::optional<DWORD> status = play.WaitForExit(kStopTime);
  ASSERT_TRUE(status.has_value()) << play.Output();
  EXPECT_EQ(*status, static_cast<DWORD>(kStoppedByCtrlC));
  EXPECT_TRUE(ReportedStatistics(play.Output()).has_value()) << play.Output();
}

}  // namespace
