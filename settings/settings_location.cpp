#include "settings/settings_location.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>

#include "settings/program_paths.h"

namespace {

bool MayWrite(const std::filesystem::path& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Whether the program may keep its settings in this file: it may change the file, or, while
// there is none, make it in its folder.
bool MayKeepSettingsIn(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    return std::filesystem::is_regular_file(file, error) && MayWrite(file);
  }
  return std::filesystem::is_directory(file.parent_path(), error) && MayWrite(file.parent_path());
}

// The variable's value when it names an absolute path.
std::optional<std::filesystem::path> AbsoluteFrom(const EnvironmentLookup& environment,
                                                  const char* name) {
  const std::optional<std::string> value = environment(name);
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return std::filesystem::path(*value);
}

std::optional<std::filesystem::path> UsersConfigFolder(const EnvironmentLookup& environment) {
  if (std::optional<std::filesystem::path> configHome =
          AbsoluteFrom(environment, "XDG_CONFIG_HOME")) {
    return configHome;
  }
  const std::optional<std::filesystem::path> home = AbsoluteFrom(environment, "HOME");
  if (!home) return std::nullopt;
  return *home / ".config";
}

}  // namespace

bool IsSystemProgramFolder(const std::filesystem::path& folder) {
  static const std::filesystem::path kSystemFolders[] = {
      "/bin",       "/sbin",          "/usr/bin",        "/usr/sbin",
      "/usr/games", "/usr/local/bin", "/usr/local/sbin", "/usr/local/games",
  };
  std::filesystem::path normal = folder.lexically_normal();
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  return std::ranges::find(kSystemFolders, normal) != std::end(kSystemFolders);
}

std::filesystem::path SettingsPlace::ReadFrom() const {
  std::error_code error;
  if (startingValues.empty() || std::filesystem::exists(file, error)) return file;
  return startingValues;
}

SettingsPlace ChooseSettingsPlace(const std::filesystem::path& programDirectory,
                                  const EnvironmentLookup& environment) {
  const std::filesystem::path beside = programDirectory / kSettingsFileName;
  const bool systemFolder = IsSystemProgramFolder(programDirectory);
  if (!systemFolder && MayKeepSettingsIn(beside)) return {beside, {}};
  std::error_code error;
  const std::filesystem::path startingValues =
      std::filesystem::exists(beside, error) ? beside : std::filesystem::path();
  const std::optional<std::filesystem::path> configFolder = UsersConfigFolder(environment);
  if (!configFolder) {
    if (systemFolder) return {{}, startingValues};
    return {beside, {}};
  }
  return {*configFolder / "tessaro" / kSettingsFileName, startingValues};
}

SettingsPlace ThisProgramsSettingsPlace() {
  return ChooseSettingsPlace(ProgramDirectory(),
                             [](const char* name) -> std::optional<std::string> {
                               const char* value = std::getenv(name);
                               if (value == nullptr) return std::nullopt;
                               return std::string(value);
                             });
}
