#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <memory>
#include <string>

#include "platform/win32/win32_opened_file.h"
#include "settings/settings_location.h"
#include "settings/settings_location_calls.h"

namespace {

// Releases what the shell gave with CoTaskMemFree.
struct TaskMemoryFree {
  void operator()(wchar_t* memory) const { ::CoTaskMemFree(memory); }
};

std::filesystem::path KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* folder = nullptr;
  const HRESULT result = ::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder);
  const std::unique_ptr<wchar_t, TaskMemoryFree> owned(folder);
  if (FAILED(result) || folder == nullptr) return {};
  return std::filesystem::path(folder);
}

// The path without "." and ".." steps and without a separator at its end.
std::filesystem::path Normal(const std::filesystem::path& path) {
  std::filesystem::path normal = path.lexically_normal();
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  return normal;
}

// Windows paths compare without regard to case.
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::wstring& x = a.native();
  const std::wstring& y = b.native();
  return ::CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(),
                                static_cast<int>(y.size()), TRUE) == CSTR_EQUAL;
}

// Whether folder is system or lies somewhere inside it.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& system) {
  if (system.empty()) return false;
  for (std::filesystem::path step = folder; !step.empty(); step = step.parent_path()) {
    if (SamePath(step, system)) return true;
    if (step == step.parent_path()) break;
  }
  return false;
}

// A folder may be written when a file can be made in it: the only test that asks the folder's
// access rights, the user's privileges and the file system alike.
bool MayMakeFilesIn(const std::filesystem::path& folder) {
  wchar_t probe[MAX_PATH];
  if (::GetTempFileNameW(folder.c_str(), L"tes", 0, probe) == 0) return false;
  ::DeleteFileW(probe);
  return true;
}

}  // namespace

bool MayWrite(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return MayMakeFilesIn(path);
  return MayOpenForWriting(path);
}

std::span<const UsersFolderRule> UsersFolderRules() {
  static constexpr UsersFolderRule kRules[] = {{"APPDATA", "Tessaro"}};
  return kRules;
}

std::optional<std::string> EnvironmentVariable(const char* name) {
  const std::wstring wide(name, name + std::char_traits<char>::length(name));
  const DWORD length = ::GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring value(length, L'\0');
  const DWORD written = ::GetEnvironmentVariableW(wide.c_str(), value.data(), length);
  if (written == 0 || written >= length) return std::nullopt;
  value.resize(written);
  const std::u8string utf8 = std::filesystem::path(value).u8string();
  return std::string(utf8.begin(), utf8.end());
}

bool IsSystemProgramFolder(const std::filesystem::path& folder) {
  static const std::filesystem::path kSystemFolders[] = {
      KnownFolder(FOLDERID_ProgramFiles),
      KnownFolder(FOLDERID_ProgramFilesX86),
      KnownFolder(FOLDERID_Windows),
  };
  const std::filesystem::path normal = Normal(folder);
  for (const std::filesystem::path& system : kSystemFolders) {
    if (IsInside(normal, Normal(system))) return true;
  }
  return false;
}
