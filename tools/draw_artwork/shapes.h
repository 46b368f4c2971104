#pragma once

#include <functional>

#include "tools/draw_artwork/canvas.h"

// Smooth shapes for the icons, which scale: each pixel is covered by the fraction of a 4 x 4
// grid of sample points that fall inside the shape. Coordinates are in pixels with (0, 0) the
// top-left corner of the top-left pixel, so whole numbers are pixel edges and a shape drawn on
// them has crisp sides.

using Inside = std::function<bool(double x, double y)>;
using Paint = std::function<Rgba(int x, int y)>;

// Lays the shape over the pixels of bounds, each in the paint's colour at that pixel.
void FillShape(Canvas& canvas, const Box& bounds, const Inside& inside, const Paint& paint);
void FillShape(Canvas& canvas, const Box& bounds, const Inside& inside, Rgba colour);

// A rectangle with round corners of the radius.
Inside RoundedBox(double left, double top, double right, double bottom, double radius);
Inside Disc(double centreX, double centreY, double radius);
// A rhombus with its corners radiusX left and right and radiusY up and down of the centre.
Inside Diamond(double centreX, double centreY, double radiusX, double radiusY);
// The band between two circles about the same centre.
Inside Ring(double centreX, double centreY, double outer, double inner);
// The points within halfWidth of the segment from (x0, y0) to (x1, y1), ends rounded.
Inside Stroke(double x0, double y0, double x1, double y1, double halfWidth);
