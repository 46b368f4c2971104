#pragma once

// Which of its four pictures a picture button shows.
enum class ButtonFace { kNormal, kHover, kPressed, kDisabled };

// Pressed wins over hover, hover over disabled, disabled over normal: a disabled button under
// a hovering pointer shows its hover picture.
constexpr ButtonFace ChooseButtonFace(bool pressed, bool hover, bool enabled) {
  if (pressed) return ButtonFace::kPressed;
  if (hover) return ButtonFace::kHover;
  if (!enabled) return ButtonFace::kDisabled;
  return ButtonFace::kNormal;
}
