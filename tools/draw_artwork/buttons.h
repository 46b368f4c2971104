#pragma once

#include <string_view>
#include <vector>

#include "tools/draw_artwork/canvas.h"
#include "tools/draw_artwork/palette.h"

// The six picture buttons of the main window, each in four states, 99 x 33 pixels with the
// caption painted in.

inline constexpr int kButtonWidth = 99;
inline constexpr int kButtonHeight = 33;

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// The small picture before a caption.
enum class ButtonGlyph { Bulb, Pointer, Play, Stop, ChevronsUp, ChevronsDown };

struct ButtonFace {
  std::string_view caption;
  ButtonGlyph glyph;
  palette::Hue hue;
};

struct ButtonPicture {
  int id;
  ButtonFace face;
  ButtonState state;
};

// Every button picture with its resource id.
std::vector<ButtonPicture> ButtonPictures();

// The picture; its rounded corners show the well's floor, palette::kWellFloor.
Canvas DrawButton(const ButtonFace& face, ButtonState state);
