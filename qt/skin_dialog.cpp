#include "qt/skin_dialog.h"

#include <QPainter>
#include <QResizeEvent>

#include "app/button_pictures.h"
#include "app/skin_text_layout.h"
#include "qt/qt_view_painter.h"

namespace {

bool IsLineIndex(int index) { return index == 0 || index == 1; }

std::size_t LineOf(int index) { return static_cast<std::size_t>(index); }

}  // namespace

CSkinDialog::CSkinDialog(int skinId, QWidget* parent)
    : QDialog(parent),
      m_btnStart(this),
      m_btnPlayHint(this),
      m_btnShowHint(this),
      m_btnCollapse(this) {
  // The skin covers the whole window, so the background is never erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  m_skin.LoadFromResource(skinId);
  LoadButtonPictures();
}

void CSkinDialog::LoadButtonPictures() {
  m_btnShowHint.LoadBitmaps(kShowHintPictures);
  m_btnPlayHint.LoadBitmaps(kPlayHintPictures);
  m_btnStart.LoadBitmaps(kStartPictures);
  m_btnCollapse.LoadBitmaps(kCollapsePictures);
}

bool CSkinDialog::SetText(int index, const char* text, bool redraw) {
  if (!IsLineIndex(index)) return false;
  std::string& line = m_text[LineOf(index)];
  const std::string_view newText = text != nullptr ? text : "";
  // The status line is set several times a second while play runs; an unchanged line is not
  // painted again.
  if (line == newText) return true;
  line = newText;
  if (redraw) update(ToQRect(m_textRect[LineOf(index)]).translated(0, m_clientTop));
  return true;
}

const std::string& CSkinDialog::Text(int index) const { return m_text.at(LineOf(index)); }

const Rect& CSkinDialog::TextRect(int index) const { return m_textRect.at(LineOf(index)); }

void CSkinDialog::SetTextFont(std::string_view face, int points, bool bold, bool italic) {
  m_textFont = ViewFont{std::string(face), FontHeightForPoints(points),
                        bold ? kFontWeightBold : kFontWeightThin, italic};
}

void CSkinDialog::SetExpanded(bool expanded) {
  if (m_bExpanded == expanded) return;
  m_bExpanded = expanded;
  update();
}

void CSkinDialog::SetClientTop(int top) {
  if (m_clientTop == top) return;
  m_clientTop = top;
  if (height() > top) LayOutClient(width(), height() - top);
  update();
}

void CSkinDialog::paintEvent(QPaintEvent*) {
  if (!m_textFont) SetTextFont("Arial", 10, false, false);
  QPainter qpainter(this);
  qpainter.translate(0, m_clientTop);
  QtViewPainter painter(qpainter, m_pictures);
  const Point source{0, m_bExpanded ? 0 : m_nCollapseOffset};
  painter.CopyPicture(m_skin, {0, 0}, source, {width(), height() - m_clientTop});
  painter.SelectFont(*m_textFont);
  painter.SetTextColour(kSkinTextColour);
  for (std::size_t line = 0; line < m_text.size(); ++line) {
    painter.DrawText(m_text[line], m_textRect[line], text_format::kSingleLine);
  }
}

void CSkinDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int h = event->size().height() - m_clientTop;
  if (h <= 0) return;
  LayOutClient(event->size().width(), h);
}

void CSkinDialog::LayOutClient(int w, int h) {
  m_rcClient = {0, 0, w, h};
  m_textRect = SkinTextRects(w, h);
}
