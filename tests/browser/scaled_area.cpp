#include "tests/browser/scaled_area.h"

#include <cmath>
#include <thread>

#include "game/layout.h"
#include "tests/browser/x_windows.h"

namespace browser_test {

namespace {

using glimfield::kAreaHeight;
using glimfield::kAreaWidth;

// Where the centre of each page pixel of a row or column lies from the area's first screen
// pixel.
std::vector<int> CentreOffsets(int count, double scale) {
  std::vector<int> offsets(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    offsets[static_cast<std::size_t>(i)] = static_cast<int>(std::floor((i + 0.5) * scale));
  }
  return offsets;
}

// The enlarged area compared page pixel by page pixel with the game's rendering.
class ScaledComparison {
 public:
  ScaledComparison(const ScreenImage& screen, double scale,
                   const std::vector<std::uint32_t>& expected)
      : m_screen(screen),
        m_expected(expected),
        m_columns(CentreOffsets(kAreaWidth, scale)),
        m_rows(CentreOffsets(kAreaHeight, scale)) {}

  // A few page pixels spread over the area, corners included: most places fail here.
  bool SamplesMatch(Point topLeft) const {
    constexpr int kSteps = 6;
    for (int j = 0; j <= kSteps; ++j) {
      for (int i = 0; i <= kSteps; ++i) {
        const int x = i * (kAreaWidth - 1) / kSteps;
        const int y = j * (kAreaHeight - 1) / kSteps;
        if (!PixelMatches(topLeft, x, y)) return false;
      }
    }
    return true;
  }

  bool AllMatch(Point topLeft) const {
    for (int y = 0; y < kAreaHeight; ++y) {
      for (int x = 0; x < kAreaWidth; ++x) {
        if (!PixelMatches(topLeft, x, y)) return false;
      }
    }
    return true;
  }

 private:
  // The screen pixel under the page pixel's centre shows it or one of its neighbours.
  bool PixelMatches(Point topLeft, int x, int y) const {
    const std::uint32_t shown = m_screen.At(topLeft.x + m_columns[static_cast<std::size_t>(x)],
                                            topLeft.y + m_rows[static_cast<std::size_t>(y)]);
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, kAreaHeight - 1); ++ny) {
      for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, kAreaWidth - 1); ++nx) {
        if (m_expected[static_cast<std::size_t>(ny) * kAreaWidth + nx] == shown) return true;
      }
    }
    return false;
  }

  const ScreenImage& m_screen;
  const std::vector<std::uint32_t>& m_expected;
  std::vector<int> m_columns;
  std::vector<int> m_rows;
};

}  // namespace

Size ScaledAreaSize(double scale) {
  return {static_cast<int>(std::lround(kAreaWidth * scale)),
          static_cast<int>(std::lround(kAreaHeight * scale))};
}

std::optional<Point> FindScaledArea(const ScreenImage& screen, Rect within, double scale,
                                    const std::vector<std::uint32_t>& expected) {
  const Rect bounds = within.Intersect({0, 0, screen.width, screen.height});
  const Size size = ScaledAreaSize(scale);
  const ScaledComparison comparison(screen, scale, expected);
  const auto fits = [&](Point topLeft) {
    return topLeft.x + size.width <= bounds.right && topLeft.y + size.height <= bounds.bottom;
  };
  for (int top = bounds.top; top + size.height <= bounds.bottom; ++top) {
    for (int left = bounds.left; left + size.width <= bounds.right; ++left) {
      Point topLeft{left, top};
      if (!comparison.SamplesMatch(topLeft) || !comparison.AllMatch(topLeft)) continue;
      // A place up to a page pixel up or left of the area matches too, since a page pixel's
      // centre lies on one of several screen pixels; the last of them that matches is the area's
      // corner, as one more would put the far column or row onto the background.
      const int reach = static_cast<int>(std::ceil(scale));
      for (int step = reach; step > 0; --step) {
        const Point right{topLeft.x + step, topLeft.y};
        if (fits(right) && comparison.AllMatch(right)) {
          topLeft = right;
          break;
        }
      }
      for (int step = reach; step > 0; --step) {
        const Point down{topLeft.x, topLeft.y + step};
        if (fits(down) && comparison.AllMatch(down)) {
          topLeft = down;
          break;
        }
      }
      return topLeft;
    }
  }
  return std::nullopt;
}

std::optional<Point> WaitForScaledArea(const XDisplay& display, XWindowId window, double scale,
                                       const std::vector<std::uint32_t>& expected,
                                       std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const std::optional<Rect> inside = ClientRectOnScreen(display, window);
    const std::optional<ScreenImage> screen = inside ? CaptureScreen(display) : std::nullopt;
    if (screen) {
      if (const std::optional<Point> area = FindScaledArea(*screen, *inside, scale, expected)) {
        return area;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

}  // namespace browser_test
