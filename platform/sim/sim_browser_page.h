#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/layout.h"
#include "platform/sim/sim_scaled_axis.h"
#include "platform/types.h"

// The picture a simulated browser window shows and where its page lies: a toolbar strip across
// the window's top, the page background below it, and the game area placed at the page offset
// and scaled by the page zoom times the display's scale, sampled as Chromium samples a
// pixelated canvas (SimScaledAxis). At 100 % on a 100 % display the area is shown pixel for
// pixel. The page offset and the toolbar are in window (device) pixels whatever the scale. The
// pointer is mapped back onto the game area as Chromium maps it. Not thread-safe: the browser
// tab guards it.
class SimBrowserPage {
 public:
  static constexpr int kMinZoomPercent = 25;
  static constexpr int kMaxZoomPercent = 500;
  static constexpr int kMinDeviceScalePercent = 100;
  static constexpr int kMaxDeviceScalePercent = 400;
  static constexpr std::uint32_t kToolbarColour = 0x00DEE1E6;
  static constexpr std::uint32_t kToolbarEdgeColour = 0x00BDC1C6;  // the toolbar's last row
  static constexpr std::uint32_t kPageColour = 0x00E4E4E4;

  // A zoom outside kMinZoomPercent..kMaxZoomPercent, a device scale outside
  // kMinDeviceScalePercent..kMaxDeviceScalePercent or a negative toolbar height throws
  // std::invalid_argument.
  SimBrowserPage(Point pageOffset, int toolbarHeight, int zoomPercent,
                 int deviceScalePercent = 100);

  int Zoom() const { return m_zoom; }
  void SetZoom(int zoomPercent);
  int DeviceScale() const { return m_deviceScale; }

  // The game-area point the pointer lies on at a point of the window; it may lie outside the
  // area.
  glimfield::Point GamePointAt(Point window) const;
  // Whether the window shows the game area at the point: on the area and below the toolbar.
  bool ShowsGameAt(Point window) const;

  // Paints area (relative to the window's top-left) into pixels, stride values per row, from
  // frame: the game area's kAreaWidth x kAreaHeight pixels.
  void Paint(std::span<const std::uint32_t> frame, const Rect& area,
             std::span<std::uint32_t> pixels, int stride) const;

 private:
  // The game columns shown between left and right; empty when the area lies outside them.
  std::vector<int> ShownColumns(int& begin, int left, int right) const;
  // Paints the part of one window row that shows gameRow, from begin on.
  void PaintGameRow(std::span<const std::uint32_t> gameRow, std::span<const int> columns, int begin,
                    int left, std::span<std::uint32_t> row) const;

  Point m_offset;
  int m_toolbarHeight;
  int m_zoom;
  int m_deviceScale;
  SimScaledAxis m_columns;
  SimScaledAxis m_rows;
};
