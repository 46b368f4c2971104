#include "qt/ticker_band.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <utility>

#include "extras/ticker_scroll.h"

namespace {

constexpr int kStepMs = 150;

QString ToText(std::string_view line) {
  return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

// How many characters of text, counted from its start, fit into width.
std::size_t CharactersFitting(const QFontMetrics& metrics, const QString& text, int width) {
  qsizetype fitting = 0;
  qsizetype tooMany = text.size() + 1;
  while (tooMany - fitting > 1) {
    const qsizetype middle = fitting + (tooMany - fitting) / 2;
    if (metrics.horizontalAdvance(text.left(middle)) <= width) {
      fitting = middle;
    } else {
      tooMany = middle;
    }
  }
  return static_cast<std::size_t>(fitting);
}

}  // namespace

TickerBand::TickerBand(QWidget& placeholder, QColor textColour, QColor backgroundColour)
    : QWidget(placeholder.parentWidget()),
      m_placeholder(&placeholder),
      m_textColour(textColour),
      m_backgroundColour(backgroundColour) {
  hide();
  setFont(QApplication::font());
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  FollowPlaceholder();
  placeholder.installEventFilter(this);
  if (parentWidget() != nullptr) parentWidget()->installEventFilter(this);
  connect(&m_step, &QTimer::timeout, this, &TickerBand::Step);
  m_step.start(kStepMs);
}

void TickerBand::SetLine(std::string line) {
  if (line == m_line) return;
  m_line = std::move(line);
  update();
}

void TickerBand::Step() {
  FollowPlaceholder();
  m_offset = ScrollTickerLine(m_line, FittingCharacters(), m_offset).nextOffset;
  update();
}

std::size_t TickerBand::FittingCharacters() const {
  return CharactersFitting(fontMetrics(), ToText(m_line), width());
}

void TickerBand::paintEvent(QPaintEvent* /*event*/) {
  m_drawn = ToText(ScrollTickerLine(m_line, FittingCharacters(), m_offset).text);

  QPainter painter(this);
  painter.fillRect(rect(), m_backgroundColour);
  painter.setPen(m_textColour);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_drawn);
}

// The placeholder hardly ever shows, and a hidden widget hears nothing of its moves: the
// parent's resizing (collapse and expand) and the steps bring the band along.
bool TickerBand::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
    FollowPlaceholder();
  }
  return QWidget::eventFilter(watched, event);
}

void TickerBand::FollowPlaceholder() {
  if (m_placeholder == nullptr || geometry() == m_placeholder->geometry()) return;
  setGeometry(m_placeholder->geometry());
  raise();
}
