#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "settings/opened_file.h"

// The system's calls behind ReplaceFileContents: posix_file_replacement.cpp on POSIX systems,
// platform/win32/win32_file_replacement.cpp on Windows.

// What a new file takes over from the one it replaces: the permission bits on POSIX systems,
// the attributes (hidden, system, ...) on Windows.
struct FilePermissions {
  std::uint32_t bits = 0;
};

// The file a symbolic link names, or the path itself.
std::filesystem::path FollowLink(const std::filesystem::path& file);
// The permissions of the file at the path; nothing when there is none.
std::optional<FilePermissions> PermissionsOf(const std::filesystem::path& file);
// Whether this process may change the file.
bool MayChangeFile(const std::filesystem::path& file);
// Creates one folder, whose parent exists, for its owner only (on Windows with the rights it
// inherits, which in the user's profile are the user's alone); true when it exists already.
bool MakeFolder(const std::filesystem::path& folder);

// A file created for writing: the file, or whether its name was taken.
struct NewFile {
  OwnedFile file;
  bool nameTaken = false;
};
// Creates a new, empty file for writing; fails when anything is at the path.
NewFile CreateNewFile(const std::filesystem::path& file);
// Gives the open file the permissions.
bool SetPermissions(OpenedFile& file, FilePermissions permissions);
// Flushes the file's contents to the disk.
bool FlushToDisk(OpenedFile& file);
