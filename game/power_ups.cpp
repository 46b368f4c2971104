#include "game/power_ups.h"

namespace glimfield {

int PowerUps::Unlock(int opened, int safeCells) {
  const bool hintEarned = opened * 3 >= safeCells;
  const bool scanEarned = opened * 3 >= safeCells * 2;
  return static_cast<int>(Earn(hint_, hintEarned)) + static_cast<int>(Earn(scan_, scanEarned));
}

bool PowerUps::Earn(State& state, bool earned) {
  if (state != State::Locked || !earned) return false;
  state = State::Ready;
  return true;
}

void PowerUps::UseHint() {
  if (HintReady()) hint_ = State::Used;
}

void PowerUps::ArmScan() {
  if (scan_ == State::Ready) scan_ = State::Armed;
}

void PowerUps::UseScan() {
  if (ScanArmed()) scan_ = State::Used;
}

}  // namespace glimfield
