#include "platform/sim/sim_browser_page.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace {

int CheckedZoom(int zoomPercent) {
  if (zoomPercent < SimBrowserPage::kMinZoomPercent ||
      zoomPercent > SimBrowserPage::kMaxZoomPercent) {
    throw std::invalid_argument("the page zoom lies between 25 and 500 percent");
  }
  return zoomPercent;
}

int CheckedDeviceScale(int deviceScalePercent) {
  if (deviceScalePercent < SimBrowserPage::kMinDeviceScalePercent ||
      deviceScalePercent > SimBrowserPage::kMaxDeviceScalePercent) {
    throw std::invalid_argument("the device scale lies between 100 and 400 percent");
  }
  return deviceScalePercent;
}

int CheckedToolbarHeight(int height) {
  if (height < 0) throw std::invalid_argument("the toolbar height cannot be negative");
  return height;
}

std::size_t ToSize(int value) { return static_cast<std::size_t>(value); }

}  // namespace

SimBrowserPage::SimBrowserPage(Point pageOffset, int toolbarHeight, int zoomPercent,
                               int deviceScalePercent)
    : m_offset(pageOffset),
      m_toolbarHeight(CheckedToolbarHeight(toolbarHeight)),
      m_zoom(CheckedZoom(zoomPercent)),
      m_deviceScale(CheckedDeviceScale(deviceScalePercent)),
      m_columns(m_offset.x, glimfield::kAreaWidth, m_zoom * m_deviceScale),
      m_rows(m_offset.y, glimfield::kAreaHeight, m_zoom * m_deviceScale) {}

void SimBrowserPage::SetZoom(int zoomPercent) {
  m_zoom = CheckedZoom(zoomPercent);
  m_columns = SimScaledAxis(m_offset.x, glimfield::kAreaWidth, m_zoom * m_deviceScale);
  m_rows = SimScaledAxis(m_offset.y, glimfield::kAreaHeight, m_zoom * m_deviceScale);
}

glimfield::Point SimBrowserPage::GamePointAt(Point window) const {
  return {m_columns.SourceUnder(window.x), m_rows.SourceUnder(window.y)};
}

bool SimBrowserPage::ShowsGameAt(Point window) const {
  const glimfield::Box area{0, 0, glimfield::kAreaWidth, glimfield::kAreaHeight};
  return window.y >= m_toolbarHeight && area.Contains(GamePointAt(window));
}

void SimBrowserPage::Paint(std::span<const std::uint32_t> frame, const Rect& area,
                           std::span<std::uint32_t> pixels, int stride) const {
  int begin = 0;
  const std::vector<int> columns = ShownColumns(begin, area.left, area.right);
  const int top = m_rows.Origin();
  for (int y = area.top; y < area.bottom; ++y) {
    const std::span<std::uint32_t> row =
        pixels.subspan(ToSize(y - area.top) * ToSize(stride), ToSize(area.Width()));
    if (y < m_toolbarHeight) {
      std::ranges::fill(row, y == m_toolbarHeight - 1 ? kToolbarEdgeColour : kToolbarColour);
      continue;
    }
    std::ranges::fill(row, kPageColour);
    if (columns.empty() || y < top || y >= top + m_rows.Extent()) continue;
    const std::size_t width = ToSize(glimfield::kAreaWidth);
    const std::size_t gameRow = ToSize(m_rows.SourceShownAt(y));
    PaintGameRow(frame.subspan(gameRow * width, width), columns, begin, area.left, row);
  }
}

std::vector<int> SimBrowserPage::ShownColumns(int& begin, int left, int right) const {
  begin = std::max(left, m_columns.Origin());
  const int end = std::min(right, m_columns.Origin() + m_columns.Extent());
  std::vector<int> columns;
  for (int x = begin; x < end; ++x) columns.push_back(m_columns.SourceShownAt(x));
  return columns;
}

void SimBrowserPage::PaintGameRow(std::span<const std::uint32_t> gameRow,
                                  std::span<const int> columns, int begin, int left,
                                  std::span<std::uint32_t> row) const {
  const std::span<std::uint32_t> shown = row.subspan(ToSize(begin - left), columns.size());
  if (m_columns.Unscaled()) {
    std::ranges::copy(gameRow.subspan(ToSize(columns.front()), shown.size()), shown.begin());
    return;
  }
  std::ranges::transform(columns, shown.begin(),
                         [&](int column) { return gameRow[ToSize(column)]; });
}
