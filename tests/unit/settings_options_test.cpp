#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "settings/apply_options.h"
#include "settings/config.h"
#include "settings/play_speed.h"
#include "settings/play_time.h"
#include "settings/portable_profile_file.h"
#include "settings/program_options.h"
#include "settings/section_names.h"
#include "settings/start_expanded.h"
#include "tests/unit/settings_test_folder.h"

namespace {

class OptionsTest : public ::testing::Test {
 protected:
  CConfig Config() { return CConfig(profile, folder.File("Glimfield.ini")); }

  SettingsTestFolder folder;
  PortableProfileFile profile;
};

TEST_F(OptionsTest, WithoutAFileEverythingHasItsDefaultAndOkWritesTheFifteenKeys) {
  CConfig config = Config();
  EXPECT_EQ(LoadOptions(config), ProgramOptions{});
  EXPECT_EQ(LoadOptions(config).SoundFile, "Lumotek.wav");
  EXPECT_EQ(ReadPlaySpeedMin(config), 500);
  EXPECT_TRUE(ReadStartsExpanded(config));
  std::vector<std::string> names;
  std::vector<std::string> values;
  EXPECT_EQ(config.ReadSection(kRoomsSection, names, values), 0);
  EXPECT_TRUE(folder.Names().empty()) << "reading creates no file";

  SaveOptions(LoadOptions(config), config);
  EXPECT_EQ(folder.Read("Glimfield.ini"),
            "[OPTIONS]\r\n"
            "nPredict=0\r\n"
            "bTreasureChests=0\r\n"
            "bUseDualClick=1\r\n"
            "bSaveGoldCards=0\r\n"
            "AlwaysOnTop=1\r\n"
            "AlwaysHint=1\r\n"
            "MinimizeToTray=0\r\n"
            "AlwaysPlayAgain=1\r\n"
            "PlayTime=0\r\n"
            "PlaySoundStartup2=0\r\n"
            "SoundFile=Lumotek.wav\r\n"
            "PlaySpeed=1000\r\n"
            "WildBingosOnly=1\r\n"
            "UseWildCard=0\r\n"
            "AdvancedPlanning=0\r\n");
}

// Every field differs from its default and from every other, so a key read into the wrong
// field or written under the wrong name shows.
ProgramOptions DistinctOptions() {
  ProgramOptions options;
  options.nPredict = 11;
  options.bUseDualClick = 12;
  options.bTreasureChests = 13;
  options.bSaveGoldCards = 14;
  options.AlwaysOnTop = 0;
  options.AlwaysHint = 15;
  options.MinimizeToTray = 16;
  options.AlwaysPlayAgain = 0;
  options.PlayTime = 9;
  options.PlaySoundStartup2 = -17;
  options.SoundFile = "sounds\\start up.wav";
  options.PlaySpeed = 50;
  options.WildBingosOnly = 0;
  options.UseWildCard = 18;
  options.AdvancedPlanning = 19;
  return options;
}

TEST_F(OptionsTest, SavedOptionsLoadBackUnchangedBesideWhatTheProgramDoesNotKnow) {
  const std::string before =
      "; my settings\n"
      "[WINDOW]\n"
      "EXPANDED=0\n"
      "\n"
      "[OPTIONS]\n"
      "PlaySpeedMin=300\n"
      "PlaySpeed=1000\n"
      "FutureKey=keep me\n"
      "\n"
      "[PogoRooms]\n"
      "Lobby=a=b\n";
  folder.Write("Glimfield.ini", before);
  CConfig config = Config();
  SaveOptions(DistinctOptions(), config);

  EXPECT_EQ(LoadOptions(Config()), DistinctOptions());
  const std::string after = folder.Read("Glimfield.ini");
  EXPECT_TRUE(after.starts_with(
      "; my settings\n[WINDOW]\nEXPANDED=0\n\n[OPTIONS]\nPlaySpeedMin=300\nPlaySpeed=50\n"
      "FutureKey=keep me\nnPredict=11\n"))
      << after;
  EXPECT_TRUE(after.ends_with("UseWildCard=18\nAdvancedPlanning=19\n\n[PogoRooms]\nLobby=a=b\n"))
      << after;
}

TEST_F(OptionsTest, ApplyingHandsTheFlagsToTheBoardAndRaisesPlaySpeed) {
  SimDesktop desktop;
  CGlimfieldBoard board(desktop.GetPlatform());
  ProgramOptions options = DistinctOptions();
  ApplyOptionsToBoard(options, board);
  EXPECT_EQ(board.m_playAgain, 0);
  EXPECT_EQ(board.m_treasureChests, 13);
  EXPECT_EQ(board.m_saveGoldCards, 14);
  EXPECT_EQ(board.m_useDualClick, 12);
  EXPECT_EQ(board.m_useScan, 0);
  EXPECT_EQ(board.m_useHint, 18);
  EXPECT_EQ(board.m_advancedPlanning, 19);
  EXPECT_EQ(options.PlaySpeed, 200);

  for (const auto& [speed, applied] :
       std::vector<std::pair<int, int>>{{-5, 200}, {199, 200}, {200, 200}, {1000, 1000}}) {
    options.PlaySpeed = speed;
    ApplyOptionsToBoard(options, board);
    EXPECT_EQ(options.PlaySpeed, applied) << speed;
  }
}

// PlaySpeed 50 is used as 200 from the start; the dialog then shows step 0 with its thumb at
// the first step, and OK stores one step of PlaySpeedMin.
TEST_F(OptionsTest, APlaySpeedOf50BecomesOneSliderStepAtTheNextOk) {
  folder.Write("Glimfield.ini", "[OPTIONS]\nPlaySpeed=50\n");
  ProgramOptions options = LoadOptions(Config());
  EXPECT_EQ(options.PlaySpeed, 50);
  SimDesktop desktop;
  CGlimfieldBoard board(desktop.GetPlatform());
  ApplyOptionsToBoard(options, board);
  EXPECT_EQ(options.PlaySpeed, 200);
  const int playSpeedMin = ReadPlaySpeedMin(Config());
  EXPECT_EQ(PlaySpeedSliderStep(options.PlaySpeed, playSpeedMin), 0);
  EXPECT_EQ(PlaySpeedForSliderStep(0, playSpeedMin), 500);
}

TEST_F(OptionsTest, PlaySpeedMinOfZeroOrLessCountsAs500) {
  const struct {
    const char* file;
    int playSpeedMin;
  } cases[] = {
      {"", 500},
      {"[OPTIONS]\nPlaySpeedMin=0\n", 500},
      {"[OPTIONS]\nPlaySpeedMin=-300\n", 500},
      {"[OPTIONS]\nPlaySpeedMin=abc\n", 500},
      {"[OPTIONS]\nPlaySpeedMin=300\n", 300},
  };
  for (const auto& c : cases) {
    folder.Write("Glimfield.ini", c.file);
    EXPECT_EQ(ReadPlaySpeedMin(Config()), c.playSpeedMin) << c.file;
  }
  // Wherever it divides or multiplies, whoever read it.
  EXPECT_EQ(PlaySpeedSliderStep(1400, 0), 2);
  EXPECT_EQ(PlaySpeedSliderStep(1400, -1), 2);
  EXPECT_EQ(PlaySpeedForSliderStep(7, 0), 3500);
  EXPECT_EQ(PlaySpeedForSliderStep(7, 500), 3500);
  EXPECT_EQ(PlaySpeedForSliderStep(10, INT_MAX), INT_MAX);
}

TEST(PlayTime, OnlyTheSixListEntriesLimitPlay) {
  using std::chrono::hours;
  const std::optional<hours> none;
  const std::vector<std::pair<int, std::optional<hours>>> cases{
      {0, none},     {1, hours(1)},  {2, hours(2)},   {3, hours(4)},
      {4, hours(8)}, {5, hours(16)}, {6, hours(24)},  {7, none},
      {9, none},     {-1, none},     {INT_MIN, none}, {INT_MAX, none}};
  for (const auto& [playTime, limit] : cases) EXPECT_EQ(PlayTimeLimit(playTime), limit) << playTime;
}

TEST_F(OptionsTest, OnlyAnExpandedOfZeroStartsCollapsed) {
  const struct {
    const char* line;
    bool expanded;
  } cases[] = {
      {"", true},          {"EXPANDED=0", false}, {"EXPANDED=2", true},    {"EXPANDED=-1", true},
      {"EXPANDED=", true}, {"expanded=0", false}, {"EXPANDED=abc", false},
  };
  for (const auto& c : cases) {
    folder.Write("Glimfield.ini", "[WINDOW]\n" + std::string(c.line) + "\n");
    EXPECT_EQ(ReadStartsExpanded(Config()), c.expanded) << c.line;
  }
}

}  // namespace
