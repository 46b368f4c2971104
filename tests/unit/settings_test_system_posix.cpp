#include <sys/stat.h>
#include <unistd.h>

#include "tests/unit/settings_test_system.h"

std::filesystem::path ProgramFileName(const char* name) { return name; }

std::string MakeSymbolicLink(const std::filesystem::path& target,
                             const std::filesystem::path& link) {
  std::filesystem::create_symlink(target, link);
  return {};
}

std::string MakeFifo(const std::filesystem::path& file) {
  if (::mkfifo(file.c_str(), 0600) != 0) return "mkfifo failed";
  return {};
}

std::string LinkToEndlessDevice(const std::filesystem::path& link) {
  return MakeSymbolicLink("/dev/zero", link);
}

std::string WaitingDeviceIn(const std::filesystem::path&, std::filesystem::path&) {
  return "POSIX systems reserve no file names for devices";
}

std::string DenyReading(const std::filesystem::path& file) {
  std::filesystem::permissions(file, std::filesystem::perms::owner_write);
  if (::geteuid() == 0) return "root reads any file";
  return {};
}

std::string HoldUnshared(const std::filesystem::path&, std::shared_ptr<void>&) {
  return "POSIX systems let every process open a file another one holds open";
}

std::string DenyWriting(const std::filesystem::path& path) {
  using std::filesystem::perms;
  const bool folder = std::filesystem::is_directory(path);
  std::filesystem::permissions(path,
                               folder ? perms::owner_read | perms::owner_exec : perms::owner_read);
  if (::geteuid() == 0) return "root writes anywhere";
  return {};
}

void AllowAll(const std::filesystem::path& path) {
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::string GiveUpRootRights() {
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return "no user";
  return {};
}

void GiveUnusualPermissions(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read);
}

bool HasUnusualPermissions(const std::filesystem::path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 && (status.st_mode & 07777) == 0640;
}

std::optional<bool> IsOwnersOnly(const std::filesystem::path& folder) {
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && (status.st_mode & 07777) == 0700;
}

bool OnWindows() { return false; }

std::filesystem::path SystemProgramFolder() { return "/usr/bin"; }

const char* UsersFolderVariable() { return "XDG_CONFIG_HOME"; }

const char* UsersSubfolder() { return "tessaro"; }

// Root gives up its rights before denying anything, so the permission bits always hold.
std::string ProbeDenyWriting(const std::filesystem::path&) { return {}; }
