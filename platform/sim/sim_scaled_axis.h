#pragma once

// One axis of the game area as a Chromium window shows it at a scale: the area's pixels drawn
// from an origin in window (device) pixels, and the pointer mapped back onto them. The scale is
// in ten-thousandths, the page zoom in percent times the display's scale in percent: 100 % at
// 125 % is 12500.
//
// The picture follows Chromium's software compositor, measured on its screenshots: the area
// covers its scaled extent rounded to whole pixels, and a device pixel shows the source pixel
// under its centre, mapped back through the single-precision inverse of the canvas's
// translate-and-scale matrix; a centre that falls exactly on a source pixel's edge shows the
// pixel before it. The pointer follows Chromium's event mapping instead: device pixel / scale,
// the source pixel being its floor.
class SimScaledAxis {
 public:
  static constexpr int kUnscaled = 10000;

  // A scale below 1 or a negative source extent throws std::invalid_argument.
  SimScaledAxis(int origin, int sourceExtent, int scale);

  int Origin() const { return m_origin; }
  // How many device pixels the area covers from its origin.
  int Extent() const { return m_extent; }
  bool Unscaled() const { return m_scale == kUnscaled; }

  // The source pixel the window shows at a device pixel on the area.
  int SourceShownAt(int device) const;
  // The source pixel a pointer at a device pixel lies on; off the area it lies outside
  // 0..sourceExtent-1.
  int SourceUnder(int device) const;

 private:
  int m_origin;
  int m_scale;
  int m_extent;
  // The inverse matrix's entries as Skia computes them in single precision.
  float m_inverseScale;
  float m_inverseOffset;
};
