#include "tests/unit/time_zone_for_test.h"

const char* BerlinTimeZone() { return "CET-1CEST"; }

// An empty value removes the variable.
void SetTimeZoneVariable(const std::optional<std::string>& zone) {
  ::_putenv_s("TZ", zone ? zone->c_str() : "");
  ::_tzset();
}

std::time_t UtcTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm broken{};
  broken.tm_year = year - 1900;
  broken.tm_mon = month - 1;
  broken.tm_mday = day;
  broken.tm_hour = hour;
  broken.tm_min = minute;
  broken.tm_sec = second;
  return ::_mkgmtime(&broken);
}
