#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/board_geometry.h"
#include "model/glimfield_board.h"
#include "model/grid_text.h"
#include "platform/sim/sim_desktop.h"
#include "tests/unit/recording_input.h"

namespace {

constexpr std::uint32_t kMoveFlags = kMouseMove | kMouseAbsolute;
constexpr std::uint32_t kStart = 5000;   // virtual tick when the action begins
constexpr Point kUserPointer{640, 512};  // where the user left the pointer
constexpr Point kGameOrigin{100, 50};    // game space (0, 0) on the screen
constexpr Point kScanButton{130 + 100, 494 + 50};

Point OnScreen(const Move& move) {
  return {kGameOrigin.x + move.gameX, kGameOrigin.y + move.gameY};
}

// The expected events of each click sequence, ticks counted from the start of the action; each
// ends with the pointer put back where the user left it.
using Events = std::vector<SentEvent>;

Events SingleClick(Point p, std::uint32_t down, std::uint32_t up) {
  return {{kMoveFlags, p, 0}, {down, p, 10}, {up, p, 15}, {kMoveFlags, kUserPointer, 18}};
}
Events LeftClickAt(Point p) { return SingleClick(p, kMouseLeftDown, kMouseLeftUp); }
Events RightClickAt(Point p) { return SingleClick(p, kMouseRightDown, kMouseRightUp); }
Events DualClickAt(Point p) {
  return {{kMoveFlags, p, 0},
          {kMouseLeftDown | kMouseRightDown, p, 5},
          {kMouseLeftUp | kMouseRightUp, p, 8},
          {kMoveFlags, kUserPointer, 8}};
}
Events ThereAndBack(Point p) { return {{kMoveFlags, p, 0}, {kMoveFlags, kUserPointer, 5}}; }
Events ScanThenLeftClickAt(Point p) {
  const Point nudged{p.x + 2, p.y + 2};
  return {{kMoveFlags, kScanButton, 0},    {kMouseLeftDown, kScanButton, 5},
          {kMouseLeftUp, kScanButton, 10}, {kMoveFlags, p, 40},
          {kMoveFlags, nudged, 45},        {kMouseLeftDown, nudged, 50},
          {kMouseLeftUp, nudged, 55},      {kMoveFlags, kUserPointer, 55}};
}

class MoveExecutionTest : public ::testing::Test {
 protected:
  MoveExecutionTest() {
    desktop.SetTickCount(kStart);
    game = desktop.CreateTopLevelWindow({.rect = {100, 50, 1100, 850}});
    board.m_gameWnd = game;
    board.m_lastGameWnd = game;
    board.m_screen.m_ptAnchor = {493, 70};  // puts the game origin at the window's corner
  }

  void SetCell(const Move& move, std::int32_t code) {
    board.m_grid[GridIndex(move.column, move.row)] = {code, code == CELL_NUMBER ? 2 : 0};
  }

  SimDesktop desktop;
  RecordingInput input{desktop};
  CGlimfieldBoard board{Platform{desktop, input, desktop, desktop}};
  WindowHandle game = kNoWindow;
};

const Move A = CellMove(2, 3), B = CellMove(4, 5), C = CellMove(6, 7);
const Move kQuestioned = CellMove(1, 1), kNumber = CellMove(8, 8);

TEST_F(MoveExecutionTest, ChoosesByPriorityAndClicksWithTheSequenceOfTheAction) {
  const Move mineAtEnd = MineMove(9, 9);
  Move questionedMine = MineMove(1, 1);
  struct Case {
    const char* name;
    MoveList moves, dualMoves;
    std::vector<std::pair<Move, std::int32_t>> cells;
    bool pickFirst;
    Events events;
    int actionDelay;  // 777: left as it was
    bool pickFirstAfter;
  };
  const Case cases[] = {
      {"a mine first, whatever pickFirst says",
       {A, B, mineAtEnd},
       {kNumber},
       {{kNumber, CELL_NUMBER}},
       true,
       RightClickAt(OnScreen(mineAtEnd)),
       500,
       false},
      {"a mine first, pickFirst clear",
       {A, mineAtEnd},
       {},
       {},
       false,
       RightClickAt(OnScreen(mineAtEnd)),
       500,
       false},
      {"a question mark next",
       {A, kQuestioned, B},
       {kNumber},
       {{kQuestioned, CELL_QUESTION}, {kNumber, CELL_NUMBER}},
       true,
       RightClickAt(OnScreen(kQuestioned)),
       0,
       false},
      {"a question-marked mine is a mine",
       {A, questionedMine},
       {},
       {{kQuestioned, CELL_QUESTION}},
       true,
       RightClickAt(OnScreen(questionedMine)),
       500,
       false},
      {"a dual click before plain moves",
       {A},
       {kNumber, B},
       {{kNumber, CELL_NUMBER}},
       true,
       DualClickAt(OnScreen(kNumber)),
       0,
       false},
      {"a dual click on a cell read as open since",
       {},
       {kNumber},
       {},
       false,
       ThereAndBack(OnScreen(kNumber)),
       0,
       true},
      {"plain: the first move", {A, B, C}, {}, {}, true, LeftClickAt(OnScreen(A)), 1200, false},
      {"plain: the last move", {A, B, C}, {}, {}, false, LeftClickAt(OnScreen(C)), 1200, true},
      {"plain: a right click",
       {RightClickMove(4, 5), A},
       {},
       {},
       true,
       RightClickAt(OnScreen(B)),
       500,
       false},
      {"plain: via the Scan button",
       {ScanMove(2, 3)},
       {},
       {},
       true,
       ScanThenLeftClickAt(OnScreen(A)),
       777,
       false},
      {"plain: the Hint button",
       {HintButtonMove()},
       {},
       {},
       false,
       LeftClickAt({kGameOrigin.x + 42, kGameOrigin.y + 500}),
       1200,
       true},
      {"nothing planned", {}, {}, {}, true, {}, 777, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.SetTickCount(kStart);
    input.Clear();
    board.m_grid = kResetGrid;
    for (const auto& [move, code] : c.cells) SetCell(move, code);
    board.m_moves = c.moves;
    board.m_dualMoves = c.dualMoves;
    board.m_pickFirst = c.pickFirst;
    board.m_actionDelay = 777;

    EXPECT_TRUE(board.CarryOutMove());
    EXPECT_EQ(input.SentSince(kStart), c.events);
    const std::uint32_t length = c.events.empty() ? 0 : c.events.back().tick;
    EXPECT_EQ(board.m_lastActionTick, kStart + length);
    EXPECT_EQ(board.m_actionDelay, c.actionDelay);
    EXPECT_EQ(board.m_pickFirst, c.pickFirstAfter);
    Point pointer;
    desktop.GetCursorPos(pointer);
    EXPECT_EQ(pointer, kUserPointer);
  }
}

TEST_F(MoveExecutionTest, SwappedButtonsKeepTheUsersMeaningOfLeftAndRight) {
  desktop.SetButtonsSwapped(true);
  const Move mine = MineMove(9, 9);
  SetCell(kNumber, CELL_NUMBER);
  struct Case {
    const char* name;
    MoveList moves, dualMoves;
    std::uint32_t down, up;
  };
  const Case cases[] = {
      {"a planned left click", {A}, {}, kMouseRightDown, kMouseRightUp},
      {"a mine mark", {mine}, {}, kMouseLeftDown, kMouseLeftUp},
      {"a dual click",
       {},
       {kNumber},
       kMouseLeftDown | kMouseRightDown,
       kMouseLeftUp | kMouseRightUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    board.m_moves = c.moves;
    board.m_dualMoves = c.dualMoves;
    EXPECT_TRUE(board.CarryOutMove());
    const Events sent = input.SentSince(0);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].flags, c.down);
    EXPECT_EQ(sent[2].flags, c.up);
  }
}

TEST_F(MoveExecutionTest, GuessesAlternateBetweenTheEndsOfAnUnchangedList) {
  const Point expected[] = {OnScreen(A), OnScreen(C), OnScreen(A), OnScreen(C)};
  for (const Point target : expected) {
    input.Clear();
    board.m_moves = {A, B, C};  // the next pass plans the same list
    EXPECT_TRUE(board.CarryOutMove());
    const Events sent = input.SentSince(0);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].flags, kMouseLeftDown);
    EXPECT_EQ(sent[1].pointer, target);
  }
}

TEST_F(MoveExecutionTest, AMarkRestartsTheAlternationAtTheFront) {
  board.m_moves = {A, B, C};
  board.CarryOutMove();
  EXPECT_FALSE(board.m_pickFirst);
  board.m_moves = {MineMove(9, 9)};
  board.CarryOutMove();
  EXPECT_FALSE(board.m_pickFirst);
  board.m_moves = {A, B, C};
  input.Clear();
  board.CarryOutMove();
  EXPECT_EQ(input.SentSince(0)[1].pointer, OnScreen(C));
}

TEST_F(MoveExecutionTest, ThePointerGoesBackEvenIfTheUserMovedItMeanwhile) {
  input.m_afterEach = [this] {
    input.m_afterEach = nullptr;
    desktop.MovePointer({5, 5});
  };
  board.m_moves = {A};
  EXPECT_TRUE(board.CarryOutMove());
  const Events sent = input.SentSince(kStart);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), (SentEvent{kMoveFlags, kUserPointer, 18}));
}

TEST_F(MoveExecutionTest, NothingIsSentWhileTheUserHoldsThePrimaryButton) {
  struct Case {
    const char* name;
    bool swapped;
    SimPhysicalButton held;
    bool acts;
  };
  const Case cases[] = {
      {"left held", false, SimPhysicalButton::Left, false},
      {"right held", false, SimPhysicalButton::Right, true},
      {"right held, swapped", true, SimPhysicalButton::Right, false},
      {"left held, swapped", true, SimPhysicalButton::Left, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    desktop.SetButtonsSwapped(c.swapped);
    desktop.PressButton(c.held);
    board.m_moves = {A};
    board.m_lastActionTick = 1;
    board.m_actionDelay = 777;
    EXPECT_EQ(board.CarryOutMove(), c.acts);
    EXPECT_EQ(input.SentSince(0).empty(), !c.acts);
    EXPECT_EQ(board.m_lastActionTick != 1u, c.acts);
    EXPECT_EQ(board.m_actionDelay, c.acts ? 1200 : 777);
    desktop.ReleaseButton(c.held);
  }
}

TEST_F(MoveExecutionTest, TheGameIsBroughtToTheFrontFirstWhenItIsStillThere) {
  const WindowHandle other = desktop.CreateTopLevelWindow({.rect = {0, 0, 1280, 1024}});
  desktop.SetForegroundWindow(other);
  board.m_moves = {A};
  EXPECT_TRUE(board.CarryOutMove());
  EXPECT_EQ(desktop.GetForegroundWindow(), game);
  EXPECT_EQ(desktop.EnumWindows().front(), game);

  // A game window that is gone: the click still goes to the computed position.
  desktop.SetForegroundWindow(other);
  board.m_lastGameWnd = WindowHandle{0x7777};
  input.Clear();
  board.m_moves = {A};
  EXPECT_TRUE(board.CarryOutMove());
  EXPECT_EQ(desktop.GetForegroundWindow(), other);
  EXPECT_EQ(input.SentSince(0).size(), 4u);
}

TEST_F(MoveExecutionTest, APassActsOnlyWhenItMayAct) {
  for (const bool mayAct : {false, true}) {
    SCOPED_TRACE(mayAct ? "may act" : "hints only");
    input.Clear();
    const std::vector<std::string_view> rows{"1#"};  // the covered cell beside the 1 is a mine
    board.m_grid = *GridFromText(rows);
    board.m_mayAct = mayAct;
    EXPECT_TRUE(board.PlanAndPlay(false));
    const Events expected = mayAct ? RightClickAt(OnScreen(MineMove(1, 0))) : Events{};
    EXPECT_EQ(input.SentSince(kStart), expected);
    EXPECT_EQ(board.m_actionDelay, mayAct ? 500 : 0);
  }
}

// ---------------------------------------------------------------------------------------------
// ClickAt: the screen handler's click on a game button.

class ClickAtTest : public MoveExecutionTest {};

TEST_F(ClickAtTest, ClicksOnlyWhenThePassMayAct) {
  struct Case {
    const char* name;
    bool mayAct;
    bool withView;
    Events events;
    bool pictureShownAfter;
    int invalidations;
  };
  const Point button{kGameOrigin.x + 300, kGameOrigin.y + 400};
  const Events click = {{kMoveFlags, button, 0},
                        {kMouseLeftDown, button, 4},
                        {kMouseLeftUp, button, 4},
                        {kMoveFlags, kUserPointer, 8}};
  const Case cases[] = {
      {"input not allowed", false, true, {}, true, 0},
      {"input allowed", true, true, click, false, 1},
      {"input allowed, no view to repaint", true, false, click, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.SetTickCount(kStart);
    input.Clear();
    int invalidations = 0;
    board.m_invalidateView = nullptr;
    if (c.withView) board.m_invalidateView = [&] { ++invalidations; };
    board.m_mayAct = c.mayAct;
    board.m_showScreenPicture = true;
    board.ClickAt({300, 400});
    EXPECT_EQ(input.SentSince(kStart), c.events);
    EXPECT_EQ(board.m_showScreenPicture, c.pictureShownAfter);
    EXPECT_EQ(invalidations, c.invalidations);
  }
}

TEST_F(ClickAtTest, SwappedButtonsStillClickWithThePrimaryButton) {
  desktop.SetButtonsSwapped(true);
  board.m_mayAct = true;
  board.ClickAt({300, 400});
  const Events sent = input.SentSince(0);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[1].flags, kMouseRightDown);
  EXPECT_EQ(sent[2].flags, kMouseRightUp);
}

}  // namespace
