#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/field.h"
#include "game/levels.h"
#include "game_test_support.h"

namespace glimfield {
namespace {

using testing::FieldFromPicture;
using testing::Looks;

struct Marked {
  int column;
  int row;
  Mark mark;
};

struct OpenCase {
  const char* name;
  std::vector<std::string> mines;
  std::vector<Marked> marks;
  int column;
  int row;
  std::vector<std::string> looks;
  int opened;
  bool hitMine;
};

const std::vector<OpenCase> kOpenCases = {
    {"number opens alone",
     {"*....", ".....", ".....", "....*"},
     {},
     1,
     1,
     {"#####", "#1###", "#####", "#####"},
     1,
     false},
    {"zero floods zeros and their borders",
     {".....", ".....", "...**", "...*."},
     {},
     0,
     0,
     {".....", "..122", "..2##", "..2##"},
     16,
     false},
    {"flood stops at flags and question marks",
     {".....", ".....", ".....", "....*"},
     {{2, 0, Mark::Flag}, {2, 1, Mark::Question}, {2, 2, Mark::Flag}, {2, 3, Mark::Flag}},
     0,
     0,
     {"..F##", "..?##", "..F##", "..F##"},
     8,
     false},
    {"a mine loses and opens nothing", {"..", ".*"}, {}, 1, 1, {"##", "##"}, 0, true},
    {"off the field nothing happens", {"...", ". *"}, {}, 1, 1, {"###", "# #"}, 0, false},
};

TEST(GlimfieldField, OpeningCells) {
  for (const OpenCase& test : kOpenCases) {
    SCOPED_TRACE(test.name);
    Field field = FieldFromPicture(test.mines);
    for (const Marked& m : test.marks) field.SetMark(CellIndex(m.column, m.row), m.mark);
    const Opening opening = field.Open(CellIndex(test.column, test.row));
    const int columns = static_cast<int>(test.mines[0].size());
    EXPECT_EQ(Looks(field, columns, static_cast<int>(test.mines.size())), test.looks);
    EXPECT_EQ(opening.opened, test.opened);
    EXPECT_EQ(opening.hitMine, test.hitMine);
    EXPECT_EQ(field.OpenedCount(), test.opened);
  }
}

TEST(GlimfieldField, OpeningAnOpenCellDoesNothing) {
  Field field = FieldFromPicture({"*..", "...", "..."});
  EXPECT_EQ(field.Open(CellIndex(2, 2)).opened, 8);
  const Opening again = field.Open(CellIndex(2, 2));
  EXPECT_EQ(again.opened, 0);
  EXPECT_FALSE(again.hitMine);
  EXPECT_TRUE(field.IsCleared());
}

struct ChordCase {
  const char* name;
  std::vector<Marked> marks;
  std::vector<std::string> looks;
  int opened;
  bool hitMine;
};

// Around the open 2 at (1, 1), mines at (0, 0) and (2, 0).
const std::vector<ChordCase> kChordCases = {
    {"matching flags open the rest, question marks too",
     {{0, 0, Mark::Flag}, {2, 0, Mark::Flag}, {0, 2, Mark::Question}},
     {"F2F#", "1211", "...."},  // the question mark at (0, 2) opens and floods the bottom row
     8,
     false},
    {"too few flags do nothing", {{0, 0, Mark::Flag}}, {"F###", "#2##", "####"}, 0, false},
    {"a misplaced flag opens a mine",
     {{0, 0, Mark::Flag}, {1, 0, Mark::Flag}},
     {},  // the board is lost; what else opened does not matter
     0,
     true},
};

TEST(GlimfieldField, ChordOnANumber) {
  for (const ChordCase& test : kChordCases) {
    SCOPED_TRACE(test.name);
    Field field = FieldFromPicture({"*.*.", "....", "....", "    "});
    ASSERT_EQ(field.Open(CellIndex(1, 1)).opened, 1);
    for (const Marked& m : test.marks) field.SetMark(CellIndex(m.column, m.row), m.mark);
    const Opening opening = field.Chord(CellIndex(1, 1));
    EXPECT_EQ(opening.hitMine, test.hitMine);
    if (test.hitMine) continue;
    EXPECT_EQ(Looks(field, 4, 3), test.looks);
    EXPECT_EQ(opening.opened, test.opened);
  }
}

TEST(GlimfieldField, ChordOnlyActsOnNumbers) {
  Field field = FieldFromPicture({"*..", "...", "..."});
  field.SetMark(CellIndex(0, 0), Mark::Flag);
  EXPECT_EQ(field.Chord(CellIndex(1, 1)).opened, 0);  // still covered
  field.Open(CellIndex(2, 2));
  EXPECT_EQ(field.Chord(CellIndex(2, 2)).opened, 0);  // open, no number
}

TEST(GlimfieldField, MarksCycleOnCoveredCellsOnly) {
  Field field = FieldFromPicture({"*..", "..."});
  const int cell = CellIndex(1, 0);
  const std::vector<TileLook> cycle = {TileLook::Flagged, TileLook::Question, TileLook::Covered,
                                       TileLook::Flagged};
  for (const TileLook look : cycle) {
    field.CycleMark(cell);
    EXPECT_EQ(field.LookOf(cell), look);
  }
  field.Open(CellIndex(2, 1));
  field.CycleMark(CellIndex(2, 1));
  EXPECT_EQ(field.LookOf(CellIndex(2, 1)), TileLook::Open);
}

TEST(GlimfieldField, MinesSpareTheFirstCellAndItsNeighbours) {
  for (const Level level : {Level::Quick, Level::Small, Level::Normal}) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(::testing::Message() << LevelName(level) << " seed " << seed);
      Field field(ShapeOf(level, static_cast<int>(seed)));
      Random random(seed);
      const int first = testing::MiddleCell(level);
      field.LayMines(MineCountOf(level), first, random);
      int mines = 0;
      for (int cell = 0; cell < kCellCount; ++cell) mines += field.IsMine(cell) ? 1 : 0;
      EXPECT_EQ(mines, MineCountOf(level));
      for (const int cell : BlockAround(first, true)) EXPECT_FALSE(field.IsMine(cell));
      for (int cell = 0; cell < kCellCount; ++cell) {
        EXPECT_TRUE(field.OnField(cell) || !field.IsMine(cell));
      }
    }
  }
}

TEST(GlimfieldField, NoSafeCellEndsUpSurroundedByMines) {
  // 16 mines on 25 cells: without re-dealing, safe cells with 8 mines around are common.
  const Field empty = FieldFromPicture({".....", ".....", ".....", ".....", "....."});
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Field field = empty;
    Random random(seed);
    field.LayMines(16, CellIndex(0, 0), random);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (field.OnField(cell) && !field.IsMine(cell)) {
        EXPECT_LT(field.MinesAround(cell), 8) << "seed " << seed;
      }
    }
  }
}

TEST(GlimfieldField, WithoutRoomOnlyTheFirstCellIsSpared) {
  Field field = FieldFromPicture({"...", "...", "..."});
  Random random(3);
  field.LayMines(6, CellIndex(0, 0), random);
  EXPECT_FALSE(field.IsMine(CellIndex(0, 0)));
  int mines = 0;
  for (int cell = 0; cell < kCellCount; ++cell) mines += field.IsMine(cell) ? 1 : 0;
  EXPECT_EQ(mines, 6);
}

int CellCount(const FieldShape& shape) {
  return static_cast<int>(std::count(shape.begin(), shape.end(), true));
}

TEST(GlimfieldLevels, QuickAndSmallAreSquaresInTheMiddle) {
  const FieldShape quick = ShapeOf(Level::Quick, 1);
  const FieldShape small = ShapeOf(Level::Small, 1);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int c = ColumnOf(cell);
    const int r = RowOf(cell);
    EXPECT_EQ(quick[cell], c >= 6 && c <= 10 && r >= 6 && r <= 10);
    EXPECT_EQ(small[cell], c >= 3 && c <= 11 && r >= 3 && r <= 11);
  }
  EXPECT_EQ(MineCountOf(Level::Quick), 3);
  EXPECT_EQ(MineCountOf(Level::Small), 10);
  EXPECT_EQ(MineCountOf(Level::Normal), 40);
}

TEST(GlimfieldLevels, NormalOutlinesVaryByBoardAndKeepAtLeast200Cells) {
  std::set<FieldShape> outlines;
  for (int board = 1; board <= 8; ++board) {
    const FieldShape shape = ShapeOf(Level::Normal, board);
    EXPECT_GE(CellCount(shape), 200) << "board " << board;
    EXPECT_LT(CellCount(shape), kCellCount) << "board " << board;
    outlines.insert(shape);
  }
  EXPECT_GE(outlines.size(), 3u);
  EXPECT_NE(ShapeOf(Level::Normal, 1), ShapeOf(Level::Normal, 2));
}

TEST(GlimfieldLevels, ClassicIsThePlainSquareWithFortyMines) {
  EXPECT_EQ(CellCount(ShapeOf(Level::Classic, 1)), kCellCount);
  EXPECT_EQ(ShapeOf(Level::Classic, 2), ShapeOf(Level::Classic, 1));
  EXPECT_EQ(MineCountOf(Level::Classic), 40);
}

TEST(GlimfieldLevels, NamesRoundTrip) {
  for (const Level level : {Level::Quick, Level::Small, Level::Normal, Level::Classic}) {
    EXPECT_EQ(LevelFromName(LevelName(level)), level);
  }
  EXPECT_EQ(LevelName(Level::Small), "small");
  EXPECT_EQ(LevelFromName("Normal"), std::nullopt);
  EXPECT_EQ(LevelFromName(""), std::nullopt);
}

TEST(GlimfieldRandom, IsSplitMix64WithPlainModulo) {
  Random random(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
  Random bounded(0);
  EXPECT_EQ(bounded.Below(1000), static_cast<int>(0xE220A8397B1DCDAFull % 1000));
}

}  // namespace
}  // namespace glimfield
