#include "settings/play_speed.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "settings/config.h"
#include "settings/section_names.h"

int UsablePlaySpeedMin(int playSpeedMin) {
  return playSpeedMin > 0 ? playSpeedMin : kDefaultPlaySpeedMin;
}

int ReadPlaySpeedMin(const CConfig& config) {
  return UsablePlaySpeedMin(config.GetInt(kOptionsSection, "PlaySpeedMin", kDefaultPlaySpeedMin));
}

int PlaySpeedSliderStep(int playSpeed, int playSpeedMin) {
  return playSpeed / UsablePlaySpeedMin(playSpeedMin);
}

int PlaySpeedForSliderStep(int step, int playSpeedMin) {
  const std::int64_t speed =
      std::int64_t{std::clamp(step, 1, kPlaySpeedSliderLast)} * UsablePlaySpeedMin(playSpeedMin);
  return static_cast<int>(std::min<std::int64_t>(speed, std::numeric_limits<int>::max()));
}
