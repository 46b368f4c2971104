#include "model/view_font.h"

#include <cstdint>
#include <cstdlib>

namespace {

// number * numerator / denominator, rounded half away from zero, as Windows' MulDiv.
int MulDivRounded(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const std::int64_t half = std::llabs(denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

int FontHeightForPoints(int points) { return -MulDivRounded(points, 96, 72); }

ViewFont CreateViewFont(std::string_view face, int points, bool bold, bool italic) {
  return {std::string(face), FontHeightForPoints(points),
          bold ? kFontWeightBold : kFontWeightNormal, italic};
}
