#pragma once

#include <cstdint>

#include "game/field.h"
#include "game/pickups.h"
#include "game/power_ups.h"
#include "game/random.h"
#include "game/scene.h"

// One board in play: the field, its pickup and power-ups, and what the player's actions do to
// them. The mines are laid at the first opening, from the board's own random numbers.

namespace glimfield {

// What one action of the player did.
struct Outcome {
  int opened = 0;  // safe cells opened by it
  bool lost = false;
  bool won = false;
  bool pickupCollected = false;
  int powerUpsEarned = 0;  // power-ups that became ready by it
};

class Board {
 public:
  Board(Level level, int boardNumber, std::uint32_t sessionSeed);

  // A primary click on a cell: scans around it while Scan is armed; otherwise opens it if it is
  // covered and unmarked, collecting a left-click pickup on it.
  Outcome PrimaryClick(int cell);
  // A secondary press on a cell: collects a right-click pickup on an unmarked cell and flags
  // it; otherwise cycles the cell's mark.
  Outcome SecondaryPress(int cell);
  // Both buttons on a number: opens the unflagged cells around it when the flags match it.
  Outcome Chord(int cell);
  // Opens a safe covered cell of the board's choosing, once Hint is ready.
  Outcome UseHint();
  void ArmScan() { powerUps_.ArmScan(); }

  Tile TileOf(int cell) const;
  const Field& GetField() const { return field_; }
  const PowerUps& GetPowerUps() const { return powerUps_; }
  const PickupSpot& GetPickup() const { return pickup_; }
  int Opened() const { return field_.OpenedCount(); }
  int PickupsCollected() const { return pickupsCollected_; }

 private:
  Outcome Scan(int cell);
  // Settles an action that opened cells: loss or win, power-ups earned, the next pickup.
  Outcome Settle(const Opening& opening, bool pickupCollected);
  bool Collect(int cell, Pickup kind);

  Level level_;
  Random random_;
  Field field_;
  PowerUps powerUps_;
  PickupSpot pickup_;
  int openingActions_ = 0;
  int pickupsCollected_ = 0;
  bool over_ = false;
};

}  // namespace glimfield
