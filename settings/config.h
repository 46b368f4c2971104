#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"

// The settings file, opened for a moment: each use makes a new CConfig, so every read sees the
// file as it is now. Reads never fail (a missing file or key gives the default) and a failed
// write is ignored, leaving the file as it was.
class CConfig {
 public:
  // Characters, with the terminating NUL, that one string or one whole section may take.
  static constexpr std::size_t kBufferSize = 32767;

  // The settings file at its usual place (SettingsFilePath).
  explicit CConfig(ProfileFile& profile);
  CConfig(ProfileFile& profile, std::filesystem::path path);
  virtual ~CConfig() = default;

  int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
  // At most kBufferSize - 1 characters, cut at the first NUL.
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view defaultValue) const;
  // Creates the file and the section as needed.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // The value as decimal text ("%d").
  void WriteInt(std::string_view section, std::string_view key, int value);

  // The lines of section in file order, split at their first '=' into names and values (a
  // line without '=' is all name, with an empty value); both lists are cleared first. Returns
  // the number of lines. Lines beyond kBufferSize characters in all are not seen.
  int ReadSection(std::string_view section, std::vector<std::string>& names,
                  std::vector<std::string>& values) const;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  ProfileFile& m_profile;
  std::filesystem::path m_path;
};
