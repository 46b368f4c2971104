#pragma once

// Which pointer buttons are held, to tell single clicks from dual clicks: a release while both
// buttons are held is a dual click, and the other button's later release belongs to it too.

namespace glimfield {

enum class Button;  // game.h

class PointerButtons {
 public:
  enum class Release {
    Single,     // an ordinary click of one button
    Dual,       // both buttons were held: the dual click happens now
    Swallowed,  // the rest of a dual click: nothing happens
  };

  void Press(Button button);
  Release ReleaseOf(Button button);

 private:
  bool& HeldFlag(Button button);

  bool primary_ = false;
  bool secondary_ = false;
  bool inDual_ = false;
};

}  // namespace glimfield
