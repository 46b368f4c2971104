#include "tools/draw_artwork/buttons.h"

#include <array>

#include "tools/draw_artwork/pixel_fonts.h"

namespace {

using palette::Hue;

// clang-format off
constexpr std::string_view kBulb[] = {
    "..###..",
    ".#####.",
    "##.####",
    "##.####",
    ".#####.",
    "..###..",
    ".......",
    "..###..",
    "..###..",
};
constexpr std::string_view kPointer[] = {
    "#......",
    "##.....",
    "###....",
    "####...",
    "#####..",
    "######.",
    "###....",
    "#.##...",
    "...##..",
};
constexpr std::string_view kPlay[] = {
    "#....",
    "##...",
    "###..",
    "####.",
    "#####",
    "####.",
    "###..",
    "##...",
    "#....",
};
constexpr std::string_view kStop[] = {
    ".......",
    "#######",
    "#######",
    "#######",
    "#######",
    "#######",
    "#######",
    "#######",
};
constexpr std::string_view kChevronsUp[] = {
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
};
constexpr std::string_view kChevronsDown[] = {
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
};
// clang-format on

std::span<const std::string_view> GlyphRows(ButtonGlyph glyph) {
  switch (glyph) {
    case ButtonGlyph::Bulb: return kBulb;
    case ButtonGlyph::Pointer: return kPointer;
    case ButtonGlyph::Play: return kPlay;
    case ButtonGlyph::Stop: return kStop;
    case ButtonGlyph::ChevronsUp: return kChevronsUp;
    case ButtonGlyph::ChevronsDown: return kChevronsDown;
  }
  return kStop;
}

// The colours of one state of a button.
struct Look {
  Rgba faceTop;
  Rgba faceBottom;
  Rgba outline;
  Rgba bevelTopLeft;
  Rgba bevelBottomRight;
  Rgba caption;
  Rgba captionShadow;
  int shift;  // of the caption, right and down
};

Look NormalLook(const Hue& hue) {
  return {.faceTop = hue.top,
          .faceBottom = hue.bottom,
          .outline = hue.outline,
          .bevelTopLeft = Lighter(hue.top, 45),
          .bevelBottomRight = Darker(hue.bottom, 25),
          .caption = palette::kCaption,
          .captionShadow = hue.outline,
          .shift = 0};
}

// Lit up: a lighter face and a bright rim all round, as if the button glowed.
Look HoverLook(const Hue& hue) {
  const Rgba top = Lighter(hue.top, 22), bottom = Lighter(hue.bottom, 22);
  return {.faceTop = top,
          .faceBottom = bottom,
          .outline = hue.outline,
          .bevelTopLeft = Lighter(top, 60),
          .bevelBottomRight = Lighter(bottom, 35),
          .caption = palette::kCaption,
          .captionShadow = hue.outline,
          .shift = 0};
}

// Sunk: a darker face shaded the other way, the shadow inside the top and left edges, and the
// caption one pixel down and to the right.
Look PressedLook(const Hue& hue) {
  const Rgba top = Darker(hue.bottom, 22), bottom = Darker(hue.top, 12);
  return {.faceTop = top,
          .faceBottom = bottom,
          .outline = hue.outline,
          .bevelTopLeft = Darker(hue.bottom, 50),
          .bevelBottomRight = bottom,
          .caption = palette::kCaption,
          .captionShadow = hue.outline,
          .shift = 1};
}

constexpr int kGlyphGap = 5;  // between the glyph and the caption

int GlyphWidth(ButtonGlyph glyph) { return static_cast<int>(GlyphRows(glyph)[0].size()); }

int LabelWidth(const ButtonFace& face) {
  return GlyphWidth(face.glyph) + kGlyphGap + TextWidth(CaptionFont(), face.caption);
}

// The glyph and the caption side by side in one colour, the pair's top-left at (left, top).
void DrawLabelInk(Canvas& canvas, const ButtonFace& face, int left, int top, Rgba colour) {
  const std::span<const std::string_view> glyph = GlyphRows(face.glyph);
  const int glyphTop = top + (CaptionFont().height - static_cast<int>(glyph.size())) / 2;
  const Ink ink[] = {{'#', colour}};
  DrawPixelMap(canvas, left, glyphTop, glyph, ink);
  DrawText(canvas, CaptionFont(), left + GlyphWidth(face.glyph) + kGlyphGap, top, face.caption,
           colour);
}

// The label centred on the face, over its shadow one pixel down and to the right.
void DrawLabel(Canvas& canvas, const ButtonFace& face, const Look& look) {
  const int left = (kButtonWidth - LabelWidth(face)) / 2 + look.shift;
  const int top = (kButtonHeight - CaptionFont().height) / 2 + look.shift;
  DrawLabelInk(canvas, face, left + 1, top + 1, look.captionShadow);
  DrawLabelInk(canvas, face, left, top, look.caption);
}

Canvas DrawLook(const ButtonFace& face, const Look& look, bool glowRim) {
  const Box whole{0, 0, kButtonWidth, kButtonHeight};
  const Box inside = whole.Grown(-1);
  Canvas canvas(kButtonWidth, kButtonHeight, look.outline);
  FillVerticalGradient(canvas, inside, look.faceTop, look.faceBottom);
  DrawBevel(canvas, inside, look.bevelTopLeft, look.bevelBottomRight);
  if (glowRim) {
    DrawBevel(canvas, inside.Grown(-1), Mix(look.bevelTopLeft, look.faceTop, 50),
              Mix(look.bevelBottomRight, look.faceBottom, 50));
  }
  // The outline turns the corner one pixel in, and the well shows outside it.
  CutCorners(canvas, inside, 1, look.outline);
  CutCorners(canvas, whole, 2, palette::kWellFloor);
  DrawLabel(canvas, face, look);
  return canvas;
}

// Greyed out: the normal picture in greys of its own brightness, its contrast halved towards
// the face's middle grey so the caption recedes. The well's floor round the corners stays.
Canvas Disabled(const ButtonFace& face) {
  Canvas canvas = DrawLook(face, NormalLook(face.hue), false);
  const Rgba middle = GreyOf(Mix(face.hue.top, face.hue.bottom, 50));
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgba pixel = canvas.At(x, y);
      if (pixel == palette::kWellFloor) continue;
      canvas.Set(x, y, Mix(GreyOf(pixel), middle, 50));
    }
  }
  return canvas;
}

}  // namespace

Canvas DrawButton(const ButtonFace& face, ButtonState state) {
  switch (state) {
    case ButtonState::Normal: return DrawLook(face, NormalLook(face.hue), false);
    case ButtonState::Hover: return DrawLook(face, HoverLook(face.hue), true);
    case ButtonState::Pressed: return DrawLook(face, PressedLook(face.hue), false);
    case ButtonState::Disabled: return Disabled(face);
  }
  return Disabled(face);
}

std::vector<ButtonPicture> ButtonPictures() {
  struct Row {
    ButtonFace face;
    std::array<int, 4> ids;  // normal, hover, pressed, disabled
  };
  const Row rows[] = {
      {{"SHOW HINT", ButtonGlyph::Bulb, palette::kHintBlue}, {52, 50, 51, 53}},
      {{"PLAY HINT", ButtonGlyph::Pointer, palette::kHintBlue}, {66, 67, 68, 69}},
      {{"AUTOPLAY", ButtonGlyph::Play, palette::kPlayGreen}, {56, 54, 55, 57}},
      {{"STOP", ButtonGlyph::Stop, palette::kStopRed}, {70, 71, 72, 73}},
      {{"COLLAPSE", ButtonGlyph::ChevronsUp, palette::kFrameSlate}, {60, 58, 59, 61}},
      {{"EXPAND", ButtonGlyph::ChevronsDown, palette::kFrameSlate}, {64, 62, 63, 65}},
  };
  constexpr std::array kStates{ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed,
                               ButtonState::Disabled};
  std::vector<ButtonPicture> pictures;
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < kStates.size(); ++i) {
      pictures.push_back({row.ids[i], row.face, kStates[i]});
    }
  }
  return pictures;
}
