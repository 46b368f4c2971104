#include "extras/ticker_compose.h"

#include <algorithm>

namespace {

constexpr const char* kSeparator = " ... ";

// The file gives the local clock of the day; whether daylight saving time applies on that day
// is the C library's to decide from the time zone.
std::time_t LocalTime(const TickerTime& time) {
  std::tm broken = time.ToTm();
  broken.tm_isdst = -1;
  return std::mktime(&broken);
}

bool Subscribed(const std::vector<std::string>& categories, const std::string& category) {
  return std::find(categories.begin(), categories.end(), category) != categories.end();
}

bool Due(const TickerItem& item, const std::vector<std::string>& categories, std::int32_t tickCount,
         std::time_t now) {
  return Subscribed(categories, item.category) &&
         std::difftime(LocalTime(item.start), now) <= 0.0 &&
         std::difftime(LocalTime(item.end), now) >= 0.0 && tickCount < item.seconds;
}

}  // namespace

void ComposeTickerText(const std::vector<TickerItem>& items,
                       const std::vector<std::string>& categories, std::int32_t tickCount,
                       std::string& line, std::time_t now) {
  for (const TickerItem& item : items) {
    if (!Due(item, categories, tickCount, now)) continue;
    if (!line.empty()) line += kSeparator;
    line += item.text;
  }
}

void ComposeTickerText(const std::vector<TickerItem>& items,
                       const std::vector<std::string>& categories, std::int32_t tickCount,
                       std::string& line) {
  ComposeTickerText(items, categories, tickCount, line, std::time(nullptr));
}
