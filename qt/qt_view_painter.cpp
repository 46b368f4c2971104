#include "qt/qt_view_painter.h"

#include <QString>

#include "qt/fonts.h"

namespace {

// Saves the painter's state for one drawing step and restores it at the end of the scope.
class SavedPainterState {
 public:
  explicit SavedPainterState(QPainter& painter) : m_painter(painter) { m_painter.save(); }
  ~SavedPainterState() { m_painter.restore(); }
  SavedPainterState(const SavedPainterState&) = delete;
  SavedPainterState& operator=(const SavedPainterState&) = delete;

 private:
  QPainter& m_painter;
};

}  // namespace

QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

Qt::Alignment TextAlignment(unsigned format) {
  Qt::Alignment alignment = Qt::AlignLeft;
  if (format & text_format::kCenter) {
    alignment = Qt::AlignHCenter;
  } else if (format & text_format::kRight) {
    alignment = Qt::AlignRight;
  }
  if (format & text_format::kVCenter) return alignment | Qt::AlignVCenter;
  if (format & text_format::kBottom) return alignment | Qt::AlignBottom;
  return alignment | Qt::AlignTop;
}

QtViewPainter::QtViewPainter(QPainter& painter, PictureCache& pictures)
    : m_painter(painter), m_pictures(pictures) {}

void QtViewPainter::FillRect(const Rect& rect, PackedColour colour) {
  if (rect.IsEmpty()) return;
  m_painter.fillRect(ToQRect(rect), ToQColor(colour));
}

void QtViewPainter::CopyPicture(const CExtBitmap& picture, Point dest, Point source, Size size) {
  if (size.width <= 0 || size.height <= 0) return;
  const QRect target(dest.x, dest.y, size.width, size.height);
  const QRect wanted(source.x, source.y, size.width, size.height);
  const Size bounds = picture.GetSize();
  const QRect inside =
      picture.HasBits() ? wanted.intersected(QRect(0, 0, bounds.width, bounds.height)) : QRect();
  // What lies beyond the picture is black; the rest is one copy of the picture's part.
  if (inside != wanted) m_painter.fillRect(target, Qt::black);
  if (inside.isEmpty()) return;
  // The converted picture is opaque, so drawing it replaces every pixel beneath.
  m_painter.drawImage(target.topLeft() + (inside.topLeft() - wanted.topLeft()),
                      m_pictures.Opaque(picture), inside);
}

void QtViewPainter::DrawTransparent(const CExtBitmap& picture, Point dest, PackedColour keyColour,
                                    bool useKeyColour) {
  if (!picture.HasBits()) return;
  m_painter.drawImage(QPoint(dest.x, dest.y),
                      m_pictures.Transparent(picture, keyColour, useKeyColour));
}

void QtViewPainter::SelectFont(const ViewFont& font) { m_font = ToQFont(font); }

void QtViewPainter::SetTextColour(PackedColour colour) { m_textColour = ToQColor(colour); }

void QtViewPainter::DrawText(std::string_view text, const Rect& rect, unsigned format) {
  if (rect.IsEmpty() || text.empty()) return;
  const QRect box = ToQRect(rect);
  const SavedPainterState saved(m_painter);
  m_painter.setClipRect(box, Qt::IntersectClip);
  m_painter.setFont(m_font);
  m_painter.setPen(m_textColour);
  m_painter.drawText(box, static_cast<int>(TextAlignment(format)) | Qt::TextSingleLine,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
