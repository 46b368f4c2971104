// The command line of tessaro-play and the report of a hint pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/tessaro_play/hint_report.h"
#include "tools/tessaro_play/runner_options.h"

namespace {

TEST(RunnerOptions, ReadsTheModeTheLimitsAndTheOverrides) {
  std::string error;
  const auto options = ParseRunnerOptions(
      {"--play", "--games", "3", "--seconds", "60", "--play-speed", "200", "--use-hint", "1",
       "--always-play-again", "0", "--settings", "/tmp/Glimfield.ini", "--advanced-planning", "1"},
      error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->mode, RunnerOptions::Mode::Play);
  EXPECT_EQ(options->games, 3);
  EXPECT_EQ(options->seconds, 60);
  EXPECT_EQ(options->playSpeed, 200);
  EXPECT_EQ(options->useHint, 1);
  EXPECT_EQ(options->alwaysPlayAgain, 0);
  EXPECT_FALSE(options->useScan.has_value());
  EXPECT_EQ(options->advancedPlanning, 1);
  EXPECT_EQ(options->settings, "/tmp/Glimfield.ini");
}

TEST(RunnerOptions, TakesAValueAfterAnEqualsSignAsAfterASpace) {
  const std::vector<std::vector<std::string>> cases = {
      {"--play", "--games=3", "--seconds=60", "--use-hint=1", "--display=:7"},
      {"--games", "3", "--play", "--seconds=60", "--use-hint", "1", "--display", ":7"},
  };
  for (const auto& arguments : cases) {
    std::string error;
    const auto options = ParseRunnerOptions(arguments, error);
    ASSERT_TRUE(options.has_value()) << ::testing::PrintToString(arguments) << ": " << error;
    EXPECT_EQ(options->mode, RunnerOptions::Mode::Play);
    EXPECT_EQ(options->games, 3);
    EXPECT_EQ(options->seconds, 60);
    EXPECT_EQ(options->useHint, 1);
    EXPECT_EQ(options->display, ":7");
  }
}

// --help asks for the usage alone, whatever follows it; an error before it still counts.
TEST(RunnerOptions, HelpWinsOverWhatFollows) {
  const struct {
    std::vector<std::string> arguments;
    bool help;
  } cases[] = {
      {{"--help"}, true},
      {{"-h"}, true},
      {{"--play", "--games", "2", "--help"}, true},
      {{"--help", "--hint", "--play"}, true},
      {{"--frobnicate", "--help"}, false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto options = ParseRunnerOptions(c.arguments, error);
    EXPECT_EQ(options.has_value() && options->help, c.help)
        << ::testing::PrintToString(c.arguments) << ": " << error;
  }
}

// Each refusal gives its reason in one line.
TEST(RunnerOptions, RefusesWhatMakesNoSense) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--games", "2"},
      {"--play", "--games"},
      {"--play", "--games", "-1"},
      {"--play", "--games", "2x"},
      {"--play", "--games="},
      {"--play", "--display="},
      {"--play", "--use-scan", "2"},
      {"--hint", "--frobnicate"},
      {"--hint", "--play"},
      {"--play", "--hint"},
      {"--hint", "--games", "1"},
      {"--hint", "--games=0"},
      {"--seconds=5", "--hint"},
      {"--play=1"},
      {"--help=yes"},
      {"--play", "--settings", "a\nb", "--games", "x\ny"},
      {"--play", "--frob\nnicate=1"},
  };
  for (const auto& arguments : cases) {
    std::string error;
    EXPECT_FALSE(ParseRunnerOptions(arguments, error).has_value())
        << ::testing::PrintToString(arguments);
    EXPECT_FALSE(error.empty()) << ::testing::PrintToString(arguments);
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(HintReport, NamesEachMoveByWhatItDoes) {
  Grid grid = kResetGrid;
  grid[GridIndex(2, 2)] = {CELL_QUESTION, 0};
  Move marker = CellMove(3, 4);
  marker.markerMove = true;
  marker.rightClick = true;
  const struct {
    Move move;
    bool dual;
    std::string line;
  } cases[] = {
      {CellMove(5, 6), false, "open 5 6"},     {MineMove(4, 5), false, "mine 4 5"},
      {CellMove(2, 2), false, "question 2 2"}, {RightClickMove(1, 1), false, "right 1 1"},
      {ScanMove(8, 8), false, "scan 8 8"},     {CellMove(6, 7), true, "dual 6 7"},
      {marker, false, "marker-right 3 4"},     {HintButtonMove(), false, "hint-button"},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeMove(c.move, grid, c.dual), c.line);
}

}  // namespace
