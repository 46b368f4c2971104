#include "platform/sim/sim_scaled_axis.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

// This file is compiled with floating-point contraction off: a fused multiply-add would round
// once where the compositor rounds twice, and move the pixels that lie on a source edge.

namespace {

int CheckedScale(int scale) {
  if (scale < 1) throw std::invalid_argument("the scale must be positive");
  return scale;
}

int CheckedExtent(int extent) {
  if (extent < 0) throw std::invalid_argument("the source extent cannot be negative");
  return extent;
}

// The scaled extent rounded to the nearest whole pixel, halves up.
int RoundedExtent(int sourceExtent, int scale) {
  const std::int64_t scaled = std::int64_t{sourceExtent} * scale;
  return static_cast<int>((scaled + SimScaledAxis::kUnscaled / 2) / SimScaledAxis::kUnscaled);
}

// Division rounding towards minus infinity, for a positive divisor: points left of or above
// the area must not land on its first column or row.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t divisor) {
  return numerator >= 0 ? numerator / divisor : -((-numerator + divisor - 1) / divisor);
}

// The matrix scales the source onto the snapped extent, 1 / (extent / source), and Skia
// inverts its translation as -origin times that.
float InverseScale(int sourceExtent, int extent) {
  const float forward = static_cast<float>(extent) / static_cast<float>(sourceExtent);
  return 1.0f / forward;
}

}  // namespace

SimScaledAxis::SimScaledAxis(int origin, int sourceExtent, int scale)
    : m_origin(origin),
      m_scale(CheckedScale(scale)),
      m_extent(RoundedExtent(CheckedExtent(sourceExtent), m_scale)),
      m_inverseScale(m_extent > 0 ? InverseScale(sourceExtent, m_extent) : 0.0f),
      m_inverseOffset(static_cast<float>(-origin) * m_inverseScale) {}

int SimScaledAxis::SourceShownAt(int device) const {
  if (Unscaled()) return device - m_origin;
  const float centre = static_cast<float>(device) + 0.5f;
  const float scaled = centre * m_inverseScale;
  const float source = scaled + m_inverseOffset;
  return static_cast<int>(std::ceil(source)) - 1;
}

int SimScaledAxis::SourceUnder(int device) const {
  return static_cast<int>(FloorDiv(std::int64_t{device - m_origin} * kUnscaled, m_scale));
}
