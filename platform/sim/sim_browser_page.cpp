#include "platform/sim/sim_browser_page.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace {

constexpr int kNaturalZoom = 100;

int CheckedZoom(int zoomPercent) {
  if (zoomPercent < SimBrowserPage::kMinZoomPercent ||
      zoomPercent > SimBrowserPage::kMaxZoomPercent) {
    throw std::invalid_argument("the page zoom lies between 25 and 500 percent");
  }
  return zoomPercent;
}

int CheckedToolbarHeight(int height) {
  if (height < 0) throw std::invalid_argument("the toolbar height cannot be negative");
  return height;
}

// Division rounding towards minus infinity, for a positive divisor: points left of or above
// the game area must not land on its first column or row.
int FloorDiv(int numerator, int divisor) {
  return numerator >= 0 ? numerator / divisor : -((-numerator + divisor - 1) / divisor);
}

std::size_t ToSize(int value) { return static_cast<std::size_t>(value); }

}  // namespace

SimBrowserPage::SimBrowserPage(Point pageOffset, int toolbarHeight, int zoomPercent)
    : m_offset(pageOffset),
      m_toolbarHeight(CheckedToolbarHeight(toolbarHeight)),
      m_zoom(CheckedZoom(zoomPercent)) {}

void SimBrowserPage::SetZoom(int zoomPercent) { m_zoom = CheckedZoom(zoomPercent); }

glimfield::Point SimBrowserPage::GamePointAt(Point window) const {
  return {ToGame(window.x, m_offset.x), ToGame(window.y, m_offset.y)};
}

bool SimBrowserPage::ShowsGameAt(Point window) const {
  const glimfield::Box area{0, 0, glimfield::kAreaWidth, glimfield::kAreaHeight};
  return window.y >= m_toolbarHeight && area.Contains(GamePointAt(window));
}

void SimBrowserPage::Paint(std::span<const std::uint32_t> frame, const Rect& area,
                           std::span<std::uint32_t> pixels, int stride) const {
  for (int y = area.top; y < area.bottom; ++y) {
    const std::span<std::uint32_t> row =
        pixels.subspan(ToSize(y - area.top) * ToSize(stride), ToSize(area.Width()));
    if (y < m_toolbarHeight) {
      std::ranges::fill(row, y == m_toolbarHeight - 1 ? kToolbarEdgeColour : kToolbarColour);
      continue;
    }
    std::ranges::fill(row, kPageColour);
    const int gameRow = ToGame(y, m_offset.y);
    if (gameRow < 0 || gameRow >= glimfield::kAreaHeight) continue;
    const std::size_t width = ToSize(glimfield::kAreaWidth);
    PaintGameRow(frame.subspan(ToSize(gameRow) * width, width), area.left, area.right, row);
  }
}

int SimBrowserPage::ToGame(int window, int offset) const {
  return FloorDiv((window - offset) * kNaturalZoom, m_zoom);
}

int SimBrowserPage::ScaledExtent(int gameExtent) const {
  return (gameExtent * m_zoom + kNaturalZoom - 1) / kNaturalZoom;
}

void SimBrowserPage::PaintGameRow(std::span<const std::uint32_t> gameRow, int left, int right,
                                  std::span<std::uint32_t> row) const {
  const int begin = std::max(left, m_offset.x);
  const int end = std::min(right, m_offset.x + ScaledExtent(glimfield::kAreaWidth));
  if (begin >= end) return;
  const std::span<std::uint32_t> shown = row.subspan(ToSize(begin - left), ToSize(end - begin));
  if (m_zoom == kNaturalZoom) {
    std::ranges::copy(gameRow.subspan(ToSize(begin - m_offset.x), shown.size()), shown.begin());
    return;
  }
  for (int x = begin; x < end; ++x) {
    shown[ToSize(x - begin)] = gameRow[ToSize(ToGame(x, m_offset.x))];
  }
}
