#include "settings/profile_calls.h"

#include <optional>

#include "settings/profile_integer.h"
#include "settings/profile_lookup.h"

namespace {

std::string_view CutToBuffer(std::string_view text, std::size_t bufferSize) {
  return text.substr(0, bufferSize == 0 ? 0 : bufferSize - 1);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

int ProfileIntFromText(std::string_view text, std::string_view section, std::string_view key,
                       int defaultValue) {
  const std::optional<std::string_view> value = FindProfileValue(text, section, key);
  if (!value || StripProfileQuotes(*value).empty()) return defaultValue;
  return ReadProfileInteger(StripProfileQuotes(*value));
}

std::string ProfileStringFromText(std::string_view text, std::string_view section,
                                  std::string_view key, std::string_view defaultValue,
                                  std::size_t bufferSize) {
  const std::optional<std::string_view> value = FindProfileValue(text, section, key);
  const std::string_view found =
      value ? StripProfileQuotes(*value) : WithoutTrailingBlanks(defaultValue);
  return std::string(CutToBuffer(found, bufferSize));
}

std::string ProfileSectionFromText(std::string_view text, std::string_view section,
                                   std::size_t bufferSize) {
  std::string packed = PackProfileSection(text, section);
  // The entries and the closing NUL must fit; otherwise the buffer ends in two NULs early.
  if (packed.size() + 1 > bufferSize) packed.resize(bufferSize < 2 ? 0 : bufferSize - 2);
  return packed;
}
