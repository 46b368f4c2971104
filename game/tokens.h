#pragma once

// The tokens a won board pays; a lost board pays none.

namespace glimfield {

inline constexpr int kTokensPerWin = 5;
inline constexpr int kOpenedCellsPerToken = 4;
inline constexpr int kTokensPerPickup = 5;
inline constexpr int kBonusBoardTokens = 10;

constexpr int TokensForWin(int opened, int pickupsCollected, bool bonusBoard) {
  return kTokensPerWin + opened / kOpenedCellsPerToken + kTokensPerPickup * pickupsCollected +
         (bonusBoard ? kBonusBoardTokens : 0);
}

}  // namespace glimfield
