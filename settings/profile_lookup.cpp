#include "settings/profile_lookup.h"

#include "settings/profile_text.h"

std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
  ProfileLineReader reader(text);
  ProfileLine line;
  if (!reader.SkipToSection(section, line)) return std::nullopt;
  while (reader.Next(line) && line.kind != ProfileLine::Kind::Section) {
    if (line.kind == ProfileLine::Kind::Entry && ProfileNamesEqual(line.name, key)) {
      return line.value;
    }
  }
  return std::nullopt;
}

std::string_view StripProfileQuotes(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string PackProfileSection(std::string_view text, std::string_view section) {
  std::string packed;
  ProfileLineReader reader(text);
  ProfileLine line;
  if (!reader.SkipToSection(section, line)) return packed;
  while (reader.Next(line) && line.kind != ProfileLine::Kind::Section) {
    if (line.kind == ProfileLine::Kind::Entry) {
      packed.append(line.name).append("=").append(line.value).push_back('\0');
    } else if (line.kind == ProfileLine::Kind::Bare) {
      packed.append(line.name).push_back('\0');
    }
  }
  return packed;
}
