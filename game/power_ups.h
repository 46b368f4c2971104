#pragma once

// The two power-ups of a board. Hint becomes ready once a third of the safe cells are open,
// Scan once two thirds are; each can be used once per board.

namespace glimfield {

class PowerUps {
 public:
  // Makes ready what the progress has earned; returns how many became ready just now.
  int Unlock(int opened, int safeCells);

  bool HintReady() const { return hint_ == State::Ready; }
  bool ScanReady() const { return scan_ == State::Ready || scan_ == State::Armed; }
  bool ScanArmed() const { return scan_ == State::Armed; }

  void UseHint();
  // Scan acts on the next click on the field.
  void ArmScan();
  void UseScan();

 private:
  enum class State { Locked, Ready, Armed, Used };

  static bool Earn(State& state, bool earned);

  State hint_ = State::Locked;
  State scan_ = State::Locked;
};

}  // namespace glimfield
