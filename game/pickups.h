#pragma once

#include "game/field.h"
#include "game/random.h"
#include "game/scene.h"

// Pickups float over covered cells: a left-click one over a safe cell, a right-click one over a
// mine. A board holds at most one; a new one may appear after every few opening actions.

namespace glimfield {

inline constexpr int kOpeningActionsPerPickup = 5;

struct PickupSpot {
  int cell = -1;
  Pickup kind = Pickup::None;
  bool IsAt(int at) const { return kind != Pickup::None && cell == at; }
  bool IsAt(int at, Pickup wanted) const { return kind == wanted && cell == at; }
};

// A kind drawn at random, on a cell of its kind drawn at random: covered and unmarked, below
// row 0. The other kind when no cell suits the drawn one; nothing when neither fits.
PickupSpot ChoosePickup(const Field& field, Random& random);

}  // namespace glimfield
