#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/win32/win32_opened_file.h"
#include "settings/file_replacement.h"
#include "settings/file_replacement_calls.h"

namespace {

// The attributes a replacement keeps; the rest (read-only refuses the replacement, archive is
// set on every new file) are the system's business.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The largest piece one WriteFile call is given.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

// The path without the \\?\ prefix of long paths when it does without: the C library's calls
// behind std::filesystem take no such prefix.
std::wstring WithoutLongPathPrefix(std::wstring path) {
  if (path.size() >= MAX_PATH) return path;
  if (path.starts_with(LR"(\\?\UNC\)")) return path.replace(0, 8, LR"(\\)");
  if (path.starts_with(LR"(\\?\)") && path.size() >= 7 && path[5] == L':') return path.substr(4);
  return path;
}

// The final path of the file that the path leads to; nothing when there is no file or the
// system does not tell.
std::optional<std::filesystem::path> FinalPath(const std::filesystem::path& file) {
  const OwnedFile opened = AdoptHandle(
      ::CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!opened) return std::nullopt;
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(opened->Handle(), name.data(),
                                                     static_cast<DWORD>(name.size()), 0);
    if (length == 0) return std::nullopt;
    if (length < name.size()) return WithoutLongPathPrefix(name.substr(0, length));
    name.resize(length);
  }
}

}  // namespace

// Every existing file is asked for its final path, not only those marked as links: Wine shows
// the host's symbolic links as plain files.
std::filesystem::path FollowLink(const std::filesystem::path& file) {
  return FinalPath(file).value_or(file);
}

std::optional<FilePermissions> PermissionsOf(const std::filesystem::path& file) {
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return FilePermissions{attributes & kKeptAttributes};
}

bool MayChangeFile(const std::filesystem::path& file) { return MayOpenForWriting(file); }

// The folder takes the access rights it inherits: in the user's profile, where the settings
// folder is made, those are the user's alone.
bool MakeFolder(const std::filesystem::path& folder) {
  return ::CreateDirectoryW(folder.c_str(), nullptr) != 0 ||
         ::GetLastError() == ERROR_ALREADY_EXISTS;
}

NewFile CreateNewFile(const std::filesystem::path& file) {
  HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD error = ::GetLastError();
  const bool nameTaken = handle == INVALID_HANDLE_VALUE &&
                         (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS);
  return {AdoptHandle(handle), nameTaken};
}

bool SetPermissions(OpenedFile& file, FilePermissions permissions) {
  if (permissions.bits == 0) return true;
  FILE_BASIC_INFO info{};  // zero times stay as they are
  info.FileAttributes = permissions.bits;
  return ::SetFileInformationByHandle(file.Handle(), FileBasicInfo, &info, sizeof info) != 0;
}

bool FlushToDisk(OpenedFile& file) { return ::FlushFileBuffers(file.Handle()) != 0; }

bool WriteAllBytes(OpenedFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD piece = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
    DWORD written = 0;
    if (!::WriteFile(file.Handle(), bytes.data(), piece, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
