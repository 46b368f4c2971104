#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <Qt>

#include "model/view_painter.h"
#include "qt/qt_pictures.h"

QRect ToQRect(const Rect& rect);

// Qt's alignment for the text_format flags: centred or right-aligned horizontally, centred or
// at the bottom vertically, left and top otherwise; always a single line.
Qt::Alignment TextAlignment(unsigned format);

// The view painter on a QPainter: a widget, an off-screen buffer or an image. Coordinates are
// the painter's logical pixels; pictures are drawn at one logical pixel per picture pixel.
// Converted pictures are kept in the cache the caller lends, which outlives this painter.
class QtViewPainter : public ViewPainter {
 public:
  QtViewPainter(QPainter& painter, PictureCache& pictures);

  void FillRect(const Rect& rect, PackedColour colour) override;
  void CopyPicture(const CExtBitmap& picture, Point dest, Point source, Size size) override;
  void DrawTransparent(const CExtBitmap& picture, Point dest, PackedColour keyColour,
                       bool useKeyColour) override;
  void SelectFont(const ViewFont& font) override;
  void SetTextColour(PackedColour colour) override;
  void DrawText(std::string_view text, const Rect& rect, unsigned format) override;

 private:
  QPainter& m_painter;
  PictureCache& m_pictures;
  QFont m_font;
  QColor m_textColour{Qt::black};
};
