#include "tools/draw_artwork/shapes.h"

#include <algorithm>

namespace {

constexpr int kSamples = 4;  // per pixel side

double Squared(double value) { return value * value; }

}  // namespace

void FillShape(Canvas& canvas, const Box& bounds, const Inside& inside, const Paint& paint) {
  for (int y = bounds.y; y <= bounds.Bottom(); ++y) {
    for (int x = bounds.x; x <= bounds.Right(); ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
        }
      }
      if (hits == 0) continue;
      canvas.Blend(x, y, paint(x, y),
                   (hits * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  }
}

void FillShape(Canvas& canvas, const Box& bounds, const Inside& inside, Rgba colour) {
  FillShape(canvas, bounds, inside, [colour](int, int) { return colour; });
}

Inside RoundedBox(double left, double top, double right, double bottom, double radius) {
  return [=](double x, double y) {
    if (x < left || x > right || y < top || y > bottom) return false;
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return Squared(x - cx) + Squared(y - cy) <= Squared(radius);
  };
}

Inside Disc(double centreX, double centreY, double radius) {
  return [=](double x, double y) {
    return Squared(x - centreX) + Squared(y - centreY) <= Squared(radius);
  };
}

Inside Diamond(double centreX, double centreY, double radiusX, double radiusY) {
  return [=](double x, double y) {
    const double dx = x < centreX ? centreX - x : x - centreX;
    const double dy = y < centreY ? centreY - y : y - centreY;
    return dx / radiusX + dy / radiusY <= 1;
  };
}

Inside Ring(double centreX, double centreY, double outer, double inner) {
  return [=](double x, double y) {
    const double distance = Squared(x - centreX) + Squared(y - centreY);
    return distance <= Squared(outer) && distance >= Squared(inner);
  };
}

Inside Stroke(double x0, double y0, double x1, double y1, double halfWidth) {
  return [=](double x, double y) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0 ? 0 : std::clamp(((x - x0) * dx + (y - y0) * dy) / length, 0.0, 1.0);
    return Squared(x - (x0 + t * dx)) + Squared(y - (y0 + t * dy)) <= Squared(halfWidth);
  };
}
