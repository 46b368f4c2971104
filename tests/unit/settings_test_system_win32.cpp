#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <cstdlib>

#include "tests/unit/settings_test_system.h"

namespace {

struct LocalMemoryFree {
  void operator()(void* memory) const { ::LocalFree(memory); }
};

// Gives the file or folder the access rules written in the security descriptor language.
bool SetAccessRules(const std::filesystem::path& path, const wchar_t* rules) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(rules, SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
    return false;
  }
  const std::unique_ptr<void, LocalMemoryFree> owned(descriptor);
  return ::SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor) != 0;
}

bool CanOpen(const std::filesystem::path& file, DWORD access) {
  const HANDLE handle = ::CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(handle);
  return true;
}

bool CanMakeFilesIn(const std::filesystem::path& folder) {
  wchar_t probe[MAX_PATH];
  if (::GetTempFileNameW(folder.c_str(), L"tes", 0, probe) == 0) return false;
  ::DeleteFileW(probe);
  return true;
}

constexpr const char* kRightsIgnored =
    "this process is let through all the same (Wine run by root, or a backup privilege)";

}  // namespace

std::filesystem::path ProgramFileName(const char* name) {
  return std::filesystem::path(name) += ".exe";
}

std::string MakeSymbolicLink(const std::filesystem::path& target,
                             const std::filesystem::path& link) {
  ::CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  const DWORD attributes = ::GetFileAttributesW(link.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return "this system makes no symbolic links for this user";
  }
  return {};
}

std::string MakeFifo(const std::filesystem::path&) {
  return "Windows folders hold no FIFOs: named pipes live apart, under \\\\.\\pipe\\";
}

std::string LinkToEndlessDevice(const std::filesystem::path&) {
  return "Windows has no device that gives bytes without end";
}

std::string WaitingDeviceIn(const std::filesystem::path& folder, std::filesystem::path& device) {
  device = folder / "CON";
  return {};
}

std::string DenyReading(const std::filesystem::path& file) {
  if (!SetAccessRules(file, L"D:P(D;;0x1;;;WD)(A;;FA;;;WD)")) return "no access rules here";
  if (CanOpen(file, GENERIC_READ)) return kRightsIgnored;
  return {};
}

std::string HoldUnshared(const std::filesystem::path& file, std::shared_ptr<void>& hold) {
  const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return "the file cannot be opened";
  hold = std::shared_ptr<void>(handle, ::CloseHandle);
  return {};
}

// A file is made read-only; a folder, which ignores that attribute, gets an access rule that
// keeps everyone from adding to it.
std::string DenyWriting(const std::filesystem::path& path) {
  if (!std::filesystem::is_directory(path)) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    return CanOpen(path, GENERIC_WRITE) ? kRightsIgnored : "";
  }
  if (!SetAccessRules(path, L"D:P(D;;0x6;;;WD)(A;OICI;FA;;;WD)")) return "no access rules here";
  return CanMakeFilesIn(path) ? kRightsIgnored : "";
}

void AllowAll(const std::filesystem::path& path) {
  SetAccessRules(path, L"D:(A;OICI;FA;;;WD)");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// An administrator is held to a folder's access rules like anyone else.
std::string GiveUpRootRights() { return {}; }

void GiveUnusualPermissions(const std::filesystem::path& file) {
  ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN);
}

bool HasUnusualPermissions(const std::filesystem::path& file) {
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}

std::optional<bool> IsOwnersOnly(const std::filesystem::path&) { return std::nullopt; }

bool OnWindows() { return true; }

std::filesystem::path SystemProgramFolder() {
  const char* programFiles = std::getenv("ProgramFiles");
  return programFiles != nullptr ? programFiles : "C:\\Program Files";
}

const char* UsersFolderVariable() { return "APPDATA"; }

const char* UsersSubfolder() { return "Tessaro"; }

std::string ProbeDenyWriting(const std::filesystem::path& scratch) {
  const std::filesystem::path folder = scratch / "probe";
  std::filesystem::create_directory(folder);
  const std::string unsupported = DenyWriting(folder);
  AllowAll(folder);
  return unsupported;
}
