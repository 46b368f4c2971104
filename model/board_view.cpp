// The board view: the skin, then the button just pressed on a game screen or the grid of the
// last reading with its planned moves, then the statistics.
#include <string>

#include "model/board_geometry.h"
#include "model/glimfield_board.h"
#include "model/view_painter.h"

namespace {

constexpr PackedColour kTan = PackColour(237, 180, 108);
constexpr PackedColour kYellow = PackColour(252, 243, 78);
constexpr PackedColour kLightBlue = PackColour(15, 178, 254);
constexpr PackedColour kGridText = PackColour(74, 57, 3);
constexpr PackedColour kStatisticsText = PackColour(50, 0, 32);

constexpr unsigned kCentredInSquare =
    text_format::kCenter | text_format::kVCenter | text_format::kSingleLine;

// Where the screen picture and its pointer go, and the power-up labels and their marks.
constexpr Point kScreenPictureAt{84, 110};
constexpr Point kPointerOffset{80, 115};
constexpr Point kHintLabelAt{9, kViewOriginY + 15 * kViewCell - 14};
constexpr Point kScanLabelAt{9, kViewOriginY + 15 * kViewCell - 2};
constexpr Point kScanButtonMarkAt{18, kViewOriginY + 15 * kViewCell};

constexpr Rect kGamesLine{9, 190, 99, 208};
constexpr Rect kTokensLine{9, 202, 99, 220};
constexpr Rect kBestLine{118, 190, 208, 208};

// The statistics format with its "%d" replaced by the value.
std::string FormatStatistic(const std::string& format, int value) {
  std::string text = format;
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

Rect SquareOf(int column, int row) {
  const Point at = CellViewPoint(column, row);
  return {at.x, at.y, at.x + kViewCell, at.y + kViewCell};
}

Rect SquareAt(const Move& move) {
  return {move.viewX, move.viewY, move.viewX + kViewCell, move.viewY + kViewCell};
}

}  // namespace

void Board::OnPaint(ViewPainter& painter, Size size) {
  std::lock_guard lock(m_lock);
  painter.CopyPicture(m_viewPictures.skin, {0, 0}, {0, 0}, size);
  SmallFont();
  if (m_showScreenPicture) {
    painter.DrawTransparent(m_screenPicture, kScreenPictureAt, 0, false);
    if (m_showHints) {
      const Size picture = m_screenPicture.GetSize();
      const Point pointer{kPointerOffset.x + picture.width / 2,
                          kPointerOffset.y + picture.height / 2};
      painter.DrawTransparent(m_viewPictures.pointer, pointer, 0, false);
    }
  } else if (m_boardShown) {
    PaintBoard(painter);
  }
  painter.SelectFont(StatisticsFont());
  painter.SetTextColour(kStatisticsText);
  painter.DrawText(FormatStatistic(m_gamesFormat, m_games), kGamesLine, text_format::kSingleLine);
  painter.DrawText(FormatStatistic(m_tokensFormat, m_tokens), kTokensLine,
                   text_format::kSingleLine);
  painter.DrawText(FormatStatistic(m_bestFormat, m_best), kBestLine, text_format::kSingleLine);
}

const ViewFont& Board::SmallFont() {
  if (!m_smallFont) m_smallFont = CreateViewFont("MS Sans Serif", 8, false, false);
  return *m_smallFont;
}

const ViewFont& Board::StatisticsFont() {
  if (!m_statsFont) m_statsFont = CreateViewFont("Arial", 10, true, false);
  return *m_statsFont;
}

void CGlimfieldBoard::PaintBoard(ViewPainter& painter) {
  std::lock_guard lock(m_lock);
  painter.SelectFont(SmallFont());
  painter.SetTextColour(kGridText);
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) PaintCell(painter, column, row);
  }
  painter.DrawTransparent(m_viewPictures.hintLabel, kHintLabelAt, 0, false);
  painter.DrawTransparent(m_viewPictures.scanLabel, kScanLabelAt, 0, false);
  if (m_autoPlay || !m_showHints) return;
  for (const Move& move : m_moves) PaintMoveMark(painter, move);
  for (const Move& move : m_dualMoves) {
    painter.DrawTransparent(m_viewPictures.dualClick, {move.viewX, move.viewY}, 0, true);
  }
}

void CGlimfieldBoard::PaintCell(ViewPainter& painter, int column, int row) {
  const Cell cell = m_grid[GridIndex(column, row)];
  const Rect square = SquareOf(column, row);
  switch (cell.code) {
    case CELL_OFF_FIELD: painter.FillRect(square, kTan); break;
    case CELL_COVERED: painter.FillRect(square, kLightBlue); break;
    case CELL_QUESTION:
      painter.FillRect(square, kLightBlue);
      painter.DrawText("?", square, kCentredInSquare);
      break;
    case CELL_OPEN: painter.FillRect(square, kYellow); break;
    case CELL_FLAGGED:
      painter.FillRect(square, kYellow);
      painter.DrawTransparent(m_viewPictures.flag, {square.left, square.top}, 0, false);
      break;
    case CELL_NUMBER:
      painter.FillRect(square, kYellow);
      painter.DrawText(std::to_string(cell.value), square, kCentredInSquare);
      break;
    default: break;
  }
}

void CGlimfieldBoard::PaintMoveMark(ViewPainter& painter, const Move& move) {
  const Point at{move.viewX, move.viewY};
  const BoardViewPictures& pictures = m_viewPictures;
  if (move.viaScan) {
    painter.DrawTransparent(pictures.scan, at, 0, false);
    painter.DrawTransparent(pictures.powerUp, kScanButtonMarkAt, 0, false);
  } else if (move.rightClick) {
    const bool onQuestion = IsOnGrid(move.column, move.row) &&
                            m_grid[GridIndex(move.column, move.row)].code == CELL_QUESTION;
    if (onQuestion) {
      painter.DrawTransparent(pictures.question, at, 0, true);
    } else {
      painter.FillRect(SquareAt(move), kYellow);
      painter.DrawTransparent(pictures.mine, at, 0, false);
    }
  } else if (move.buttonMove) {
    painter.DrawTransparent(pictures.powerUp, at, 0, false);
  } else if (move.markerMove) {
    painter.DrawTransparent(pictures.question, at, 0, true);
  } else {
    painter.DrawTransparent(pictures.leftClick, at, 0, true);
  }
}
