#include "app/play_clock.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "settings/play_time.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

std::string FormatPlayClock(std::int64_t elapsedSeconds) {
  // A wall clock set back while playing gives a negative span; it shows as the time of day
  // before midnight, as the span's date-time would.
  const std::int64_t ofDay = ((elapsedSeconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(ofDay / 3600),
                static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
  return text;
}

bool PlayTimeUsedUp(int playTime, std::int64_t startSeconds, std::int64_t nowSeconds) {
  const std::optional<std::chrono::hours> limit = PlayTimeLimit(playTime);
  if (!limit) return false;
  const std::int64_t end = startSeconds + std::chrono::seconds(*limit).count();
  return end <= nowSeconds;
}
