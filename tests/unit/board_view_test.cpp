#include <gtest/gtest.h>

#include <string>

#include "model/bitmap_view_painter.h"
#include "model/board_geometry.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"

namespace {

constexpr Size kViewSize{227, 232};
constexpr PackedColour kTan = PackColour(237, 180, 108);
constexpr PackedColour kYellow = PackColour(252, 243, 78);
constexpr PackedColour kLightBlue = PackColour(15, 178, 254);
constexpr PackedColour kGridText = PackColour(74, 57, 3);
constexpr PackedColour kStatisticsText = PackColour(50, 0, 32);

constexpr Rect kStatisticsLines[] = {{9, 190, 99, 208}, {9, 202, 99, 220}, {118, 190, 208, 208}};

Rect SquareOf(int column, int row) {
  const Point at = CellViewPoint(column, row);
  return {at.x, at.y, at.x + kViewCell, at.y + kViewCell};
}

bool InStatistics(int x, int y) {
  for (const Rect& line : kStatisticsLines) {
    if (line.Contains({x, y})) return true;
  }
  return false;
}

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Cell& cell : board.m_grid) cell = {CELL_COVERED, 0};
    board.m_boardShown = true;
    board.m_showHints = true;
  }

  CExtBitmap Paint() {
    CExtBitmap view(kViewSize.width, kViewSize.height);
    BitmapViewPainter painter(view);
    board.OnPaint(painter, kViewSize);
    return view;
  }

  // What the picture drawn at `at` over `under` looks like with the given key.
  void ExpectPictureAt(const CExtBitmap& view, const CExtBitmap& picture, Point at, bool blackKey,
                       const CExtBitmap& under) {
    ASSERT_TRUE(picture.HasBits());
    const PackedColour key = blackKey ? 0 : picture.GetPixelValue(0, 0);
    const Size size = picture.GetSize();
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const PackedColour own = picture.GetPixelValue(x, y);
        const PackedColour expected = own == key ? under.GetPixelValue(at.x + x, at.y + y) : own;
        ASSERT_EQ(view.GetPixelValue(at.x + x, at.y + y), expected)
            << "at picture pixel (" << x << ", " << y << ")";
      }
    }
  }

  void ExpectSquare(const CExtBitmap& view, int column, int row, PackedColour colour) {
    const Rect square = SquareOf(column, row);
    for (int y = square.top; y < square.bottom; ++y) {
      for (int x = square.left; x < square.right; ++x) {
        ASSERT_EQ(view.GetPixelValue(x, y), colour) << "cell (" << column << ", " << row << ")";
      }
    }
  }

  SimDesktop desktop;
  CGlimfieldBoard board{desktop.GetPlatform()};
  const BoardViewPictures& pictures = board.m_viewPictures;
};

TEST_F(BoardViewTest, ShowsSkinGridOrScreenPictureByTheTwoFlags) {
  board.m_screenPicture.LoadFromResource(5056);
  const CExtBitmap& skin = pictures.skin;
  struct Case {
    bool screenPicture, boardShown;
    bool gridDrawn, pictureDrawn;
  };
  const Case cases[] = {
      {true, true, false, true}, {false, true, true, false}, {false, false, false, false}};
  for (const Case& c : cases) {
    board.m_showScreenPicture = c.screenPicture;
    board.m_boardShown = c.boardShown;
    board.m_showHints = false;
    const CExtBitmap view = Paint();
    const Point corner = CellViewPoint(15, 15);  // clear of the picture at (84, 110)
    EXPECT_EQ(view.GetPixelValue(corner.x, corner.y) == kLightBlue, c.gridDrawn)
        << c.screenPicture << c.boardShown;
    const bool pictureShown =
        view.GetPixelValue(84 + 17, 110 + 15) == board.m_screenPicture.GetPixelValue(17, 15);
    EXPECT_EQ(pictureShown, c.pictureDrawn) << c.screenPicture << c.boardShown;
    if (!c.gridDrawn && !c.pictureDrawn) {
      for (int y = 0; y < kViewSize.height; ++y) {
        for (int x = 0; x < kViewSize.width; ++x) {
          if (InStatistics(x, y)) continue;
          ASSERT_EQ(view.GetPixelValue(x, y), skin.GetPixelValue(x, y));
        }
      }
    }
  }
}

TEST_F(BoardViewTest, ScreenPictureCarriesThePointerOnlyWhileHintsShow) {
  board.m_screenPicture.LoadFromResource(5101);  // 99 x 40
  board.m_showScreenPicture = true;
  const Point pointer{80 + 99 / 2, 115 + 40 / 2};
  CExtBitmap under(kViewSize.width, kViewSize.height);
  BitmapViewPainter underPainter(under);
  underPainter.CopyPicture(pictures.skin, {0, 0}, {0, 0}, kViewSize);
  underPainter.DrawTransparent(board.m_screenPicture, {84, 110}, 0, false);

  board.m_showHints = true;
  ExpectPictureAt(Paint(), pictures.pointer, pointer, false, under);
  board.m_showHints = false;
  ExpectPictureAt(Paint(), board.m_screenPicture, {84, 110}, false, pictures.skin);
}

TEST_F(BoardViewTest, EachCellCodeHasItsSquare) {
  board.m_grid[GridIndex(0, 0)] = {CELL_OFF_FIELD, 0};
  board.m_grid[GridIndex(1, 0)] = {CELL_OPEN, 0};
  board.m_grid[GridIndex(3, 15)] = {CELL_FLAGGED, 0};  // bottom row: no square covers its foot
  board.m_grid[GridIndex(5, 0)] = {CELL_NUMBER, 3};
  board.m_grid[GridIndex(7, 0)] = {CELL_QUESTION, 0};
  const CExtBitmap view = Paint();
  ExpectSquare(view, 0, 0, kTan);
  ExpectSquare(view, 1, 0, kYellow);
  ExpectSquare(view, 2, 0, kLightBlue);

  board.m_grid[GridIndex(3, 15)] = {CELL_OPEN, 0};
  ExpectPictureAt(view, pictures.flag, CellViewPoint(3, 15), false, Paint());
}

// The ink of the text in a square: its bounding box and whether every pixel is the text or
// the square's colour.
struct Ink {
  Rect box{1000, 1000, -1, -1};
  bool clean = true;
};

Ink InkIn(const CExtBitmap& view, const Rect& square, PackedColour fill, PackedColour text) {
  Ink ink;
  for (int y = square.top; y < square.bottom; ++y) {
    for (int x = square.left; x < square.right; ++x) {
      const PackedColour pixel = view.GetPixelValue(x, y);
      if (pixel == fill) continue;
      ink.clean = ink.clean && pixel == text;
      ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y),
                 std::max(ink.box.right, x + 1), std::max(ink.box.bottom, y + 1)};
    }
  }
  return ink;
}

TEST_F(BoardViewTest, NumbersAndQuestionMarksAreCentredInTheirSquares) {
  board.m_grid[GridIndex(4, 6)] = {CELL_NUMBER, 3};
  board.m_grid[GridIndex(9, 2)] = {CELL_QUESTION, 0};
  const CExtBitmap view = Paint();
  struct Case {
    int column, row;
    PackedColour fill;
  };
  for (const Case c : {Case{4, 6, kYellow}, Case{9, 2, kLightBlue}}) {
    const Rect square = SquareOf(c.column, c.row);
    const Ink ink = InkIn(view, square, c.fill, kGridText);
    EXPECT_TRUE(ink.clean) << "only brown text on the square";
    ASSERT_GT(ink.box.Width(), 0) << "the text is drawn";
    const int leftGap = ink.box.left - square.left, rightGap = square.right - ink.box.right;
    const int topGap = ink.box.top - square.top, bottomGap = square.bottom - ink.box.bottom;
    EXPECT_LE(std::abs(leftGap - rightGap), 1) << c.column;
    EXPECT_LE(std::abs(topGap - bottomGap), 1) << c.column;
  }
}

TEST_F(BoardViewTest, EveryKindOfMoveHasItsMark) {
  board.m_grid[GridIndex(2, 2)] = {CELL_QUESTION, 0};
  board.m_moves = {CellMove(1, 1), MineMove(3, 3), RightClickMove(2, 2), ScanMove(5, 5),
                   HintButtonMove()};
  Move marker = CellMove(7, 7);
  marker.markerMove = true;
  board.m_moves.push_back(marker);
  board.m_dualMoves = {CellMove(9, 9)};
  const CExtBitmap view = Paint();

  board.m_showHints = false;
  const CExtBitmap plain = Paint();
  board.m_grid[GridIndex(3, 3)] = {CELL_OPEN, 0};  // the mine's square is filled yellow
  const CExtBitmap yellow = Paint();

  ExpectPictureAt(view, pictures.leftClick, CellViewPoint(1, 1), true, plain);
  ExpectPictureAt(view, pictures.mine, CellViewPoint(3, 3), false, yellow);
  // A right click on a question-marked cell shows the "?" tile, not the mine.
  ExpectPictureAt(view, pictures.question, CellViewPoint(2, 2), true, plain);
  ExpectPictureAt(view, pictures.scan, CellViewPoint(5, 5), false, plain);
  ExpectPictureAt(view, pictures.question, CellViewPoint(7, 7), true, plain);
  ExpectPictureAt(view, pictures.dualClick, CellViewPoint(9, 9), true, plain);
  // Beside the Scan label for the scan, beside the Hint label for the Hint button.
  ExpectPictureAt(view, pictures.powerUp, {18, 168}, false, plain);
  ExpectPictureAt(view, pictures.powerUp, {18, 154}, false, plain);
}

TEST_F(BoardViewTest, NoMarksDuringAutomaticPlayOrWithoutHints) {
  board.m_moves = {CellMove(1, 1), MineMove(3, 3)};
  board.m_dualMoves = {CellMove(9, 9)};
  for (const auto& [autoPlay, showHints] : {std::pair{1, true}, std::pair{0, false}}) {
    board.m_autoPlay = autoPlay;
    board.m_showHints = showHints;
    const CExtBitmap view = Paint();
    ExpectSquare(view, 1, 1, kLightBlue);
    ExpectSquare(view, 3, 3, kLightBlue);
    ExpectSquare(view, 9, 9, kLightBlue);
  }
}

TEST_F(BoardViewTest, PowerUpLabelsComeWithTheGridWhetherOrNotThePowerUpsAreReady) {
  board.m_hintReady = 0;
  board.m_scanReady = 0;
  const CExtBitmap view = Paint();
  ExpectPictureAt(view, pictures.hintLabel, {9, 154}, false, pictures.skin);
  ExpectPictureAt(view, pictures.scanLabel, {9, 166}, false, pictures.skin);
}

TEST_F(BoardViewTest, StatisticsLinesAreAlwaysDrawn) {
  board.m_games = 2;
  board.m_tokens = 150;
  board.m_best = 90;
  board.m_boardShown = false;
  const CExtBitmap view = Paint();

  CExtBitmap expected(kViewSize.width, kViewSize.height);
  BitmapViewPainter painter(expected);
  painter.CopyPicture(pictures.skin, {0, 0}, {0, 0}, kViewSize);
  painter.SelectFont(CreateViewFont("Arial", 10, true, false));
  painter.SetTextColour(kStatisticsText);
  const char* lines[] = {"Games: 2", "Tokens: 150", "Best: 90"};
  for (int line = 0; line < 3; ++line) {
    painter.DrawText(lines[line], kStatisticsLines[line], text_format::kSingleLine);
  }
  int inked = 0;
  for (int y = 0; y < kViewSize.height; ++y) {
    for (int x = 0; x < kViewSize.width; ++x) {
      ASSERT_EQ(view.GetPixelValue(x, y), expected.GetPixelValue(x, y)) << x << ", " << y;
      inked += view.GetPixelValue(x, y) == kStatisticsText ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 100) << "three lines of bold text";
}

}  // namespace
