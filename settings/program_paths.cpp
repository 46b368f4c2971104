#include "settings/program_paths.h"

#include "settings/running_program.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr bool kDriveLetters = true;
#else
constexpr char kSeparator = '/';
constexpr bool kDriveLetters = false;
#endif

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string WithNativeSeparators(std::string_view path) {
  std::string result(path);
  std::ranges::replace_if(result, IsSeparator, kSeparator);
  return result;
}

bool IsAbsolute(std::string_view path) {
  if (!path.empty() && IsSeparator(path.front())) return true;
  const bool drive = path.size() >= 2 && path[1] == ':' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return kDriveLetters && drive;
}

// The folder with one separator at its end and no doubled separators.
std::string FolderWithSeparator(std::string_view directory) {
  std::string folder;
  for (const char c : WithNativeSeparators(directory)) {
    if (c != kSeparator || folder.empty() || folder.back() != kSeparator) folder.push_back(c);
  }
  if (folder.empty() || folder.back() != kSeparator) folder.push_back(kSeparator);
  return folder;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(PathFromUtf8(path), error);
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::filesystem::path ProgramFolder() {
  const std::filesystem::path program = RunningProgramFile();
  return program.has_parent_path() ? program.parent_path() : std::filesystem::path(".");
}

std::string ProgramDirectory() { return ProgramFolder().string(); }

std::string ResolveBesideProgram(std::string_view directory, std::string_view path) {
  if (IsAbsolute(path)) return WithNativeSeparators(path);
  return FolderWithSeparator(directory) + WithNativeSeparators(path);
}

std::string InstalledDataDirectory(std::string_view directory) {
  const std::filesystem::path folder = PathFromUtf8(FolderWithSeparator(directory));
  return (folder / ".." / "share" / "tessaro").lexically_normal().string();
}

std::string FindProgramFile(std::string_view directory, std::string_view path) {
  const std::string beside = ResolveBesideProgram(directory, path);
  if (IsAbsolute(path) || IsFile(beside)) return beside;
  std::string installed = ResolveBesideProgram(InstalledDataDirectory(directory), path);
  return IsFile(installed) ? installed : beside;
}
