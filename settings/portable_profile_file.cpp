#include "settings/portable_profile_file.h"

#include "settings/profile_calls.h"
#include "settings/profile_edit.h"

namespace {

// What a missing or unreadable file reads as: no sections at all.
std::string ReadableText(const std::filesystem::path& file) {
  return ReadWholeFile(file).value_or(std::string());
}

}  // namespace

PortableProfileFile::PortableProfileFile(FileReplaceSteps steps) : m_steps(std::move(steps)) {}

int PortableProfileFile::GetPrivateProfileIntA(std::string_view section, std::string_view key,
                                               int defaultValue,
                                               const std::filesystem::path& file) const {
  return ProfileIntFromText(ReadableText(file), section, key, defaultValue);
}

std::string PortableProfileFile::GetPrivateProfileStringA(std::string_view section,
                                                          std::string_view key,
                                                          std::string_view defaultValue,
                                                          std::size_t bufferSize,
                                                          const std::filesystem::path& file) const {
  return ProfileStringFromText(ReadableText(file), section, key, defaultValue, bufferSize);
}

std::string PortableProfileFile::GetPrivateProfileSectionA(
    std::string_view section, std::size_t bufferSize, const std::filesystem::path& file) const {
  return ProfileSectionFromText(ReadableText(file), section, bufferSize);
}

bool PortableProfileFile::WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                                     std::string_view value,
                                                     const std::filesystem::path& file) {
  // A file that exists but cannot be read is never replaced: its contents would be lost. The
  // same holds for a file too large to read and for anything at the path that is no file.
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return false;
  const std::string changed = SetProfileValue(*text, section, key, value);
  if (changed == *text) return true;
  return ReplaceFileContents(file, changed, m_steps);
}
