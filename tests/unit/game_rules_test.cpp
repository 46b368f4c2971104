#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/board.h"
#include "game/power_ups.h"
#include "game/tokens.h"
#include "game_test_support.h"

namespace glimfield {
namespace {

using testing::CellPoint;
using testing::Centre;
using testing::ClickCell;
using testing::Down;
using testing::GameInPlay;
using testing::MiddleCell;
using testing::MinesOf;
using testing::OpenCount;
using testing::TileOf;
using testing::Up;

// A covered, unmarked safe cell other than `avoid`, or nothing.
std::optional<int> CoveredSafeCell(const Board& board, int avoid = -1) {
  const Field& field = board.GetField();
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cell != avoid && field.LookOf(cell) == TileLook::Covered && !field.IsMine(cell)) {
      return cell;
    }
  }
  return std::nullopt;
}

void ExpectPickupWellPlaced(const Board& board) {
  const PickupSpot& pickup = board.GetPickup();
  int shown = 0;
  for (int cell = 0; cell < kCellCount; ++cell) shown += board.TileOf(cell).pickup != Pickup::None;
  EXPECT_EQ(shown, pickup.kind == Pickup::None ? 0 : 1);
  if (pickup.kind == Pickup::None) return;
  const Field& field = board.GetField();
  EXPECT_GE(RowOf(pickup.cell), 1);
  EXPECT_TRUE(field.IsCovered(pickup.cell));
  EXPECT_EQ(field.IsMine(pickup.cell), pickup.kind == Pickup::RightClick);
}

TEST(GlimfieldPickups, AppearAfterEveryFifthOpeningActionOnCellsOfTheirKind) {
  for (const Level level : {Level::Small, Level::Normal}) {
    int appeared = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(::testing::Message() << LevelName(level) << " seed " << seed);
      Board board(level, 1, seed);
      int actions = 0;
      std::optional<int> cell = MiddleCell(level);
      while (cell) {
        const PickupSpot before = board.GetPickup();
        const Outcome outcome = board.PrimaryClick(*cell);
        ASSERT_FALSE(outcome.lost);
        actions += outcome.opened > 0 ? 1 : 0;
        const PickupSpot& after = board.GetPickup();
        if (before.kind == Pickup::None && after.kind != Pickup::None) {
          EXPECT_EQ(actions % 5, 0);
          ++appeared;
        }
        if (before.kind != Pickup::None && board.GetField().IsCovered(before.cell)) {
          EXPECT_TRUE(after.IsAt(before.cell, before.kind)) << "a pickup left by itself";
        }
        ExpectPickupWellPlaced(board);
        if (outcome.won) break;
        // Leave a left-click pickup alone while other cells remain.
        cell = CoveredSafeCell(board, board.GetPickup().cell);
        if (!cell) cell = CoveredSafeCell(board);
      }
    }
    EXPECT_GE(appeared, 6) << LevelName(level) << ": pickups should be common";
  }
}

// A board of the level, played from the middle until a pickup of the kind floats on it.
std::optional<Board> BoardWithPickup(Level level, Pickup kind) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    Board board(level, 1, seed);
    std::optional<int> cell = MiddleCell(level);
    while (cell && board.GetPickup().kind == Pickup::None) {
      if (board.PrimaryClick(*cell).won) break;
      cell = CoveredSafeCell(board);
    }
    if (board.GetPickup().kind == kind) return board;
  }
  return std::nullopt;
}

TEST(GlimfieldPickups, LeftClickPickupIsCollectedByOpeningItsCell) {
  std::optional<Board> board = BoardWithPickup(Level::Small, Pickup::LeftClick);
  ASSERT_TRUE(board);
  const int cell = board->GetPickup().cell;
  // Marking the cell acts normally and the pickup stays.
  for (const TileLook look : {TileLook::Flagged, TileLook::Question, TileLook::Covered}) {
    EXPECT_FALSE(board->SecondaryPress(cell).pickupCollected);
    EXPECT_EQ(board->TileOf(cell).look, look);
    EXPECT_EQ(board->TileOf(cell).pickup, Pickup::LeftClick);
  }
  const Outcome outcome = board->PrimaryClick(cell);
  EXPECT_TRUE(outcome.pickupCollected);
  EXPECT_GE(outcome.opened, 1);
  EXPECT_TRUE(board->GetField().IsOpen(cell));
  EXPECT_EQ(board->TileOf(cell).pickup, Pickup::None);
  EXPECT_EQ(board->PickupsCollected(), 1);
}

TEST(GlimfieldPickups, RightClickPickupIsCollectedByFlaggingItsCell) {
  std::optional<Board> board = BoardWithPickup(Level::Small, Pickup::RightClick);
  ASSERT_TRUE(board);
  const int cell = board->GetPickup().cell;
  const Outcome outcome = board->SecondaryPress(cell);
  EXPECT_TRUE(outcome.pickupCollected);
  EXPECT_EQ(board->TileOf(cell), (Tile{TileLook::Flagged, 0, Pickup::None}));
  EXPECT_EQ(board->PickupsCollected(), 1);
  // A left click on such a cell acts normally: it is a mine.
  std::optional<Board> other = BoardWithPickup(Level::Small, Pickup::RightClick);
  EXPECT_TRUE(other->PrimaryClick(other->GetPickup().cell).lost);
  EXPECT_EQ(other->PickupsCollected(), 0);
}

struct UnlockCase {
  std::vector<int> openedSteps;  // of 72 safe cells
  std::vector<int> earned;
  bool hintReady;
  bool scanReady;
};

TEST(GlimfieldPowerUps, HintAtAThirdAndScanAtTwoThirdsOfTheSafeCells) {
  const std::vector<UnlockCase> cases = {
      {{23}, {0}, false, false},
      {{23, 24}, {0, 1}, true, false},
      {{24, 47}, {1, 0}, true, false},
      {{24, 47, 48}, {1, 0, 1}, true, true},
      {{10, 60, 72}, {0, 2, 0}, true, true},
  };
  for (const UnlockCase& test : cases) {
    PowerUps powerUps;
    std::vector<int> earned;
    for (const int opened : test.openedSteps) earned.push_back(powerUps.Unlock(opened, 72));
    EXPECT_EQ(earned, test.earned);
    EXPECT_EQ(powerUps.HintReady(), test.hintReady);
    EXPECT_EQ(powerUps.ScanReady(), test.scanReady);
  }
}

TEST(GlimfieldPowerUps, UsedPowerUpsDoNotComeBack) {
  PowerUps powerUps;
  powerUps.Unlock(71, 71);
  powerUps.UseHint();
  powerUps.UseScan();  // not armed: nothing
  EXPECT_TRUE(powerUps.ScanReady());
  powerUps.ArmScan();
  EXPECT_TRUE(powerUps.ScanArmed());
  powerUps.UseScan();
  EXPECT_EQ(powerUps.Unlock(71, 71), 0);
  EXPECT_FALSE(powerUps.HintReady());
  EXPECT_FALSE(powerUps.ScanReady());
  EXPECT_FALSE(powerUps.ScanArmed());
}

// A Small board opened cell by cell until the power-up is ready.
Board BoardWithPowerUpReady(bool scan) {
  Board board(Level::Small, 1, 11);
  std::optional<int> cell = MiddleCell(Level::Small);
  while (cell) {
    const bool ready = scan ? board.GetPowerUps().ScanReady() : board.GetPowerUps().HintReady();
    if (ready) break;
    board.PrimaryClick(*cell);
    cell = CoveredSafeCell(board);
  }
  return board;
}

TEST(GlimfieldPowerUps, HintOpensOneSafeCoveredCellOnce) {
  Board board = BoardWithPowerUpReady(false);
  ASSERT_TRUE(board.GetPowerUps().HintReady());
  const int before = board.Opened();
  const Outcome outcome = board.UseHint();
  EXPECT_FALSE(outcome.lost);
  EXPECT_GE(outcome.opened, 1);
  EXPECT_EQ(board.Opened(), before + outcome.opened);
  EXPECT_FALSE(board.GetPowerUps().HintReady());
  EXPECT_EQ(board.UseHint().opened, 0);
  EXPECT_FALSE(Board(Level::Small, 2, 11).GetPowerUps().HintReady());
}

TEST(GlimfieldPowerUps, ArmedScanFlagsTheMinesAndOpensTheSafeCellsAroundACell) {
  Board board = BoardWithPowerUpReady(true);
  ASSERT_TRUE(board.GetPowerUps().ScanReady());
  const Field& field = board.GetField();
  std::optional<int> target;
  for (int cell = 0; cell < kCellCount && !target; ++cell) {
    if (field.IsCovered(cell) && field.IsMine(cell)) target = cell;
  }
  ASSERT_TRUE(target);
  board.ArmScan();
  EXPECT_TRUE(board.GetPowerUps().ScanArmed());
  const Outcome outcome = board.PrimaryClick(*target);  // a mine, yet scanned, not opened
  EXPECT_FALSE(outcome.lost);
  for (const int near : BlockAround(*target, true)) {
    if (!field.OnField(near)) continue;
    if (field.IsMine(near)) {
      EXPECT_EQ(field.LookOf(near), TileLook::Flagged) << near;
    } else {
      EXPECT_TRUE(field.IsOpen(near)) << near;
    }
  }
  EXPECT_FALSE(board.GetPowerUps().ScanReady());
  EXPECT_FALSE(board.GetPowerUps().ScanArmed());
}

TEST(GlimfieldTokens, WinPaysForOpenedCellsPickupsAndBonusBoards) {
  struct Case {
    int opened, pickups;
    bool bonus;
    int tokens;
  };
  for (const Case& c : std::vector<Case>{{3, 0, false, 5},
                                         {22, 0, false, 10},
                                         {71, 2, false, 32},
                                         {71, 2, true, 42},
                                         {216, 0, true, 69}}) {
    EXPECT_EQ(TokensForWin(c.opened, c.pickups, c.bonus), c.tokens) << c.opened;
  }
}

// Through the pointer: marks, clicks on marked cells, and the dual click.

TEST(GlimfieldClicks, SecondaryPressCyclesMarksAndPrimaryIgnoresMarkedCells) {
  Game game = GameInPlay(5, Level::Small);
  const int cell = CellIndex(3, 3);
  for (const TileLook look : {TileLook::Flagged, TileLook::Question}) {
    Down(game, CellPoint(cell), Button::Secondary);
    EXPECT_EQ(TileOf(game, cell).look, look);  // on the press, not the release
    Up(game, CellPoint(cell), Button::Secondary);
    ClickCell(game, cell);
    EXPECT_EQ(TileOf(game, cell).look, look);
    EXPECT_EQ(game.GetScene().screen, Screen::Play);
  }
  ClickCell(game, cell, Button::Secondary);
  EXPECT_EQ(TileOf(game, cell).look, TileLook::Covered);
  ClickCell(game, cell);
  EXPECT_NE(TileOf(game, cell).look, TileLook::Covered);
}

// A game in play with an open number that has a mine and an unmarked covered safe cell around.
struct ChordSetup {
  Game game;
  int number;
  std::array<bool, kCellCount> mines;
};

std::optional<ChordSetup> FindChordSetup() {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    Game game = GameInPlay(seed, Level::Small);
    ClickCell(game, MiddleCell(Level::Small));
    if (game.GetScene().screen != Screen::Play) continue;
    const auto mines = MinesOf(game);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (TileOf(game, cell).look != TileLook::Number) continue;
      bool safeCovered = false;
      for (const int near : NeighboursOf(cell)) {
        safeCovered = safeCovered || (TileOf(game, near).look == TileLook::Covered &&
                                      !mines[near] && TileOf(game, near).pickup == Pickup::None);
      }
      if (safeCovered) return ChordSetup{game, cell, mines};
    }
  }
  return std::nullopt;
}

void FlagMinesAround(Game& game, int cell, const std::array<bool, kCellCount>& mines) {
  for (const int near : NeighboursOf(cell)) {
    if (mines[near] && TileOf(game, near).look == TileLook::Covered) {
      testing::MarkCell(game, near);
    }
  }
}

void DualClick(Game& game, Point at, Button firstUp) {
  const Button other = firstUp == Button::Primary ? Button::Secondary : Button::Primary;
  Down(game, at, Button::Primary);
  Down(game, at, Button::Secondary);
  Up(game, at, firstUp);
  Up(game, at, other);
}

TEST(GlimfieldClicks, DualClickOnANumberWithItsFlagsOpensTheRest) {
  for (const Button firstUp : {Button::Primary, Button::Secondary}) {
    std::optional<ChordSetup> setup = FindChordSetup();
    ASSERT_TRUE(setup);
    Game& game = setup->game;
    FlagMinesAround(game, setup->number, setup->mines);
    DualClick(game, CellPoint(setup->number), firstUp);
    for (const int near : NeighboursOf(setup->number)) {
      const TileLook look = TileOf(game, near).look;
      if (look == TileLook::OffField) continue;
      EXPECT_EQ(look == TileLook::Flagged, setup->mines[near]) << near;
      EXPECT_NE(look, TileLook::Covered) << near;
    }
  }
}

TEST(GlimfieldClicks, DualClickWithoutMatchingFlagsDoesNothingNorASingleClick) {
  std::optional<ChordSetup> setup = FindChordSetup();
  ASSERT_TRUE(setup);
  Game& game = setup->game;
  const int opened = OpenCount(game);
  // Both held over the number; one released there, the other over a covered safe cell.
  int safe = -1;
  for (const int near : NeighboursOf(setup->number)) {
    if (TileOf(game, near).look == TileLook::Covered && !setup->mines[near]) safe = near;
  }
  Down(game, CellPoint(setup->number), Button::Primary);
  Down(game, CellPoint(setup->number), Button::Secondary);
  Up(game, CellPoint(setup->number), Button::Secondary);
  Up(game, CellPoint(safe), Button::Primary);
  EXPECT_EQ(OpenCount(game), opened);
  EXPECT_EQ(TileOf(game, safe).look, TileLook::Covered);
  // The next plain click acts again.
  ClickCell(game, safe);
  EXPECT_GT(OpenCount(game), opened);
}

TEST(GlimfieldClicks, DualClickWithAMisplacedFlagLoses) {
  std::optional<ChordSetup> setup = FindChordSetup();
  ASSERT_TRUE(setup);
  Game& game = setup->game;
  // Flag safe cells instead of the mines, as many as the number says.
  int flags = TileOf(game, setup->number).number;
  for (const int near : NeighboursOf(setup->number)) {
    if (flags > 0 && TileOf(game, near).look == TileLook::Covered && !setup->mines[near]) {
      testing::MarkCell(game, near);
      --flags;
    }
  }
  for (const int near : NeighboursOf(setup->number)) {
    if (flags > 0 && TileOf(game, near).look == TileLook::Covered && setup->mines[near]) {
      testing::MarkCell(game, near);
      --flags;
    }
  }
  DualClick(game, CellPoint(setup->number), Button::Primary);
  EXPECT_EQ(game.GetScene().screen, Screen::GameOver);
}

}  // namespace
}  // namespace glimfield
