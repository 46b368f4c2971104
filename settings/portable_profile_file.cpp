#include "settings/portable_profile_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "settings/profile_calls.h"
#include "settings/profile_edit.h"

namespace {

// What a missing or unreadable file reads as: no sections at all.
std::string ReadableText(const std::filesystem::path& file) {
  return ReadWholeFile(file).value_or(std::string());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::string();
    return std::nullopt;
  }
  std::string text;
  char block[65536];
  ssize_t got = 0;
  while ((got = ::read(descriptor, block, sizeof block)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  if (got < 0) return std::nullopt;
  return text;
}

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
  // A file that exists but cannot be read is never replaced: its contents would be lost.
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return false;
  const std::string changed = SetProfileValue(*text, section, key, value);
  if (changed == *text) return true;
  return ReplaceFileContents(file, changed, m_steps);
}
