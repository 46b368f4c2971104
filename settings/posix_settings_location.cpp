#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "settings/settings_location.h"
#include "settings/settings_location_calls.h"

bool MayWrite(const std::filesystem::path& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::span<const UsersFolderRule> UsersFolderRules() {
  static constexpr UsersFolderRule kRules[] = {
      {"XDG_CONFIG_HOME", "tessaro"},
      {"HOME", ".config/tessaro"},
  };
  return kRules;
}

std::optional<std::string> EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool IsSystemProgramFolder(const std::filesystem::path& folder) {
  static const std::filesystem::path kSystemFolders[] = {
      "/bin",       "/sbin",          "/usr/bin",        "/usr/sbin",
      "/usr/games", "/usr/local/bin", "/usr/local/sbin", "/usr/local/games",
  };
  std::filesystem::path normal = folder.lexically_normal();
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  return std::ranges::find(kSystemFolders, normal) != std::end(kSystemFolders);
}
