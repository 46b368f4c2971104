#pragma once

#include "screen/display_scale.h"
#include "screen/ext_bitmap.h"

// The search for a template in a picture of a scaled display, where the browser draws the game
// larger than 1 : 1. The template's pixels are compared with the picture's pixels that show
// their middles (GameProjection's sampling), each colour channel within tolerance.

// Finds the first game origin, in raster order from the top, at which the template, lying at
// patternInGame in game space, matches image drawn at scale; origin is relative to the image's
// top-left and may lie outside the image. Exact colours are required when either picture came
// from a palette display.
bool SearchScaledPattern(const CExtBitmap& image, const CExtBitmap& pattern, Point patternInGame,
                         DisplayScale scale, int tolerance, Point& origin);
