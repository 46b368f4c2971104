#include "settings/play_time.h"

#include <array>

std::optional<std::chrono::hours> PlayTimeLimit(int playTime) {
  constexpr std::array<int, 7> kHours{0, 1, 2, 4, 8, 16, 24};
  if (playTime <= 0 || playTime >= static_cast<int>(kHours.size())) return std::nullopt;
  return std::chrono::hours(kHours[static_cast<std::size_t>(playTime)]);
}
