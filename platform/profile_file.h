#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The profile (INI) file calls: a text file of "[section]" lines, each followed by "key=value"
// lines. Section and key names compare without regard to case; a missing file, section or key
// reads as the default. Buffer sizes count characters including the terminating NUL, as the
// fixed buffers of the callers do.
class ProfileFile {
 public:
  virtual ~ProfileFile() = default;

  // The value of key as an integer: leading blanks, an optional sign, then decimal digits up to
  // the first other character, wrapping modulo 2^32 ("12abc" is 12, "abc" is 0). The default
  // when the key or the file is missing or the value is empty.
  virtual int GetPrivateProfileIntA(std::string_view section, std::string_view key,
                                    int defaultValue, const std::filesystem::path& file) const = 0;

  // The value of key, without one pair of enclosing quotes (' or "), or the default with its
  // trailing blanks removed; cut to bufferSize - 1 characters.
  virtual std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                               std::string_view defaultValue,
                                               std::size_t bufferSize,
                                               const std::filesystem::path& file) const = 0;

  // The lines of a section as the buffer would hold them: each entry ("key=value", or the line
  // itself when it has no "=") followed by a NUL. The result's size is the returned length.
  // When the entries and the closing NUL do not fit into bufferSize characters, the result is
  // the first bufferSize - 2 characters of them. Comment lines (starting with ';') and blank
  // lines are left out.
  virtual std::string GetPrivateProfileSectionA(std::string_view section, std::size_t bufferSize,
                                                const std::filesystem::path& file) const = 0;

  // Sets key to value, replacing the first entry of that name in the first section of that
  // name, or adding the entry (and the section) when there is none; every other line stays as
  // it is. False when the file could not be written, in which case it is left as it was.
  virtual bool WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                          std::string_view value,
                                          const std::filesystem::path& file) = 0;
};
