#pragma once

#include <array>
#include <span>
#include <string_view>

#include "tools/draw_artwork/canvas.h"

// Tessaro's own bitmap fonts, drawn pixel by pixel for the sizes they are used at: '#' is ink.
// Each font carries just the characters its pictures spell.

inline constexpr int kMaxGlyphRows = 9;

struct Glyph {
  char character;
  std::array<std::string_view, kMaxGlyphRows> rows;  // the font's height of them, same width
};

struct PixelFont {
  int height;
  int spacing;     // blank columns between glyphs
  int spaceWidth;  // the advance of ' '
  std::span<const Glyph> glyphs;
};

// Bold capitals nine pixels tall with two-pixel stems: the button captions.
const PixelFont& CaptionFont();
// Capitals five pixels tall: the labels cut into the skin's panels.
const PixelFont& LabelFont();
// Bold letters seven pixels tall, capitals and small letters: the "Scan" and "Hint" labels.
const PixelFont& TagFont();
// Bold six-pixel marks for the ten-pixel tiles: L, D, S and ?.
const PixelFont& TileFont();

int TextWidth(const PixelFont& font, std::string_view text);
// Draws the text with its top-left at (x, y); characters the font lacks are skipped.
void DrawText(Canvas& canvas, const PixelFont& font, int x, int y, std::string_view text,
              Rgba colour);
