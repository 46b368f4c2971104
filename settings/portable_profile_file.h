#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/profile_file.h"
#include "settings/file_replacement.h"
#include "settings/settings_file_reading.h"

// The profile calls on any system with POSIX files: every call reads the whole file afresh (see
// settings_file_reading.h for what is read and what reads as no sections at all), and
// every write replaces the file whole (see file_replacement.h), changing only the one line it
// sets or adding it. Files are read as bytes; names compare in ASCII without regard to case.
class PortableProfileFile : public ProfileFile {
 public:
  PortableProfileFile() = default;
  // For tests: the steps of a write, to make them fail.
  explicit PortableProfileFile(FileReplaceSteps steps);

  int GetPrivateProfileIntA(std::string_view section, std::string_view key, int defaultValue,
                            const std::filesystem::path& file) const override;
  std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                       std::string_view defaultValue, std::size_t bufferSize,
                                       const std::filesystem::path& file) const override;
  std::string GetPrivateProfileSectionA(std::string_view section, std::size_t bufferSize,
                                        const std::filesystem::path& file) const override;
  bool WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                  std::string_view value,
                                  const std::filesystem::path& file) override;

 private:
  FileReplaceSteps m_steps;
};
