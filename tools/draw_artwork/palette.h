#pragma once

#include "tools/draw_artwork/canvas.h"

// The one palette of Tessaro's artwork: an indigo frame, warm parchment panels, and four
// button hues that share the frame's depth. Every picture takes its colours from here so that
// the skin, its buttons, the board marks and the icons read as one product.
namespace palette {

// The frame: a slate indigo, lit from the top-left.
inline constexpr Rgba kFrameTop = Opaque(74, 68, 128);
inline constexpr Rgba kFrameBottom = Opaque(46, 42, 90);
inline constexpr Rgba kFrameLight = Opaque(126, 118, 188);  // an edge facing the light
inline constexpr Rgba kFrameShade = Opaque(26, 23, 54);     // an edge facing away

// The parchment panels and the status band.
inline constexpr Rgba kPanel = Opaque(247, 240, 219);
inline constexpr Rgba kPanelShade = Opaque(219, 206, 174);  // the inner lip of an inset panel
inline constexpr Rgba kPanelLight = Opaque(255, 252, 240);
inline constexpr Rgba kPanelCheck = Opaque(241, 233, 208);  // every other empty board square
inline constexpr Rgba kPanelRule = Opaque(226, 214, 184);   // the frame of the board's place
inline constexpr Rgba kEngraved = Opaque(150, 128, 92);     // label letters cut into a panel
inline constexpr Rgba kEngravedLight = Opaque(255, 254, 248);

// The recessed wells the buttons sit in.
inline constexpr Rgba kWellShade = Opaque(18, 16, 40);
inline constexpr Rgba kWellFloor = Opaque(30, 27, 62);
inline constexpr Rgba kWellLight = Opaque(112, 104, 174);

// A button hue: the face's top and bottom and the outline.
struct Hue {
  Rgba top;
  Rgba bottom;
  Rgba outline;
};
inline constexpr Hue kHintBlue{Opaque(96, 166, 236), Opaque(36, 98, 184), Opaque(14, 42, 98)};
inline constexpr Hue kPlayGreen{Opaque(108, 198, 96), Opaque(40, 132, 52), Opaque(14, 62, 24)};
inline constexpr Hue kStopRed{Opaque(238, 108, 92), Opaque(178, 42, 38), Opaque(84, 14, 16)};
inline constexpr Hue kFrameSlate{Opaque(142, 134, 204), Opaque(78, 70, 142), Opaque(28, 24, 62)};
inline constexpr Rgba kCaption = Opaque(255, 255, 255);

// The board marks.
inline constexpr Rgba kTileYellow = Opaque(252, 243, 78);  // the board's own yellow square
inline constexpr Rgba kTileFace = Opaque(254, 240, 92);
inline constexpr Rgba kTileLight = Opaque(255, 251, 184);
inline constexpr Rgba kTileRim = Opaque(190, 136, 22);
inline constexpr Rgba kMarkRed = Opaque(206, 30, 32);
inline constexpr Rgba kMarkDarkRed = Opaque(120, 12, 18);
inline constexpr Rgba kMarkPink = Opaque(255, 128, 118);
// The flag's greys and the small grey key of a power-up.
inline constexpr Rgba kFlagOutline = Opaque(70, 70, 70);
inline constexpr Rgba kFlagLight = Opaque(222, 222, 222);
inline constexpr Rgba kFlagBody = Opaque(150, 150, 150);
inline constexpr Rgba kFlagShade = Opaque(104, 104, 104);
inline constexpr Rgba kKeyOutline = Opaque(92, 92, 100);
inline constexpr Rgba kKeyLight = Opaque(226, 226, 232);
inline constexpr Rgba kKeyFace = Opaque(186, 186, 192);
inline constexpr Rgba kKeyShade = Opaque(148, 148, 156);
inline constexpr Rgba kLabelBlue = Opaque(34, 112, 204);
inline constexpr Rgba kLabelBlueLight = Opaque(84, 156, 232);
inline constexpr Rgba kLabelBlueDark = Opaque(18, 60, 138);

// The colour the own-key pictures give their transparent pixels: it appears nowhere else.
inline constexpr Rgba kOwnKey = Opaque(255, 0, 255);

}  // namespace palette
