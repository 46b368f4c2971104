#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Reading the settings file whole, safely whatever lies at its path.

// The largest settings file read: far beyond any real one, small enough for start-up.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// The whole contents of a regular file (a symbolic link to one counts): empty when there is no
// such file; nothing when the file exists but cannot be read, when it is larger than maxBytes,
// or when something else lies at the path (a folder, a FIFO, a device), which is never opened
// so that it can neither block nor pour out endless bytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::size_t maxBytes = kMaxSettingsFileBytes);
