#include "screen/display_scale.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr int kUnscaledDpi = 96;
constexpr int kHighestDpi = 480;
constexpr std::array<DisplayScale, 4> kCommonScales{DisplayScale{5, 4}, DisplayScale{3, 2},
                                                    DisplayScale{7, 4}, DisplayScale{2, 1}};

// Division rounding towards minus infinity, for a positive divisor.
int FloorDiv(long long numerator, long long divisor) {
  const long long quotient = numerator / divisor;
  return static_cast<int>(numerator % divisor < 0 ? quotient - 1 : quotient);
}

}  // namespace

int DisplayScale::SamplePoint(int g) const {
  return FloorDiv((2LL * g + 1) * numerator, 2LL * denominator);
}

int DisplayScale::PointerPoint(int g) const {
  const int first = ScaledUp(g);
  const int last = ScaledUp(g + 1) - 1;
  return FloorDiv(static_cast<long long>(first) + last, 2);
}

int DisplayScale::ScaledUp(int length) const {
  return -FloorDiv(-static_cast<long long>(length) * numerator, denominator);
}

DisplayScale ScaleFromDpi(int dpi) {
  if (dpi <= kUnscaledDpi || dpi > kHighestDpi) return {};
  const int divisor = std::gcd(dpi, kUnscaledDpi);
  return {dpi / divisor, kUnscaledDpi / divisor};
}

std::vector<DisplayScale> CandidateScales(int reportedDpi) {
  std::vector<DisplayScale> scales;
  const DisplayScale reported = ScaleFromDpi(reportedDpi);
  if (!reported.IsUnit()) scales.push_back(reported);
  for (const DisplayScale& scale : kCommonScales) {
    if (std::ranges::find(scales, scale) == scales.end()) scales.push_back(scale);
  }
  return scales;
}
