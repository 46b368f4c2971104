#include "tools/tessaro_window/view_rendering.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/sim/sim_desktop.h"
#include "qt/fonts.h"
#include "qt/qt_pictures.h"
#include "qt/qt_view_painter.h"
#include "tools/tessaro_window/window_layout.h"

namespace tessaro_window {

namespace {

// Where the three lines go (the games, tokens and best lines share these rows and columns).
constexpr Rect kStatisticsArea{9, 190, 208, 220};
constexpr std::uint32_t kStatisticsInk = 0x320020;  // (50, 0, 32)

RgbPicture ToPicture(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  RgbPicture picture{rgb.width(), rgb.height(), {}};
  picture.pixels.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) picture.pixels.push_back(rgb.pixel(x, y) & 0xFFFFFF);
  }
  return picture;
}

}  // namespace

bool EnsureDrawingApplication() {
  static int argc = 3;
  static char name[] = "tessaro-view";
  static char platformOption[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, platformOption, platform, nullptr};
  if (QGuiApplication::instance() == nullptr) {
    // Lives as long as the process: destroyed at exit, it would outlast Qt's own globals.
    [[maybe_unused]] static const QGuiApplication* const application =
        new QGuiApplication(argc, argv);
  }
  return InstallFontSubstitutions();
}

RgbPicture RenderBoardView(const std::function<void(CGlimfieldBoard&)>& setUp) {
  EnsureDrawingApplication();
  SimDesktop desktop;
  CGlimfieldBoard board(desktop.GetPlatform());
  setUp(board);
  QImage image(kBoardView.Width(), kBoardView.Height(), QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter qpainter(&image);
    PictureCache pictures;
    QtViewPainter painter(qpainter, pictures);
    board.OnPaint(painter, Size{kBoardView.Width(), kBoardView.Height()});
  }
  return ToPicture(image);
}

RgbPicture RenderStatistics(int games, int tokens, int best) {
  return RenderBoardView([&](CGlimfieldBoard& board) {
    board.m_games = games;
    board.m_tokens = tokens;
    board.m_best = best;
  });
}

bool ShowsWhatWasFound(const RgbPicture& view) {
  static const RgbPicture skinOnly = RenderBoardView([](CGlimfieldBoard&) {});
  for (int y = 0; y < kStatisticsArea.top && y < view.height; ++y) {
    for (int x = 0; x < view.width && x < skinOnly.width; ++x) {
      if (view.At(x, y) != skinOnly.At(x, y)) return true;
    }
  }
  return false;
}

std::vector<std::size_t> StatisticsInk(const RgbPicture& view) {
  std::vector<std::size_t> ink;
  for (int y = kStatisticsArea.top; y < kStatisticsArea.bottom && y < view.height; ++y) {
    for (int x = kStatisticsArea.left; x < kStatisticsArea.right && x < view.width; ++x) {
      if (view.At(x, y) == kStatisticsInk) {
        ink.push_back(static_cast<std::size_t>(y) * static_cast<std::size_t>(view.width) +
                      static_cast<std::size_t>(x));
      }
    }
  }
  return ink;
}

}  // namespace tessaro_window
