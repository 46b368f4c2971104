#include <gtest/gtest.h>

#include "model/board_geometry.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"

namespace {

class BoardTest : public ::testing::Test {
 protected:
  SimDesktop desktop;
  CGlimfieldBoard board{desktop.GetPlatform()};
};

TEST(Board, StartsWithItsInitialValues) {
  SimDesktop desktop;
  desktop.SetTickCount(123456);
  const CGlimfieldBoard board{desktop.GetPlatform()};
  EXPECT_EQ(board.GetStatusText(), "Game Not Found");
  EXPECT_EQ(board.m_gamesFormat, "Games: %d");
  EXPECT_EQ(board.m_tokensFormat, "Tokens: %d");
  EXPECT_EQ(board.m_bestFormat, "Best: %d");
  EXPECT_EQ(board.m_playPeriod, 500u);
  EXPECT_EQ(board.m_useDualClick, 1);
  EXPECT_EQ(board.m_playAgain, 1);
  EXPECT_EQ(board.m_lastActionTick, 123456u);
  EXPECT_EQ(board.m_gameWnd.load(), kNoWindow);
  EXPECT_TRUE(board.m_pickFirst);
  EXPECT_FALSE(board.m_boardShown);
  EXPECT_EQ(board.m_grid, kResetGrid);
}

TEST_F(BoardTest, ResetBoardFillsTheGridWithOpenCellsAndPicksTheFirstMoveNext) {
  board.m_grid[GridIndex(3, 5)] = {CELL_NUMBER, 2};
  board.m_pickFirst = false;
  board.ResetBoard();
  EXPECT_EQ(board.m_grid, kResetGrid);
  EXPECT_TRUE(board.m_pickFirst);
}

TEST_F(BoardTest, ResetCountersZeroesTheActionDelayAndThePassCount) {
  board.m_actionDelay = 1200;
  board.m_passCount = 9;
  board.ResetCounters();
  EXPECT_EQ(board.m_actionDelay, 0);
  EXPECT_EQ(board.m_passCount, 0);
}

TEST_F(BoardTest, ClearMovesEmptiesBothLists) {
  board.m_moves = {CellMove(1, 1)};
  board.m_dualMoves = {CellMove(2, 2)};
  board.ClearMoves();
  EXPECT_TRUE(board.m_moves.empty());
  EXPECT_TRUE(board.m_dualMoves.empty());
}

TEST(GridGeometry, IndexesRunColumnByColumn) {
  EXPECT_EQ(GridIndex(3, 5), 53);
  EXPECT_EQ(GridIndex(15, 15), 255);
  EXPECT_EQ(GridIndex(1, 0), 16);
}

TEST(GridGeometry, CellPositionsInEverySpace) {
  EXPECT_EQ(CellReferencePoint(3, 5), (Point{82, 124}));
  EXPECT_EQ(CellClickPoint(3, 5), (Point{259, 244}));
  EXPECT_EQ(CellViewPoint(3, 5), (Point{72, 68}));
  const Move move = CellMove(15, 15);
  EXPECT_EQ(move.viewX, 192);
  EXPECT_EQ(move.viewY, 168);
  EXPECT_EQ(move.gameX, 547);
  EXPECT_EQ(move.gameY, 484);
}

TEST_F(BoardTest, GameToScreenAddsTheGameOriginOfTheLocatedWindow) {
  board.m_gameWnd = desktop.CreateTopLevelWindow({.rect = {100, 50, 1300, 950}});
  board.m_screen.m_ptAnchor = {600, 90};
  // The click point of cell (0, 0) lies at window + anchor + (-306, 54).
  EXPECT_EQ(board.GameToScreen(CellClickPoint(0, 0)), (Point{100 + 600 - 306, 50 + 90 + 54}));
}

TEST_F(BoardTest, GetFrameRect) {
  const Rect window{100, 50, 1300, 950};
  struct Case {
    const char* name;
    Point anchor;
    bool windowExists;
    Rect expected;
  };
  const Case cases[] = {
      {"anchor not found gives the whole window", {0, 0}, true, window},
      {"anchor at (318, 0) puts the frame at the window's left edge",
       {318, 0},
       true,
       {100, 98, 490, 478}},
      {"located game", {600, 90}, true, {382, 188, 772, 568}},
      {"vanished window leaves the rectangle as passed", {600, 90}, false, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle game = desktop.CreateTopLevelWindow({.rect = window});
    if (!c.windowExists) desktop.DestroyWindow(game);
    board.m_gameWnd = game;
    board.m_screen.m_ptAnchor = c.anchor;
    Rect rect{1, 2, 3, 4};
    board.GetFrameRect(rect);
    EXPECT_EQ(rect, c.expected);
  }
}

Move WithColumnRow(Move move, int column, int row) {
  move.column = column;
  move.row = row;
  return move;
}

Move AsRightClick(Move move) {
  move.rightClick = true;
  return move;
}

TEST_F(BoardTest, MovesUnchangedComparesWhatIsDrawnAndClicked) {
  const Move a = CellMove(1, 2);
  const Move b = CellMove(3, 4);
  struct Case {
    const char* name;
    MoveList moves, dual, movesSnapshot, dualSnapshot;
    bool unchanged;
  };
  const Case cases[] = {
      {"all empty", {}, {}, {}, {}, true},
      {"same moves", {a, b}, {a}, {a, b}, {a}, true},
      {"a list gained one move", {a, b}, {}, {a}, {}, false},
      {"a list lost one move", {a}, {}, {a, b}, {}, false},
      {"the dual list changed", {a}, {b}, {a}, {a}, false},
      {"column and row are not compared", {WithColumnRow(a, 9, 9)}, {}, {a}, {}, true},
      {"the kind of click is compared", {AsRightClick(a)}, {}, {a}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.m_movesSnapshot = c.movesSnapshot;
    board.m_dualSnapshot = c.dualSnapshot;
    board.m_moves = c.moves;
    board.m_dualMoves = c.dual;
    EXPECT_EQ(board.MovesUnchanged(), c.unchanged);
  }
}

TEST_F(BoardTest, SnapshotMovesReplacesTheSnapshotsWithCopies) {
  board.m_movesSnapshot = {CellMove(0, 0), CellMove(0, 1)};
  board.m_moves = {CellMove(5, 5)};
  board.m_dualMoves = {CellMove(6, 6)};
  board.SnapshotMoves();
  EXPECT_EQ(board.m_movesSnapshot, board.m_moves);
  EXPECT_EQ(board.m_dualSnapshot, board.m_dualMoves);
  EXPECT_TRUE(board.MovesUnchanged());
  board.m_moves.push_back(CellMove(7, 7));
  EXPECT_FALSE(board.MovesUnchanged());
}

}  // namespace
