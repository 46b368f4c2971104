#include "tests/unit/time_zone_for_test.h"

const char* BerlinTimeZone() { return "CET-1CEST"; }

// An empty value removes the variable.
void SetTimeZoneVariable(const std::optional<std::string>& zone) {
  ::_putenv_s("TZ", zone ? zone->c_str() : "");
  ::_tzset();
}

std::time_t TimeFromUtc(std::tm& broken) { return ::_mkgmtime(&broken); }
