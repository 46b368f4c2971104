#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/glimfield_board.h"
#include "model/grid_text.h"
#include "platform/sim/sim_desktop.h"

namespace {

// A board whose look at the screen and whose input are scripted by the test, so that the steps
// of a pass can be watched in order.
class ScriptedBoard : public CGlimfieldBoard {
 public:
  using CGlimfieldBoard::CGlimfieldBoard;

  bool FindGame() override {
    m_steps.push_back("find");
    return m_gameFound;
  }
  bool ReadBoard() override {
    m_steps.push_back("read");
    if (m_fieldRead) m_grid = m_nextReading;
    m_topLeftHidden = m_underBanner;
    return m_fieldRead;
  }
  bool CarryOutMove() override {
    m_steps.push_back("act");
    return m_actResult;
  }

  bool m_gameFound = true;
  bool m_fieldRead = true;
  bool m_actResult = true;
  bool m_underBanner = false;  // the look finds the play field's top-left covered
  Grid m_nextReading = kResetGrid;
  std::vector<std::string> m_steps;
};

Grid Reading(std::vector<std::string_view> rows) { return *GridFromText(rows); }

class PlanAndPlayTest : public ::testing::Test {
 protected:
  SimDesktop desktop;
  ScriptedBoard board{desktop.GetPlatform()};
};

TEST_F(PlanAndPlayTest, RunsTheStepsOfAPassInOrder) {
  struct Case {
    const char* name;
    bool readFirst, gameFound, fieldRead, mayAct, actResult;
    std::vector<std::string> steps;
    bool result;
  };
  const Case cases[] = {
      {"no game window", true, false, true, true, true, {"find"}, false},
      {"no play field", true, true, false, true, true, {"find", "read"}, false},
      {"hints only", true, true, true, false, true, {"find", "read"}, true},
      {"one move, acted", true, true, true, true, true, {"find", "read", "act"}, true},
      {"one move, refused", true, true, true, true, false, {"find", "read", "act"}, false},
      {"planning from the last reading", false, false, false, true, true, {"act"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.m_steps.clear();
    board.m_actionDelay = 1200;
    board.m_gameFound = c.gameFound;
    board.m_fieldRead = c.fieldRead;
    board.m_mayAct = c.mayAct;
    board.m_actResult = c.actResult;
    EXPECT_EQ(board.PlanAndPlay(c.readFirst), c.result);
    EXPECT_EQ(board.m_steps, c.steps);
    EXPECT_EQ(board.m_actionDelay, 0);
  }
}

TEST_F(PlanAndPlayTest, ALookUnderTheBannerIsShownButNotActedOn) {
  struct Case {
    const char* name;
    bool underBanner;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"top-left in sight", false, {"find", "read", "act"}},
      {"top-left under the banner", true, {"find", "read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.m_steps.clear();
    board.m_underBanner = c.underBanner;
    board.m_nextReading = Reading({"1#"});
    board.m_boardShown = true;
    board.m_mayAct = true;
    EXPECT_TRUE(board.PlanAndPlay(true));
    EXPECT_EQ(board.m_steps, c.steps);
    EXPECT_EQ(board.m_moves.size(), 1u) << "the look is planned and shown either way";
    EXPECT_TRUE(board.m_boardShown);
  }
}

TEST_F(PlanAndPlayTest, PlansFromTheFreshReading) {
  board.m_nextReading = Reading({"1#"});
  board.m_boardShown = true;
  EXPECT_TRUE(board.PlanAndPlay(true));
  ASSERT_EQ(board.m_moves.size(), 1u);
  EXPECT_TRUE(board.m_moves[0].deducedMine);
  EXPECT_TRUE(board.m_boardShown) << "a pass that planned a move keeps the grid shown";
}

TEST_F(PlanAndPlayTest, APassThatPlansNothingHidesTheGrid) {
  board.m_moves = {CellMove(1, 1)};
  board.m_nextReading = Reading({"----", "..1."});
  board.m_boardShown = true;
  EXPECT_TRUE(board.PlanAndPlay(true));
  EXPECT_TRUE(board.m_moves.empty());
  EXPECT_FALSE(board.m_boardShown);
}

TEST_F(PlanAndPlayTest, AMarkerMoveIsCarriedOutInsteadOfPlanning) {
  Move marker = CellMove(4, 4);
  marker.markerMove = true;
  board.m_markerFound = true;
  board.m_moves = {marker};
  board.m_nextReading = Reading({"1#"});
  board.m_mayAct = true;
  EXPECT_TRUE(board.PlanAndPlay(true));
  EXPECT_EQ(board.m_moves, MoveList{marker});
  EXPECT_EQ(board.m_steps, (std::vector<std::string>{"find", "read", "act"}));
}

TEST_F(PlanAndPlayTest, PlanningFollowsTheBoardsOptionsAndPowerUps) {
  const std::vector<std::string_view> completeOne{".1#", ".F."};
  const std::vector<std::string_view> undecided{"##", "##"};
  struct Case {
    const char* name;
    std::vector<std::string_view> reading;
    int useDualClick, useHint, hintReady, useScan, scanReady;
    size_t moves, dualMoves;
    bool firstIsHintButton, firstIsScan;
  };
  const Case cases[] = {
      {"dual clicks off", completeOne, 0, 0, 0, 0, 0, 1, 0, false, false},
      {"dual clicks on", completeOne, 1, 0, 0, 0, 0, 1, 1, false, false},
      {"no power-up: guesses", undecided, 0, 0, 0, 0, 0, 4, 0, false, false},
      {"hint ready but not to be used", undecided, 0, 0, 1, 0, 0, 4, 0, false, false},
      {"hint ready", undecided, 0, 1, 1, 0, 0, 1, 0, true, false},
      {"scan ready", undecided, 0, 0, 0, 1, 1, 1, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.m_nextReading = Reading(c.reading);
    board.m_useDualClick = c.useDualClick;
    board.m_useHint = c.useHint;
    board.m_hintReady = c.hintReady;
    board.m_useScan = c.useScan;
    board.m_scanReady = c.scanReady;
    board.PlanAndPlay(true);
    ASSERT_EQ(board.m_moves.size(), c.moves);
    EXPECT_EQ(board.m_dualMoves.size(), c.dualMoves);
    EXPECT_EQ(board.m_moves[0].buttonMove, c.firstIsHintButton);
    EXPECT_EQ(board.m_moves[0].viaScan, c.firstIsScan);
  }
}

TEST_F(PlanAndPlayTest, AnUntouchedReadingGetsTheFirstClick) {
  board.m_nextReading = Reading(std::vector<std::string_view>(16, "################"));
  board.m_untouched = true;
  board.PlanAndPlay(true);
  ASSERT_EQ(board.m_moves.size(), 1u);
  EXPECT_EQ(board.m_moves[0].column, 7);
  EXPECT_EQ(board.m_moves[0].row, 7);
}

}  // namespace
