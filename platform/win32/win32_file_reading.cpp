#include <windows.h>

#include <string>

#include "platform/win32/win32_opened_file.h"
#include "settings/file_reading_calls.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Whether the path names a device (NUL, CON, COM1, \\.\...) rather than a file: the system
// turns such names into the device namespace \\.\ whatever folder they stand in.
bool NamesADevice(const std::filesystem::path& file) {
  const DWORD length = ::GetFullPathNameW(file.c_str(), 0, nullptr, nullptr);
  if (length == 0) return false;
  std::wstring full(length, L'\0');
  const DWORD written = ::GetFullPathNameW(file.c_str(), length, full.data(), nullptr);
  full.resize(written < length ? written : 0);
  return full.starts_with(LR"(\\.\)");
}

}  // namespace

// The file is opened without any right to its data, which neither reads nor locks it, to see
// what lies there with any symbolic link followed; devices are turned away by their name.
FileFacts LookAt(const std::filesystem::path& file) {
  if (NamesADevice(file)) return {FileKind::kOther};
  const OwnedFile opened = AdoptHandle(::CreateFileW(
      file.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!opened) return {IsMissing(::GetLastError()) ? FileKind::kMissing : FileKind::kUnknown};
  return LookAt(*opened);
}

FileFacts LookAt(OpenedFile& file) {
  if (::GetFileType(file.Handle()) != FILE_TYPE_DISK) return {FileKind::kOther};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.Handle(), &info)) return {FileKind::kUnknown};
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileKind::kOther};
  return {FileKind::kRegular,
          (std::uint64_t{info.nFileSizeHigh} << 32) | std::uint64_t{info.nFileSizeLow}};
}

ReadableFile OpenForReading(const std::filesystem::path& file) {
  HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  const bool missing = handle == INVALID_HANDLE_VALUE && IsMissing(::GetLastError());
  return {AdoptHandle(handle), missing};
}

std::optional<std::size_t> ReadSome(OpenedFile& file, char* buffer, std::size_t size) {
  const DWORD wanted = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
  DWORD got = 0;
  if (!::ReadFile(file.Handle(), buffer, wanted, &got, nullptr)) return std::nullopt;
  return std::size_t{got};
}
