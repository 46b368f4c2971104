#include "settings/config.h"

#include <algorithm>
#include <utility>

#include "settings/settings_location.h"

CConfig::CConfig(ProfileFile& profile) : CConfig(profile, SettingsFilePath()) {}

CConfig::CConfig(ProfileFile& profile, std::filesystem::path path)
    : m_profile(profile), m_path(std::move(path)) {}

int CConfig::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  return m_profile.GetPrivateProfileIntA(section, key, defaultValue, m_path);
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
  std::string value =
      m_profile.GetPrivateProfileStringA(section, key, defaultValue, kBufferSize, m_path);
  value.resize(std::min(value.find('\0'), value.size()));
  return value;
}

void CConfig::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  m_profile.WritePrivateProfileStringA(section, key, value, m_path);
}

void CConfig::WriteInt(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

int CConfig::ReadSection(std::string_view section, std::vector<std::string>& names,
                         std::vector<std::string>& values) const {
  names.clear();
  values.clear();
  const std::string buffer = m_profile.GetPrivateProfileSectionA(section, kBufferSize, m_path);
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
