// Reading the play field while Tessaro plays Glimfield on the simulated desktop: every look
// reads the game's own state cell for cell, markers and power-up lights included, and the
// frames that cannot be read give the failure texts.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "model/board_geometry.h"
#include "platform/sim/sim_browser.h"
#include "res/string_table.h"
#include "tests/integration/hosted_game.h"
#include "tools/game_grid/game_grid.h"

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

// Level, seed and the display scale the browser draws at, in percent.
class ReadingTest : public ::testing::TestWithParam<std::tuple<Level, std::uint32_t, int>> {};

TEST_P(ReadingTest, EveryLookAtThePlayFieldReadsWhatTheGameShows) {
  const auto [level, seed, scale] = GetParam();
  SimBrowserParams params = BrowserShowingTheGameAt(scale);
  params.level = level;
  params.seed = seed;
  HostedGame hosted(params);
  int fieldsRead = 0;
  for (int pass = 0; pass < 400 && hosted.browser.FinishedGames().size() < 2; ++pass) {
    const Scene scene = hosted.browser.SceneNow();
    if (scene.screen == Screen::Play && !scene.paused) {
      EXPECT_TRUE(hosted.Look()) << "pass " << pass;
      int column = 0, row = 0;
      Pickup pickup = Pickup::None;
      if (FirstPickup(scene, column, row, pickup)) {
        ExpectMarkerRead(hosted.board, column, row, pickup);
      } else if (!scene.bannerShown) {
        ExpectFieldRead(hosted.board, scene);
        ++fieldsRead;
      }
      if (HasFailure()) return;
    }
    hosted.PlayPass();
  }
  EXPECT_GT(fieldsRead, 2);
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndSeeds, ReadingTest,
    ::testing::Combine(::testing::Values(Level::Quick, Level::Small, Level::Normal),
                       ::testing::Values(1u, 7u, 42u, 2024u), ::testing::Values(100)));
// On scaled displays the game is found at its scale, read one pixel per game pixel and
// clicked through the scale: the games only end when the clicks land.
INSTANTIATE_TEST_SUITE_P(DisplayScales, ReadingTest,
                         ::testing::Combine(::testing::Values(Level::Quick),
                                            ::testing::Values(1u, 42u),
                                            ::testing::Values(125, 150, 175, 200)));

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

// The status texts of finding and reading the game: what the user sees while there is no
// game, while its window is out of sight, and while its anchor is still sought, in lower case
// as long as the browser owes its zoom reset.
struct StatusCase {
  const char* name;
  std::function<void(HostedGame&)> before;  // what happens before the call
  bool read;                                // ReadBoard after FindGame, else FindGame alone
  bool result;
  const char* status;
};

void Hold(HostedGame& hosted) {
  hosted.desktop.MovePointer({5, 5});
  hosted.desktop.PressButton(SimPhysicalButton::Left);
}

// The game window seen by one discovery step, which makes the zoom reset due in 3 s.
void SeenOnce(HostedGame& hosted) {
  hosted.board.ReadBoard();
  Hold(hosted);
}

const StatusCase kStatusCases[] = {
    {"NoWindowAtAll", [](HostedGame& h) { h.desktop.DestroyWindow(h.browser.Window()); }, false,
     false, "Game Not Found"},
    {"WindowGoneAfterItWasFound",
     [](HostedGame& h) {
       h.board.FindGame();
       h.desktop.DestroyWindow(h.browser.Window());
     },
     false, false, "Game Not Found"},
    {"WindowMinimisedAfterItWasFound",
     [](HostedGame& h) {
       h.board.FindGame();
       h.desktop.SetMinimised(h.browser.Window(), true);
       h.board.m_gameWnd = kNoWindow;
     },
     false, false, " Waiting"},
    {"WindowFoundAnchorNotYetSought", [](HostedGame&) {}, false, true, " Waiting"},
    {"AnchorSoughtWhileTheZoomResetIsDue", SeenOnce, false, true, " waiting"},
    {"ReadingHeldBackWhileTheZoomResetIsDue", SeenOnce, true, false, " waiting"},
    {"ReadingHeldBackAfterTheZoomReset",
     [](HostedGame& h) {
       h.board.ReadBoard();
       h.desktop.AdvanceClock(3000);
       h.board.ReadBoard();
       Hold(h);
     },
     true, false, " Waiting"},
};

class StatusTextTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusTextTest, TellsWhatIsAwaited) {
  const StatusCase& c = GetParam();
  HostedGame hosted{SimBrowserParams{}};
  c.before(hosted);
  const bool result =
      c.read ? hosted.board.FindGame() && hosted.board.ReadBoard() : hosted.board.FindGame();
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(hosted.board.GetStatusText(), c.status);
}

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

std::string StatusCaseName(const ::testing::TestParamInfo<StatusCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusTextTest, ::testing::ValuesIn(kStatusCases), StatusCaseName);

}  // namespace
