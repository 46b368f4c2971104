#include "game/pointer_buttons.h"

#include "game/game.h"

namespace glimfield {

bool& PointerButtons::HeldFlag(Button button) {
  return button == Button::Primary ? primary_ : secondary_;
}

void PointerButtons::Press(Button button) { HeldFlag(button) = true; }

PointerButtons::Release PointerButtons::ReleaseOf(Button button) {
  const bool bothHeld = primary_ && secondary_;
  HeldFlag(button) = false;
  Release release = Release::Single;
  if (bothHeld) {
    release = Release::Dual;
    inDual_ = true;
  } else if (inDual_) {
    release = Release::Swallowed;
  }
  if (!primary_ && !secondary_) inDual_ = false;
  return release;
}

}  // namespace glimfield
