// Reading the play field while Tessaro plays Glimfield on the simulated desktop: every look
// reads the game's own state cell for cell, markers and power-up lights included, and the
// frames that cannot be read give the failure texts.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/board_geometry.h"
#include "platform/sim/sim_browser.h"
#include "res/string_table.h"
#include "tests/integration/hosted_game.h"

namespace {

using glimfield::Level;
using glimfield::Pickup;
using glimfield::Scene;
using glimfield::Screen;

std::string Describe(const Grid& grid) {
  std::string text;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const Cell cell = grid[GridIndex(column, row)];
      text += cell.code == CELL_NUMBER ? static_cast<char>('0' + cell.value) : " #.F?"[cell.code];
    }
    text += '\n';
  }
  return text;
}

// The first pickup in reading order, if the scene shows one.
bool FirstPickup(const Scene& scene, int& column, int& row, Pickup& pickup) {
  for (row = 0; row < kGridRows; ++row) {
    for (column = 0; column < kGridColumns; ++column) {
      pickup = scene.At(column, row).pickup;
      if (pickup != Pickup::None) return true;
    }
  }
  return false;
}

void ExpectMarkerRead(const CGlimfieldBoard& board, int column, int row, Pickup pickup) {
  Grid expected = kResetGrid;
  expected[GridIndex(column, row)] = {CELL_COVERED, 0};
  EXPECT_TRUE(board.m_markerFound);
  EXPECT_EQ(board.m_grid, expected);
  ASSERT_EQ(board.m_moves.size(), 1u);
  const Move& move = board.m_moves.front();
  EXPECT_EQ(move.column, column);
  EXPECT_EQ(move.row, row);
  EXPECT_TRUE(move.markerMove);
  EXPECT_EQ(move.rightClick, pickup == Pickup::RightClick);
  EXPECT_TRUE(board.m_dualMoves.empty());
}

void ExpectFieldRead(const CGlimfieldBoard& board, const Scene& scene) {
  const Grid expected = GridOf(scene);
  EXPECT_FALSE(board.m_markerFound);
  EXPECT_EQ(board.m_grid, expected) << "read:\n"
                                    << Describe(board.m_grid) << "shown:\n"
                                    << Describe(expected);
  EXPECT_EQ(board.m_hintReady != 0, scene.hintReady);
  EXPECT_EQ(board.m_scanReady != 0, scene.scanReady);
  bool untouched = true;
  for (const Cell& cell : expected) untouched = untouched && cell.code <= CELL_COVERED;
  EXPECT_EQ(board.m_untouched, untouched);
}

struct Counts {
  int fields = 0;
  int markers = 0;
  int powerUps = 0;
};

class ReadingTest : public ::testing::TestWithParam<std::tuple<Level, std::uint32_t>> {};

TEST_P(ReadingTest, EveryLookAtThePlayFieldReadsWhatTheGameShows) {
  SimBrowserParams params;
  std::tie(params.level, params.seed) = GetParam();
  HostedGame hosted(params);
  Counts counts;
  for (int pass = 0; pass < 400 && hosted.browser.FinishedGames().size() < 2; ++pass) {
    const Scene scene = hosted.browser.SceneNow();
    if (scene.screen == Screen::Play && !scene.paused) {
      EXPECT_TRUE(hosted.Look()) << "pass " << pass;
      int column = 0, row = 0;
      Pickup pickup = Pickup::None;
      if (FirstPickup(scene, column, row, pickup)) {
        ExpectMarkerRead(hosted.board, column, row, pickup);
        ++counts.markers;
      } else if (!scene.bannerShown) {
        ExpectFieldRead(hosted.board, scene);
        ++counts.fields;
        counts.powerUps += scene.hintReady || scene.scanReady;
      }
      if (HasFailure()) return;
    }
    hosted.PlayPass();
  }
  EXPECT_GT(counts.fields, 2);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, ReadingTest,
                         ::testing::Combine(::testing::Values(Level::Quick, Level::Small,
                                                              Level::Normal),
                                            ::testing::Values(1u, 7u, 42u, 2024u)));

class FrameFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hosted.desktop.AdvanceClock(2000);
    for (int step = 0; step < 6 && !hosted.board.m_screen.LocateGame(); ++step) {
    }
    ASSERT_TRUE(hosted.board.FindGame());
    hosted.board.GetFrameRect(frame);
  }

  std::string Status() const { return hosted.board.GetStatusText(); }

  HostedGame hosted{SimBrowserParams{}};
  Rect frame;
};

TEST_F(FrameFailureTest, HeldPrimaryButtonReadsNothing) {
  hosted.desktop.MovePointer({5, 5});
  hosted.desktop.PressButton(SimPhysicalButton::Left);
  EXPECT_TRUE(hosted.board.ReadFrame(frame));
  EXPECT_EQ(Status(), LoadResourceString(IDS_WAITING));
  EXPECT_FALSE(hosted.board.m_inGame);
  EXPECT_FALSE(hosted.board.ReadBoard());
}

TEST_F(FrameFailureTest, PaletteDisplayIsRefusedAndTheGameSoughtAgain) {
  hosted.desktop.SetDisplayDepth(8);
  EXPECT_TRUE(hosted.board.ReadFrame(frame));
  EXPECT_EQ(Status(), LoadResourceString(IDS_256_COLOURS));
  EXPECT_EQ(hosted.board.m_captureDepth, 8);
  EXPECT_EQ(hosted.board.m_gameWnd, kNoWindow);
  EXPECT_FALSE(hosted.board.m_inGame);

  hosted.desktop.DestroyWindow(hosted.browser.Window());
  hosted.board.ReadFrame(frame);
  EXPECT_EQ(Status(), LoadResourceString(IDS_GAME_NOT_FOUND));
}

TEST_F(FrameFailureTest, FailedCaptureWaitsWhileTheWindowLasts) {
  EXPECT_TRUE(hosted.board.ReadFrame(Rect{}));
  EXPECT_EQ(Status(), LoadResourceString(IDS_WAITING));
  EXPECT_EQ(hosted.board.m_gameWnd, kNoWindow);
  hosted.desktop.DestroyWindow(hosted.browser.Window());
  hosted.board.ReadFrame(Rect{});
  EXPECT_EQ(Status(), LoadResourceString(IDS_GAME_NOT_FOUND));
}

// Frames showing nothing known: after more than ten of them the game window is sought anew.
TEST_F(FrameFailureTest, ElevenUnknownFramesDropTheGameWindow) {
  const Rect elsewhere{1280 - 390, 1024 - 380, 1280, 1024};
  for (int miss = 1; miss <= 11; ++miss) {
    hosted.board.ReadFrame(elsewhere);
    EXPECT_EQ(hosted.board.m_missCount, miss);
    EXPECT_EQ(hosted.board.m_gameWnd == kNoWindow, miss > 10) << miss;
    EXPECT_EQ(Status(), LoadResourceString(IDS_WAITING));
  }
}

}  // namespace
