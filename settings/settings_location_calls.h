#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

// The system's part of choosing where the settings are kept: posix_settings_location.cpp on
// POSIX systems, platform/win32/win32_settings_location.cpp on Windows.

// Whether this process may change the file, or make files in the folder.
bool MayWrite(const std::filesystem::path& path);

// One place for the user's own settings folder: the folder that the environment variable names
// when it is absolute, with the sub-folder below it.
struct UsersFolderRule {
  const char* variable;
  const char* subfolder;
};
// The rules in the order they are tried.
std::span<const UsersFolderRule> UsersFolderRules();

// The process's environment variable, in UTF-8 on Windows; nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);
