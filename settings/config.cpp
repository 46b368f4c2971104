#include "settings/config.h"

#include <algorithm>
#include <utility>

#include "settings/file_replacement.h"
#include "settings/settings_file_reading.h"

CConfig::CConfig(ProfileFile& profile) : CConfig(profile, ThisProgramsSettingsPlace()) {}

CConfig::CConfig(ProfileFile& profile, SettingsPlace place)
    : m_profile(profile), m_place(std::move(place)) {}

CConfig::CConfig(ProfileFile& profile, std::filesystem::path path)
    : CConfig(profile, SettingsPlace{std::move(path), {}}) {}

int CConfig::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  return m_profile.GetPrivateProfileIntA(section, key, defaultValue, m_place.ReadFrom());
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
  std::string value = m_profile.GetPrivateProfileStringA(section, key, defaultValue, kBufferSize,
                                                         m_place.ReadFrom());
  value.resize(std::min(value.find('\0'), value.size()));
  return value;
}

void CConfig::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // No place to keep the settings: they last as long as the program runs.
  if (m_place.file.empty()) return;
  StartFromStartingValues();
  m_profile.WritePrivateProfileStringA(section, key, value, m_place.file);
}

void CConfig::StartFromStartingValues() {
  if (m_place.ReadFrom() == m_place.file) return;
  if (const std::optional<std::string> bytes = ReadWholeFile(m_place.startingValues)) {
    ReplaceFileContents(m_place.file, *bytes);
  }
}

void CConfig::WriteInt(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

int CConfig::ReadSection(std::string_view section, std::vector<std::string>& names,
                         std::vector<std::string>& values) const {
  names.clear();
  values.clear();
  const std::string buffer =
      m_profile.GetPrivateProfileSectionA(section, kBufferSize, m_place.ReadFrom());
  // Entries end at a NUL; an empty entry or the returned length ends the scan.
  std::string_view rest = buffer;
  while (!rest.empty() && rest.front() != '\0') {
    const std::string_view entry = rest.substr(0, rest.find('\0'));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    const std::size_t equals = entry.find('=');
    names.emplace_back(entry.substr(0, equals));
    values.emplace_back(equals == entry.npos ? std::string_view() : entry.substr(equals + 1));
  }
  return static_cast<int>(names.size());
}
