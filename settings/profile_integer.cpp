#include "settings/profile_integer.h"

#include <cstdint>

#include "settings/profile_text.h"

int ReadProfileInteger(std::string_view text) {
  while (!text.empty() && IsProfileBlank(text.front())) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  std::uint32_t total = 0;  // unsigned, so that overflow wraps as the profile call's does
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    total = total * 10u + static_cast<std::uint32_t>(c - '0');
  }
  if (negative) total = 0u - total;
  return static_cast<int>(total);
}
