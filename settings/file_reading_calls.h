#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "settings/opened_file.h"

// The system's calls behind ReadWholeFile: posix_file_reading.cpp on POSIX systems,
// platform/win32/win32_file_reading.cpp on Windows.

enum class FileKind {
  kMissing,  // nothing at the path
  kRegular,  // a regular file
  kOther,    // a folder, a FIFO, a device, ...
  kUnknown,  // it could not be looked at
};

// What lies at a path or behind an open file.
struct FileFacts {
  FileKind kind = FileKind::kUnknown;
  std::uint64_t size = 0;  // of a regular file
};

// What lies at the path, a symbolic link followed, found without opening anything that could
// block or act when opened (a FIFO, a device).
FileFacts LookAt(const std::filesystem::path& file);
// What the open file is.
FileFacts LookAt(OpenedFile& file);

// A file opened for reading: the file, or whether it was missing.
struct ReadableFile {
  OwnedFile file;
  bool missing = false;
};
// Opens the file for reading without waiting, should the path have been swapped for a FIFO
// since it was looked at.
ReadableFile OpenForReading(const std::filesystem::path& file);
// Reads up to size bytes into buffer: how many, 0 at the end of the file, nothing on a failure.
std::optional<std::size_t> ReadSome(OpenedFile& file, char* buffer, std::size_t size);
