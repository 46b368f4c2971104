#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Time zones and UTC dates for tests. The C library's ways of setting a zone and of reading a
// UTC date differ between POSIX systems and Windows (time_zone_for_test_posix.cpp,
// time_zone_for_test_win32.cpp).

// Berlin's zone as the C library takes it in TZ: its IANA name on POSIX systems; on Windows,
// whose C library takes names and offsets only, CET-1CEST, whose daylight saving time follows
// the library's own rule: it differs from Berlin's only on days near the switches.
const char* BerlinTimeZone();
// Sets TZ, or unsets it for nothing, and has the C library take it.
void SetTimeZoneVariable(const std::optional<std::string>& zone);
// The time of a broken-down date and time in UTC.
std::time_t TimeFromUtc(std::tm& broken);

// The time of a calendar date and time in UTC.
inline std::time_t UtcTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm broken{};
  broken.tm_year = year - 1900;
  broken.tm_mon = month - 1;
  broken.tm_mday = day;
  broken.tm_hour = hour;
  broken.tm_min = minute;
  broken.tm_sec = second;
  return TimeFromUtc(broken);
}

// Sets TZ while it lives and puts back what was there before.
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const char* zone) {
    if (const char* before = std::getenv("TZ")) m_before = before;
    SetTimeZoneVariable(zone);
  }
  ~TimeZoneForTest() { SetTimeZoneVariable(m_before); }
  TimeZoneForTest(const TimeZoneForTest&) = delete;
  TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

 private:
  std::optional<std::string> m_before;
};
