#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "settings/file_replacement.h"
#include "settings/file_replacement_calls.h"
#include "settings/posix_opened_file.h"

namespace {

// Flushes the folder's entry for a renamed file to the disk; a failure here is harmless, the
// rename itself being done.
void SyncFolder(const std::filesystem::path& folder) {
  const OwnedFile handle =
      AdoptDescriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (handle) ::fsync(handle->Descriptor());
}

}  // namespace

std::filesystem::path FollowLink(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  return error ? file : target;
}

std::optional<FilePermissions> PermissionsOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FilePermissions{status.st_mode & 07777};
}

bool MayChangeFile(const std::filesystem::path& file) { return ::access(file.c_str(), W_OK) == 0; }

bool MakeFolder(const std::filesystem::path& folder) {
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

NewFile CreateNewFile(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const bool nameTaken = descriptor < 0 && errno == EEXIST;
  return {AdoptDescriptor(descriptor), nameTaken};
}

bool SetPermissions(OpenedFile& file, FilePermissions permissions) {
  return ::fchmod(file.Descriptor(), permissions.bits) == 0;
}

bool FlushToDisk(OpenedFile& file) { return ::fsync(file.Descriptor()) == 0; }

bool WriteAllBytes(OpenedFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Descriptor(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolder(to.parent_path());
  return true;
}
