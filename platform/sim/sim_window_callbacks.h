#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/input.h"
#include "platform/types.h"

// What the simulated desktop calls on the windows it hosts: requests to paint their contents
// and the mouse and key events routed to them.

// Paints area (relative to the window's top-left) into pixels as 0x00RRGGBB, top row first,
// stride pixels from one row to the next. Only area.Width() pixels of each row belong to it.
using SimContentPainter =
    std::function<void(const Rect& area, std::span<std::uint32_t> pixels, int stride)>;

// The user's buttons: the primary one is the physical left button unless the buttons are
// swapped.
enum class SimButton { Primary, Secondary };

struct SimMouseEvent {
  enum class Kind { Move, Down, Up };
  Kind kind = Kind::Move;
  SimButton button = SimButton::Primary;  // the button that went down or up; Primary for a move
  Point position{};                       // the pointer, relative to the window's top-left
  bool primaryHeld = false;               // the user's buttons once the event has happened
  bool secondaryHeld = false;
  friend bool operator==(const SimMouseEvent&, const SimMouseEvent&) = default;
};

// The modifier keys held when a key event happens (the event's own key included).
struct SimKeyState {
  bool control = false;
  friend bool operator==(const SimKeyState&, const SimKeyState&) = default;
};

using SimMouseHandler = std::function<void(const SimMouseEvent& event)>;
using SimKeyHandler = std::function<void(VirtualKey key, bool down, const SimKeyState& modifiers)>;
