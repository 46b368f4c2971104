#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The program's own small pixel font: printable ASCII in a grid of 5 columns by 9 rows, set
// proportionally (each glyph as wide as its ink, one column apart). It draws text where no
// desktop font is at hand: pictures made without a screen.

inline constexpr int kPixelGlyphWidth = 5;
inline constexpr int kPixelGlyphRows = 9;
inline constexpr int kPixelCapHeight = 7;  // rows above the baseline
inline constexpr int kGlyphGap = 1;        // blank columns between glyphs
inline constexpr int kBlankAdvance = 3;    // width of a space

// Rows top first; bit 4 (0x10) is the leftmost column.
using PixelGlyph = std::array<std::uint8_t, kPixelGlyphRows>;

// The glyph of a character; a hollow box for one the font does not have.
const PixelGlyph& GlyphOf(char character);

// The glyph's inked columns: the first one and how many; a blank glyph is kBlankAdvance wide.
struct GlyphSpan {
  int first = 0;
  int width = 0;
};
GlyphSpan InkSpanOf(char character);

// Width of the text in pixels; bold adds one column per glyph.
int PixelTextWidth(std::string_view text, bool bold);
