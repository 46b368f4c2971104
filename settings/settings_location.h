#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kSettingsFileName = "Glimfield.ini";

// Reads one environment variable (in UTF-8 on Windows); nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Where the settings are kept.
struct SettingsPlace {
  // The file read and written; empty when the settings cannot be kept anywhere.
  std::filesystem::path file;
  // Read in its place while file does not exist yet, and copied into it by the first write, so
  // that a file the program may not change still gives the starting values. Empty when none.
  std::filesystem::path startingValues;

  // The file the settings are read from now.
  std::filesystem::path ReadFrom() const;
};

// Whether the folder is one of the system's program folders: on POSIX systems /usr/bin,
// /usr/local/bin, /bin and the sbin and games folders beside them; on Windows the Program Files
// folders and the Windows folder, or any folder inside them. An installed program never keeps
// its settings there, not even when it may write there (as root or administrator).
bool IsSystemProgramFolder(const std::filesystem::path& folder);

// Glimfield.ini in programDirectory when it may be written there (the file, or the folder while
// there is no file) and programDirectory is no system program folder; otherwise the user's
// settings folder, starting from the file beside the program when there is one. The user's
// folder is $XDG_CONFIG_HOME/tessaro, with $HOME/.config in place of an unset, empty or
// relative XDG_CONFIG_HOME; on Windows it is %APPDATA%\Tessaro. Without it (no usable HOME or
// APPDATA) the file stays beside the program (where writes then fail, which is silent), except
// in a system program folder: there the settings file is empty, so the settings are read from
// the file beside the program, if any, and never written.
SettingsPlace ChooseSettingsPlace(const std::filesystem::path& programDirectory,
                                  const EnvironmentLookup& environment);

// ChooseSettingsPlace for this program and this process's environment.
SettingsPlace ThisProgramsSettingsPlace();
