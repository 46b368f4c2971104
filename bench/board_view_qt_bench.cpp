#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "bench/lower_bound_reporter.h"
#include "platform/sim/sim_desktop.h"
#include "qt/fonts.h"
#include "qt/qt_pictures.h"
#include "qt/qt_view_painter.h"
#include "tools/gallery/board_scenes.h"

namespace {

constexpr Size kViewSize{227, 232};

// One paint of the board view as the shell draws it: a mid-game board with hints, through the
// Qt painter into an off-screen image of the view's size.
void BoardViewQtPaint(benchmark::State& state) {
  SimDesktop desktop;
  CGlimfieldBoard board(desktop.GetPlatform());
  SetUpHintScene(board);
  QImage view(kViewSize.width, kViewSize.height, QImage::Format_RGB32);
  PictureCache pictures;
  for (auto _ : state) {
    QPainter qpainter(&view);
    QtViewPainter painter(qpainter, pictures);
    board.OnPaint(painter, kViewSize);
  }
}

// One copy of the view's pixels through the same painter: the floor of any paint.
void BoardViewQtPaintLowerBound(benchmark::State& state) {
  QImage source(kViewSize.width, kViewSize.height, QImage::Format_RGB32);
  source.fill(Qt::darkCyan);
  QImage view(kViewSize.width, kViewSize.height, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter qpainter(&view);
    qpainter.drawImage(0, 0, source);
  }
}

const std::string kLowerBound = LowerBoundReporter::kSuffix;
BENCHMARK(BoardViewQtPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardViewQtPaintLowerBound)
    ->Name("BoardViewQtPaint" + kLowerBound)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  InstallFontSubstitutions();
  return RunBenchmarksWithLowerBounds(argc, argv);
}
