#include "tests/unit/time_zone_for_test.h"

const char* BerlinTimeZone() { return "Europe/Berlin"; }

void SetTimeZoneVariable(const std::optional<std::string>& zone) {
  if (zone) {
    ::setenv("TZ", zone->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

std::time_t TimeFromUtc(std::tm& broken) { return ::timegm(&broken); }
