#include "tools/draw_artwork/pixel_fonts.h"

#include <algorithm>

namespace {

// clang-format off
constexpr Glyph kCaptionGlyphs[] = {
    {'A', {"..##..", ".####.", "##..##", "##..##", "##..##", "######", "##..##", "##..##",
           "##..##"}},
    {'C', {".####.", "##..##", "##....", "##....", "##....", "##....", "##....", "##..##",
           ".####."}},
    {'D', {"#####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##",
           "#####."}},
    {'E', {"######", "##....", "##....", "##....", "#####.", "##....", "##....", "##....",
           "######"}},
    {'H', {"##..##", "##..##", "##..##", "##..##", "######", "##..##", "##..##", "##..##",
           "##..##"}},
    {'I', {"##", "##", "##", "##", "##", "##", "##", "##", "##"}},
    {'L', {"##...", "##...", "##...", "##...", "##...", "##...", "##...", "##...", "#####"}},
    {'N', {"##...##", "###..##", "###..##", "####.##", "##.####", "##..###", "##..###",
           "##...##", "##...##"}},
    {'O', {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##",
           ".####."}},
    {'P', {"#####.", "##..##", "##..##", "##..##", "#####.", "##....", "##....", "##....",
           "##...."}},
    {'S', {".####.", "##..##", "##....", "##....", ".####.", "....##", "....##", "##..##",
           ".####."}},
    {'T', {"######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..",
           "..##.."}},
    {'U', {"##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##",
           ".####."}},
    {'W', {"##...##", "##...##", "##...##", "##...##", "##.#.##", "##.#.##", "#######",
           "###.###", "##...##"}},
    {'X', {"##..##", "##..##", "##..##", ".####.", "..##..", ".####.", "##..##", "##..##",
           "##..##"}},
    {'Y', {"##..##", "##..##", "##..##", ".####.", "..##..", "..##..", "..##..", "..##..",
           "..##.."}},
};

constexpr Glyph kLabelGlyphs[] = {
    {'A', {".##.", "#..#", "####", "#..#", "#..#"}},
    {'D', {"###.", "#..#", "#..#", "#..#", "###."}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'P', {"###.", "#..#", "###.", "#...", "#..."}},
    {'S', {".###", "#...", ".##.", "...#", "###."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
};

constexpr Glyph kTagGlyphs[] = {
    {'H', {"##..##", "##..##", "##..##", "######", "##..##", "##..##", "##..##"}},
    {'S', {".####", "##...", "##...", ".###.", "...##", "...##", "####."}},
    {'a', {".....", ".....", "####.", "...##", ".####", "##.##", ".####"}},
    {'c', {"....", "....", ".###", "##..", "##..", "##..", ".###"}},
    {'i', {"##", "..", "##", "##", "##", "##", "##"}},
    {'n', {".....", ".....", "####.", "##.##", "##.##", "##.##", "##.##"}},
    {'t', {".##.", ".##.", "####", ".##.", ".##.", ".##.", "..##"}},
};

constexpr Glyph kTileGlyphs[] = {
    {'D', {"####.", "##.##", "##.##", "##.##", "##.##", "####."}},
    {'L', {"##...", "##...", "##...", "##...", "##...", "#####"}},
    {'S', {".####", "##...", ".###.", "...##", "...##", "####."}},
    {'?', {".###.", "##.##", "...##", "..##.", ".....", "..##."}},
};
// clang-format on

constexpr PixelFont kCaption{9, 1, 4, kCaptionGlyphs};
constexpr PixelFont kLabel{5, 1, 3, kLabelGlyphs};
constexpr PixelFont kTag{7, 1, 3, kTagGlyphs};
constexpr PixelFont kTile{6, 1, 3, kTileGlyphs};

const Glyph* Find(const PixelFont& font, char character) {
  const auto glyph = std::find_if(font.glyphs.begin(), font.glyphs.end(),
                                  [character](const Glyph& g) { return g.character == character; });
  return glyph == font.glyphs.end() ? nullptr : &*glyph;
}

int Advance(const PixelFont& font, char character) {
  if (character == ' ') return font.spaceWidth;
  const Glyph* glyph = Find(font, character);
  return glyph == nullptr ? 0 : static_cast<int>(glyph->rows[0].size());
}

}  // namespace

const PixelFont& CaptionFont() { return kCaption; }
const PixelFont& LabelFont() { return kLabel; }
const PixelFont& TagFont() { return kTag; }
const PixelFont& TileFont() { return kTile; }

int TextWidth(const PixelFont& font, std::string_view text) {
  int width = 0;
  for (char character : text) width += Advance(font, character) + font.spacing;
  return text.empty() ? 0 : width - font.spacing;
}

void DrawText(Canvas& canvas, const PixelFont& font, int x, int y, std::string_view text,
              Rgba colour) {
  const Ink inks[] = {{'#', colour}};
  for (char character : text) {
    if (const Glyph* glyph = Find(font, character)) {
      DrawPixelMap(canvas, x, y, std::span(glyph->rows).first(font.height), inks);
    }
    x += Advance(font, character) + font.spacing;
  }
}
