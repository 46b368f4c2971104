#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kSettingsFileName = "Glimfield.ini";

// Reads one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Where the settings file is: Glimfield.ini in programDirectory when that folder holds one or
// may be written, otherwise $XDG_CONFIG_HOME/tessaro/Glimfield.ini, with $HOME/.config in place
// of an unset, empty or relative XDG_CONFIG_HOME. Without a usable HOME it stays beside the
// program (where writes may then fail, which is silent).
std::filesystem::path ChooseSettingsFile(const std::filesystem::path& programDirectory,
                                         const EnvironmentLookup& environment);

// ChooseSettingsFile for this program and this process's environment.
std::filesystem::path SettingsFilePath();
