#include "settings/settings_location.h"

#include <string>
#include <system_error>

#include "settings/program_paths.h"
#include "settings/settings_location_calls.h"

namespace {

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
  if (!value) return std::nullopt;
  std::filesystem::path path = PathFromUtf8(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> UsersSettingsFolder(const EnvironmentLookup& environment) {
  for (const UsersFolderRule& rule : UsersFolderRules()) {
    if (std::optional<std::filesystem::path> folder = AbsoluteFrom(environment, rule.variable)) {
      return *folder / PathFromUtf8(rule.subfolder);
    }
  }
  return std::nullopt;
}

}  // namespace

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
  const std::optional<std::filesystem::path> folder = UsersSettingsFolder(environment);
  if (!folder) {
    if (systemFolder) return {{}, startingValues};
    return {beside, {}};
  }
  return {*folder / kSettingsFileName, startingValues};
}

SettingsPlace ThisProgramsSettingsPlace() {
  return ChooseSettingsPlace(ProgramFolder(), EnvironmentVariable);
}
