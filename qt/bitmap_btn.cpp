#include "qt/bitmap_btn.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>

#include "qt/qt_view_painter.h"

namespace {

std::size_t IndexOf(ButtonFace face) { return static_cast<std::size_t>(face); }

}  // namespace

CBitmapBtn::CBitmapBtn(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // Moves without a button held down set hover too, as the pointer may already be over the
  // button when the program becomes active.
  setMouseTracking(true);
  KeepOpaque();
}

// The picture covers the button, so the background is never erased first. Styles turn this
// off for buttons when they polish them, so it is turned on again afterwards.
void CBitmapBtn::KeepOpaque() {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

bool CBitmapBtn::LoadBitmaps(int normal, int hover, int pressed, int disabled) {
  const std::array<int, 4> ids{normal, hover, pressed, disabled};
  bool all = true;
  for (std::size_t index = 0; index < ids.size(); ++index) {
    m_pictures[index].DeleteObject();
    all = m_pictures[index].LoadFromResource(ids[index]) && all;
  }
  m_hover = false;
  if (mouseGrabber() == this) releaseMouse();
  updateGeometry();
  update();
  return all;
}

bool CBitmapBtn::LoadBitmaps(const ButtonPictureSet& set) {
  return LoadBitmaps(set.normal, set.hover, set.pressed, set.disabled);
}

const CExtBitmap& CBitmapBtn::Picture(ButtonFace face) const { return m_pictures[IndexOf(face)]; }

QSize CBitmapBtn::sizeHint() const {
  const Size size = Picture(ButtonFace::kNormal).GetSize();
  return {size.width, size.height};
}

bool CBitmapBtn::event(QEvent* event) {
  // Losing activation takes the keyboard focus from the whole window, which the button never
  // holds itself.
  if (event->type() == QEvent::WindowDeactivate) SetHover(false);
  const bool handled = QAbstractButton::event(event);
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) KeepOpaque();
  return handled;
}

void CBitmapBtn::paintEvent(QPaintEvent*) {
  QPainter qpainter(this);
  QtViewPainter painter(qpainter, m_cache);
  const CExtBitmap& picture = Picture(Face());
  if (!picture.HasBits()) {
    painter.FillRect({0, 0, width(), height()}, kMissingPictureFill);
    return;
  }
  painter.CopyPicture(picture, {0, 0}, {0, 0}, {width(), height()});
}

void CBitmapBtn::enterEvent(QEnterEvent* event) {
  TrackHover();
  QAbstractButton::enterEvent(event);
}

void CBitmapBtn::leaveEvent(QEvent* event) {
  SetHover(false);
  QAbstractButton::leaveEvent(event);
}

void CBitmapBtn::mouseMoveEvent(QMouseEvent* event) {
  TrackHover();
  QAbstractButton::mouseMoveEvent(event);
}

void CBitmapBtn::focusOutEvent(QFocusEvent* event) {
  SetHover(false);
  QAbstractButton::focusOutEvent(event);
}

void CBitmapBtn::TrackHover() {
  if (QApplication::activeWindow() != nullptr && parentWidget() != nullptr) SetHover(true);
}

void CBitmapBtn::SetHover(bool hover) {
  if (m_hover == hover) return;
  m_hover = hover;
  update();
}
