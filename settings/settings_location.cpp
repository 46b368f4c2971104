#include "settings/settings_location.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "settings/program_paths.h"

namespace {

bool MayWriteIn(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder, error) &&
         ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

// The variable's value when it names an absolute path.
std::optional<std::filesystem::path> AbsoluteFrom(const EnvironmentLookup& environment,
                                                  const char* name) {
  const std::optional<std::string> value = environment(name);
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return std::filesystem::path(*value);
}

}  // namespace

std::filesystem::path ChooseSettingsFile(const std::filesystem::path& programDirectory,
                                         const EnvironmentLookup& environment) {
  const std::filesystem::path beside = programDirectory / kSettingsFileName;
  std::error_code error;
  if (std::filesystem::exists(beside, error) || MayWriteIn(programDirectory)) return beside;
  std::optional<std::filesystem::path> configHome = AbsoluteFrom(environment, "XDG_CONFIG_HOME");
  if (!configHome) {
    const std::optional<std::filesystem::path> home = AbsoluteFrom(environment, "HOME");
    if (!home) return beside;
    configHome = *home / ".config";
  }
  return *configHome / "tessaro" / kSettingsFileName;
}

std::filesystem::path SettingsFilePath() {
  return ChooseSettingsFile(ProgramDirectory(), [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}
