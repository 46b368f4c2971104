#pragma once

#include <cstdint>

// The game's own random numbers: splitmix64 with plain modulo, so a seed deals the same boards
// natively and in the browser (the standard distributions differ between libraries).

namespace glimfield {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number in [0, bound); bound must be positive.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

 private:
  std::uint64_t state_;
};

// The seed of one board of a session: the session's seed and the board's number, mixed.
inline std::uint64_t BoardSeed(std::uint32_t sessionSeed, int boardNumber) {
  Random mixer((std::uint64_t{sessionSeed} << 32) | static_cast<std::uint32_t>(boardNumber));
  return mixer.Next();
}

}  // namespace glimfield
