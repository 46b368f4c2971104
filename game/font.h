#pragma once

#include <string_view>

#include "game/canvas.h"

namespace glimfield {

// A 5 x 7 pixel font of capital letters, digits and a little punctuation, drawn at a whole
// scale with an optional one-pixel shadow. Characters without a glyph are drawn as spaces.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Whether the glyph of the character has ink at (column, row) of its 5 x 7 grid.
bool GlyphHasInk(char character, int column, int row);

int TextWidth(std::string_view text, int scale);
void DrawText(Canvas& canvas, std::string_view text, Point at, Rgb colour, int scale);
void DrawShadowedText(Canvas& canvas, std::string_view text, Point at, Rgb colour, Rgb shadow,
                      int scale);
// The text centred horizontally in the box, at the given top.
void DrawCentredText(Canvas& canvas, std::string_view text, const Box& box, int top, Rgb colour,
                     Rgb shadow, int scale);

// The tall digits of the result screen: 4 pixels wide, 13 high, one pixel apart.
inline constexpr int kTallDigitWidth = 4;
inline constexpr int kTallDigitHeight = 13;
void DrawTallNumber(Canvas& canvas, int value, Point at, Rgb ink);

}  // namespace glimfield
