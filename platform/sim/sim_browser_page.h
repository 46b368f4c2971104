#pragma once

#include <cstdint>
#include <span>

#include "game/layout.h"
#include "platform/types.h"

// The picture a simulated browser window shows and where its page lies: a toolbar strip across
// the window's top, the page background below it, and the game area placed at the page offset
// and scaled by the page zoom with nearest-neighbour sampling. At 100 % the area is shown pixel
// for pixel. The same geometry maps the pointer back onto the game area, so a click lands on
// whatever the window shows under it. Not thread-safe: the browser tab guards it.
class SimBrowserPage {
 public:
  static constexpr int kMinZoomPercent = 25;
  static constexpr int kMaxZoomPercent = 500;
  static constexpr std::uint32_t kToolbarColour = 0x00DEE1E6;
  static constexpr std::uint32_t kToolbarEdgeColour = 0x00BDC1C6;  // the toolbar's last row
  static constexpr std::uint32_t kPageColour = 0x00E4E4E4;

  // A zoom outside kMinZoomPercent..kMaxZoomPercent or a negative toolbar height throws
  // std::invalid_argument.
  SimBrowserPage(Point pageOffset, int toolbarHeight, int zoomPercent);

  int Zoom() const { return m_zoom; }
  void SetZoom(int zoomPercent);

  // The game-area point shown at a point of the window; it may lie outside the area.
  glimfield::Point GamePointAt(Point window) const;
  // Whether the window shows the game area at the point: on the area and below the toolbar.
  bool ShowsGameAt(Point window) const;

  // Paints area (relative to the window's top-left) into pixels, stride values per row, from
  // frame: the game area's kAreaWidth x kAreaHeight pixels.
  void Paint(std::span<const std::uint32_t> frame, const Rect& area,
             std::span<std::uint32_t> pixels, int stride) const;

 private:
  // The game-area coordinate shown at a window coordinate, along one axis.
  int ToGame(int window, int offset) const;
  // How many window pixels a run of game pixels covers.
  int ScaledExtent(int gameExtent) const;
  // Paints the part of one window row between left and right that shows gameRow.
  void PaintGameRow(std::span<const std::uint32_t> gameRow, int left, int right,
                    std::span<std::uint32_t> row) const;

  Point m_offset;
  int m_toolbarHeight;
  int m_zoom;
};
