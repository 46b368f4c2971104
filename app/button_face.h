#pragma once

// Which of its four pictures a picture button shows.
enum class ButtonFace { kNormal, kHover, kPressed, kDisabled };

// Disabled wins over pressed, pressed over hover, hover over normal: a disabled button shows
// its disabled picture even under the pointer, which Qt still reports to disabled widgets.
constexpr ButtonFace ChooseButtonFace(bool pressed, bool hover, bool enabled) {
  if (!enabled) return ButtonFace::kDisabled;
  if (pressed) return ButtonFace::kPressed;
  if (hover) return ButtonFace::kHover;
  return ButtonFace::kNormal;
}
