#include "tools/draw_artwork/icons.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/draw_artwork/ico_writer.h"
#include "tools/draw_artwork/palette.h"
#include "tools/draw_artwork/png_writer.h"
#include "tools/draw_artwork/shapes.h"

namespace {

using namespace palette;

// How one size of the mark is laid out, in whole pixels.
struct MarkLayout {
  int size;
  int margin;  // transparent border round the rounded plate
  int cell;    // side of a board square
  int gap;     // between squares
  bool lens;
};

constexpr std::array<MarkLayout, 7> kLayouts{{
    {16, 0, 4, 1, false},
    {24, 1, 6, 1, false},
    {32, 1, 8, 1, true},
    {48, 2, 12, 2, true},
    {64, 3, 16, 2, true},
    {128, 6, 32, 4, true},
    {256, 12, 64, 8, true},
}};

enum class Square { Open, Covered, Marked };

// The patch of board: opened squares top-left, covered ones round them, and the square the
// hint singles out in the middle.
constexpr Square kPatch[3][3] = {
    {Square::Open, Square::Open, Square::Covered},
    {Square::Open, Square::Marked, Square::Covered},
    {Square::Covered, Square::Covered, Square::Covered},
};

// At 16 pixels the plate is set pixel by pixel: a dark edge with its corners cut round.
void DrawPixelPlate(Canvas& canvas, int size) {
  const Box all{0, 0, size, size};
  FillBox(canvas, all, kFrameShade);
  FillVerticalGradient(canvas, all.Grown(-1), kFrameTop, kFrameBottom);
  CutCorners(canvas, all, 2, kClear);
  CutCorners(canvas, all.Grown(-1), 1, kFrameShade);
}

// The plate the patch lies on: the frame's indigo, rounded, with a dark edge.
void DrawPlate(Canvas& canvas, const MarkLayout& layout) {
  if (layout.size <= 16) {
    DrawPixelPlate(canvas, layout.size);
    return;
  }
  const Box all{0, 0, layout.size, layout.size};
  const double low = layout.margin, high = layout.size - layout.margin;
  const double radius = layout.size / 8.0;
  const double edge = std::max(1, layout.size / 48);
  const int top = layout.margin, height = layout.size - 2 * layout.margin;
  const Paint shading = [&](int, int y) {
    return Mix(kFrameTop, kFrameBottom, std::clamp((y - top) * 100 / height, 0, 100));
  };
  FillShape(canvas, all, RoundedBox(low, low, high, high, radius), kFrameShade);
  FillShape(canvas, all,
            RoundedBox(low + edge, low + edge, high - edge, high - edge, radius - edge), shading);
}

// A square with a bevel: a lit top-left and a shaded bottom-right, bevel pixels wide; flat
// when bevel is 0.
void DrawSquare(Canvas& canvas, const Box& box, int bevel, Rgba face, Rgba lit, Rgba shaded) {
  FillBox(canvas, box, face);
  for (int i = 0; i < bevel; ++i) DrawBevel(canvas, box.Grown(-i), lit, shaded);
}

// The red diamond of the singled-out square; the smallest squares take it as pixels.
void DrawDiamondMark(Canvas& canvas, const Box& box) {
  const int cx = box.x + box.width / 2;
  if (box.width <= 6) {
    FillBox(canvas, {cx - 1, box.y + box.height / 2 - 1, 2, 2}, kMarkRed);
    return;
  }
  if (box.width <= 8) {
    for (int row = 0; row < 6; ++row) {
      const int half = row < 3 ? row + 1 : 6 - row;
      FillBox(canvas, {cx - half, box.y + 1 + row, 2 * half, 1}, kMarkRed);
    }
    return;
  }
  const double x = box.x + box.width / 2.0, y = box.y + box.height / 2.0;
  const double r = box.width * 0.32;
  const double outline = std::max(1.0, box.width / 16.0);
  FillShape(canvas, box, Diamond(x, y, r + outline, r * 1.15 + outline), kMarkDarkRed);
  FillShape(canvas, box, Diamond(x, y, r, r * 1.15), kMarkRed);
  if (box.width >= 16) {
    FillShape(canvas, box, Diamond(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.35), kMarkPink);
  }
}

void DrawPatch(Canvas& canvas, const MarkLayout& layout) {
  const int span = 3 * layout.cell + 2 * layout.gap;
  const int origin = (layout.size - span) / 2;
  const int bevel = layout.cell >= 6 ? std::max(1, layout.cell / 10) : 0;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box box{origin + column * (layout.cell + layout.gap),
                    origin + row * (layout.cell + layout.gap), layout.cell, layout.cell};
      switch (kPatch[row][column]) {
        case Square::Open: DrawSquare(canvas, box, bevel, kPanel, kPanelShade, kPanelLight); break;
        case Square::Covered:
          DrawSquare(canvas, box, bevel, kFrameSlate.top, Lighter(kFrameSlate.top, 40),
                     kFrameSlate.bottom);
          break;
        case Square::Marked:
          DrawSquare(canvas, box, bevel, kTileFace, kTileLight, kTileRim);
          DrawDiamondMark(canvas, box);
          break;
      }
    }
  }
}

// A reading lens over the singled-out square, its handle towards the bottom-right corner.
void DrawLens(Canvas& canvas, const MarkLayout& layout) {
  const double centre = layout.size / 2.0;
  const double outer = layout.cell * 0.98;
  const double thickness = std::max(1.5, layout.cell * 0.16);
  const double outline = std::max(1.0, layout.cell / 16.0);
  const double handleFrom = centre + outer * 0.72;
  const double handleTo = layout.size - layout.margin - layout.cell * 0.38;
  const double handleWidth = std::max(1.5, layout.cell * 0.17);
  const Box all{0, 0, layout.size, layout.size};
  FillShape(canvas, all, Stroke(handleFrom, handleFrom, handleTo, handleTo, handleWidth + outline),
            kFrameShade);
  FillShape(canvas, all, Stroke(handleFrom, handleFrom, handleTo, handleTo, handleWidth), kTileRim);
  FillShape(canvas, all, Ring(centre, centre, outer + outline, outer - thickness - outline),
            kFrameShade);
  FillShape(canvas, all, Ring(centre, centre, outer, outer - thickness), kPanelLight);
  FillShape(canvas, all, Disc(centre, centre, outer - thickness - outline),
            Rgba{255, 255, 255, 40});
}

// clang-format off
constexpr std::string_view kFolder[] = {
    "................",
    "................",
    "..OOOO..........",
    ".OyyyyO.........",
    ".OyyyyyOOOOOO...",
    ".OyyyyyyyyyyyO..",
    ".OyypWWWWWWpyO..",
    ".OypWWWWWWWWpO..",
    ".OyOOOOOOOOOOOOO",
    ".OyOHHHHHHHHHHHO",
    ".OOHLLLLLLLLLLO.",
    ".OOLLLLLLLLLLLO.",
    ".OLLLLLLLLLLLO..",
    ".OOOOOOOOOOOOO..",
    "................",
    "................",
};
constexpr std::string_view kPlay[] = {
    "................",
    "................",
    "...OO...........",
    "...OLOO.........",
    "...OLGGOO.......",
    "...OLGGGGOO.....",
    "...OLGGGGGGOO...",
    "...OLGGGGGGGGO..",
    "...OLGGGGGGGSO..",
    "...OLGGGGGSOO...",
    "...OLGGGSOO.....",
    "...OLGSOO.......",
    "...OSOO.........",
    "...OO...........",
    "................",
    "................",
};
// clang-format on

}  // namespace

Canvas DrawAppIcon(int size) {
  const auto layout = std::find_if(kLayouts.begin(), kLayouts.end(),
                                   [size](const MarkLayout& l) { return l.size == size; });
  Canvas canvas(size, size);
  if (layout == kLayouts.end()) return canvas;
  DrawPlate(canvas, *layout);
  DrawPatch(canvas, *layout);
  if (layout->lens) DrawLens(canvas, *layout);
  return canvas;
}

Canvas DrawOpenFolderIcon() {
  const Ink inks[] = {{'O', Opaque(112, 72, 18)},   {'y', Opaque(226, 172, 62)},
                      {'L', Opaque(250, 208, 100)}, {'H', Opaque(255, 236, 168)},
                      {'W', Opaque(255, 255, 255)}, {'p', Opaque(196, 196, 210)}};
  return PixelMapCanvas(kFolder, inks);
}

Canvas DrawPlayIcon() {
  const Ink inks[] = {{'O', kPlayGreen.outline},
                      {'L', Lighter(kPlayGreen.top, 45)},
                      {'G', Mix(kPlayGreen.top, kPlayGreen.bottom, 40)},
                      {'S', kPlayGreen.bottom}};
  return PixelMapCanvas(kPlay, inks);
}

std::vector<IconFile> DrawIconFiles() {
  std::vector<IconFile> files;
  for (const MarkLayout& layout : kLayouts) {
    files.push_back({kAppIconId, layout.size, EncodePngRgba(DrawAppIcon(layout.size))});
  }
  files.push_back({kOpenFolderIconId, 16, EncodePngPalette16(DrawOpenFolderIcon())});
  files.push_back({kPlayIconId, 16, EncodePngPalette16(DrawPlayIcon())});
  return files;
}

std::vector<IcoFile> DrawIcoFiles() {
  std::vector<IcoImage> mark;
  for (const int size : kAppIcoSizes) {
    mark.push_back({DrawAppIcon(size), size == 256 ? IcoFormat::Png : IcoFormat::Dib32});
  }
  const auto small = [](Canvas picture) {
    const IcoFormat format = FitsSixteenColours(picture) ? IcoFormat::Dib4 : IcoFormat::Dib32;
    const IcoImage images[] = {{std::move(picture), format}};
    return EncodeIco(images);
  };
  return {{kAppIconId, EncodeIco(mark)},
          {kOpenFolderIconId, small(DrawOpenFolderIcon())},
          {kPlayIconId, small(DrawPlayIcon())}};
}
