#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <functional>

#include "qt/buffer_dc.h"
#include "tests/gui/gui_test_support.h"

namespace {

// A widget that paints through a buffer whatever the test asks.
class BufferedWidget : public QWidget {
 public:
  explicit BufferedWidget(std::function<void(QPainter&)> draw) : m_draw(std::move(draw)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    CBufferDC buffer(*this);
    m_draw(buffer.Painter());
  }

 private:
  std::function<void(QPainter&)> m_draw;
};

constexpr PackedColour kRed = PackColour(255, 0, 0);

TEST(BufferDc, ShowsWhatWasDrawnIntoTheBufferOnABlackStart) {
  BufferedWidget widget([](QPainter& painter) { painter.fillRect(4, 3, 10, 5, Qt::red); });
  widget.resize(30, 20);
  const QImage shown = Grab(widget);
  ASSERT_EQ(shown.size(), QSize(30, 20) * widget.devicePixelRatio());
  if (widget.devicePixelRatio() != 1) GTEST_SKIP() << "pixels counted at a ratio of 1";
  EXPECT_TRUE(IsFilled(shown, QRect(4, 3, 10, 5), kRed));
  EXPECT_EQ(CountColour(shown, shown.rect(), 0), 30 * 20 - 10 * 5);
}

TEST(BufferDc, KeepsDevicePixelsOnAScaledScreen) {
  BufferedWidget widget([](QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 0.5, 0.5), Qt::red);  // half a logical pixel
  });
  widget.resize(10, 10);
  if (widget.devicePixelRatio() != 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  const QImage shown = Grab(widget);
  ASSERT_EQ(shown.size(), QSize(20, 20));
  EXPECT_EQ(PixelOf(shown, 0, 0), kRed);
  EXPECT_EQ(PixelOf(shown, 1, 0), 0u);
  EXPECT_EQ(PixelOf(shown, 0, 1), 0u);
}

// Messages Qt reports while a scope lasts.
class QtMessages {
 public:
  QtMessages() {
    s_count = 0;
    m_previous = qInstallMessageHandler(&Record);
  }
  ~QtMessages() { qInstallMessageHandler(m_previous); }
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;
  int Count() const { return s_count; }

 private:
  static void Record(QtMsgType, const QMessageLogContext&, const QString&) { ++s_count; }
  static inline int s_count = 0;
  QtMessageHandler m_previous;
};

TEST(BufferDc, AnEmptyWidgetGetsNothingCopied) {
  bool drawn = false;
  BufferedWidget widget([&](QPainter& painter) {
    drawn = painter.isActive();
    painter.fillRect(0, 0, 5, 5, Qt::red);
  });
  widget.resize(0, 0);
  const QtMessages messages;
  // Painting the widget itself outside Qt's own paint cycle would be reported; the buffer
  // must not try.
  QPaintEvent event(QRect{});
  QApplication::sendEvent(&widget, &event);
  EXPECT_TRUE(drawn) << "the painter works on a buffer of its own";
  EXPECT_EQ(messages.Count(), 0);
}

}  // namespace
