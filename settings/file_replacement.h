#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "settings/opened_file.h"

// Replacing a file's whole contents so that a crash or a full disk at any moment leaves either
// the old contents or the new ones, never a mixture or an empty file.

// Writes all of bytes to an open file; false when it could not (a full disk, say).
bool WriteAllBytes(OpenedFile& file, std::string_view bytes);
// Moves from over to in one step that reaches the disk (rename(2) and a flush of the folder;
// MoveFileExW writing through on Windows).
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The two steps that touch the data, replaceable so that tests can make them fail.
struct FileReplaceSteps {
  std::function<bool(OpenedFile& file, std::string_view bytes)> write = WriteAllBytes;
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> rename =
      RenameFile;
};

// Writes bytes to a new temporary file in the target's folder (creating missing folders for the
// owner only), flushes it to the disk with the old file's permissions, and renames it over the
// target. A symbolic link is followed, so the file it names is the one replaced. A target that
// exists but may not be written is refused. On any failure the temporary file is removed, the
// target is untouched and the result is false.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes,
                         const FileReplaceSteps& steps = {});
