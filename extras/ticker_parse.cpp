#include "extras/ticker_parse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr std::string_view kLineEnds = "\r\n";
constexpr int kLinesPerItem = 5;

bool IsScanSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a decimal integer as "%d" does: white space, an optional sign, digits. Values beyond
// 32 bits stop at the nearest limit. False, with pos and value untouched, when no digit follows.
bool ScanInteger(std::string_view text, std::size_t& pos, std::int32_t& value) {
  std::size_t at = pos;
  while (at < text.size() && IsScanSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[at] - '0');
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  value = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
  pos = at;
  return true;
}

bool SkipCharacter(std::string_view text, std::size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

// Up to count integers separated by one separator character each, as "%d/%d/%d" or "%d:%d"
// read them; the values after the first mismatch stay 0.
template <std::size_t count>
std::array<std::int32_t, count> ScanSeparated(std::string_view text, std::size_t pos,
                                              char separator) {
  std::array<std::int32_t, count> values{};
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && !SkipCharacter(text, pos, separator)) break;
    if (!ScanInteger(text, pos, values[i])) break;
  }
  return values;
}

std::int32_t Wrapped(std::int64_t value) { return static_cast<std::int32_t>(value); }

constexpr std::int32_t kHoursOnTheDial = 12;

// The hour of the day a clock reading names. With AM or PM the hours 1 to 12 are read on the
// 12-hour clock: 12 AM is the hour after midnight (0), 12 PM the hour after noon (12). Hours
// that clock does not have, and every hour without AM or PM, are read on the 24-hour clock.
std::int32_t HourOfDay(std::int32_t hour, std::string_view clock) {
  const std::size_t meridiem = clock.find('M');
  if (meridiem == std::string_view::npos || meridiem == 0) return hour;
  const char half = clock[meridiem - 1];
  if ((half != 'A' && half != 'P') || hour < 1 || hour > kHoursOnTheDial) return hour;
  return hour % kHoursOnTheDial + (half == 'P' ? kHoursOnTheDial : 0);
}

// A date line: "month/day/year", spaces or "-", "hour:minute" and an optional AM or PM. None
// when the line has neither a space nor a "-" after which the time could follow.
std::optional<TickerTime> ParseDateLine(std::string_view line) {
  const auto [month, day, year] = ScanSeparated<3>(line, 0, '/');
  std::size_t gap = line.find(' ');
  if (gap == std::string_view::npos) gap = line.find('-');
  if (gap == std::string_view::npos) return std::nullopt;

  const std::size_t hourStart = line.find_first_not_of(" -", gap);
  const std::string_view clock =
      hourStart == std::string_view::npos ? std::string_view{} : line.substr(hourStart);
  const auto [hour, minute] = ScanSeparated<2>(clock, 0, ':');

  TickerTime time;
  time.minute = minute;
  time.hour = HourOfDay(hour, clock);
  time.dayOfMonth = day;
  time.month = Wrapped(std::int64_t{month} - 1);
  time.yearsSince1900 = Wrapped(std::int64_t{year} - 1900);
  return time;
}

// The line's number as atoi reads it: 0 when it does not start with one.
std::int32_t ParseSeconds(std::string_view line) {
  std::size_t pos = 0;
  std::int32_t value = 0;
  ScanInteger(line, pos, value);
  return value;
}

// Takes the group's next line into item; false when the line ends the parse.
bool TakeLine(std::string_view line, int lineInGroup, TickerItem& item) {
  switch (lineInGroup) {
    case 0:
    case 1: {
      const std::optional<TickerTime> time = ParseDateLine(line);
      if (!time) return false;
      (lineInGroup == 0 ? item.start : item.end) = *time;
      return true;
    }
    case 2: item.seconds = ParseSeconds(line); return true;
    case 3: item.category = std::string(line); return true;
    default: item.text = std::string(line); return true;
  }
}

}  // namespace

void ParseTickerText(std::string_view text, std::vector<TickerItem>& items) {
  text = text.substr(0, text.find('\0'));
  TickerItem item;
  int lineInGroup = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (kLineEnds.find(text[pos]) != std::string_view::npos) {
      ++pos;
      continue;
    }
    std::size_t end = text.find_first_of(kLineEnds, pos);
    if (end == std::string_view::npos) end = text.size();
    if (!TakeLine(text.substr(pos, end - pos), lineInGroup, item)) return;
    pos = end;
    if (++lineInGroup == kLinesPerItem) {
      items.push_back(std::move(item));
      item = TickerItem{};
      lineInGroup = 0;
    }
  }
}
