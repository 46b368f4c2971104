#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QThread>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/bitmap_view_painter.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "qt/board_view.h"
#include "qt/qt_pictures.h"
#include "tests/gui/gui_test_support.h"
#include "tools/gallery/board_scenes.h"

namespace {

constexpr Size kViewSize{227, 232};

bool Intersect(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Passes the drawing on to another painter and notes each line of text: where it went, in which
// colour, and whether anything was drawn over it afterwards.
class TextRecorder : public ViewPainter {
 public:
  struct Line {
    std::string text;
    Rect rect;
    PackedColour colour;
    bool drawnOver = false;
  };

  explicit TextRecorder(ViewPainter& painter) : m_painter(painter) {}

  void FillRect(const Rect& rect, PackedColour colour) override {
    Cover(rect);
    m_painter.FillRect(rect, colour);
  }
  void CopyPicture(const CExtBitmap& picture, Point dest, Point source, Size size) override {
    Cover({dest.x, dest.y, dest.x + size.width, dest.y + size.height});
    m_painter.CopyPicture(picture, dest, source, size);
  }
  void DrawTransparent(const CExtBitmap& picture, Point dest, PackedColour keyColour,
                       bool useKeyColour) override {
    const Size size = picture.GetSize();
    Cover({dest.x, dest.y, dest.x + size.width, dest.y + size.height});
    m_painter.DrawTransparent(picture, dest, keyColour, useKeyColour);
  }
  void SelectFont(const ViewFont& font) override { m_painter.SelectFont(font); }
  void SetTextColour(PackedColour colour) override {
    m_colour = colour;
    m_painter.SetTextColour(colour);
  }
  void DrawText(std::string_view text, const Rect& rect, unsigned format) override {
    Cover(rect);
    m_lines.push_back({std::string(text), rect, m_colour});
    m_painter.DrawText(text, rect, format);
  }

  const std::vector<Line>& Lines() const { return m_lines; }

 private:
  void Cover(const Rect& rect) {
    for (Line& line : m_lines) line.drawnOver = line.drawnOver || Intersect(line.rect, rect);
  }

  ViewPainter& m_painter;
  PackedColour m_colour = 0;
  std::vector<Line> m_lines;
};

bool HasInk(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

TEST(BoardView, PaintsWhatTheCorePainterPaintsApartFromTheFaceOfTheText) {
  for (const BoardScene& scene : BoardScenes()) {
    SCOPED_TRACE(scene.name);
    SimDesktop desktop;
    CGlimfieldBoard board{desktop.GetPlatform()};
    scene.setUp(board);

    CExtBitmap core(kViewSize.width, kViewSize.height);
    BitmapViewPainter corePainter(core);
    TextRecorder recorder(corePainter);
    board.OnPaint(recorder, kViewSize);

    BoardView view(board);
    view.resize(kViewSize.width, kViewSize.height);
    const QImage shown = Grab(view);
    ASSERT_EQ(shown.size(), QSize(kViewSize.width, kViewSize.height));

    std::vector<QRect> textAreas;
    for (const TextRecorder::Line& line : recorder.Lines()) textAreas.push_back(ToQRect(line.rect));
    ASSERT_FALSE(textAreas.empty()) << "the statistics are always drawn";
    EXPECT_TRUE(ShowsPicture(shown, shown.rect(), core, {0, 0}, textAreas));

    const QImage coreImage = ToOpaqueImage(core);
    for (const TextRecorder::Line& line : recorder.Lines()) {
      if (!HasInk(line.text) || line.drawnOver) continue;
      const QRect area = ToQRect(line.rect);
      EXPECT_GT(CountColour(shown, area, line.colour), 0) << "Qt's \"" << line.text << "\"";
      EXPECT_GT(CountColour(coreImage, area, line.colour), 0)
          << "the core's \"" << line.text << "\"";
    }
  }
}

// Counts the paint events a widget receives and notes whether all came on the main thread.
class PaintWatcher : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      onMainThread = onMainThread && QThread::currentThread() == qApp->thread();
    }
    return false;
  }
  int paints = 0;
  bool onMainThread = true;
};

TEST(BoardView, RepaintsOnItsOwnThreadWhenTheBoardAsksFromAnother) {
  SimDesktop desktop;
  CGlimfieldBoard board{desktop.GetPlatform()};
  BoardView view(board);
  view.resize(kViewSize.width, kViewSize.height);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QApplication::processEvents();
  PaintWatcher watcher;
  view.installEventFilter(&watcher);
  board.m_invalidateView = view.RepaintRequester();

  // The board asks with its lock held, as a pass of automatic play does.
  std::thread worker([&] {
    std::lock_guard lock(board.m_lock);
    board.m_invalidateView();
  });
  worker.join();
  EXPECT_EQ(watcher.paints, 0) << "only a request: nothing is painted on the asking thread";
  EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.paints > 0; }, 2000));
  EXPECT_TRUE(watcher.onMainThread);
  view.removeEventFilter(&watcher);
}

TEST(BoardView, NeverErasesItsBackground) {
  SimDesktop desktop;
  CGlimfieldBoard board{desktop.GetPlatform()};
  const BoardView view(board);
  EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_TRUE(view.testAttribute(Qt::WA_NoSystemBackground));
  EXPECT_FALSE(view.autoFillBackground());
}

}  // namespace
