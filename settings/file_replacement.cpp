#include "settings/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "settings/file_descriptor.h"

namespace {

// Removes the file when it goes, unless told to keep it.
class RemoveUnlessKept {
 public:
  explicit RemoveUnlessKept(std::filesystem::path path) : m_path(std::move(path)) {}
  ~RemoveUnlessKept() {
    std::error_code ignored;
    if (!m_kept) std::filesystem::remove(m_path, ignored);
  }
  RemoveUnlessKept(const RemoveUnlessKept&) = delete;
  RemoveUnlessKept& operator=(const RemoveUnlessKept&) = delete;

  void Keep() { m_kept = true; }

 private:
  std::filesystem::path m_path;
  bool m_kept = false;
};

// The file a symbolic link names, or the path itself.
std::filesystem::path FollowLink(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  return error ? file : target;
}

// Creates folder and the missing folders above it, each for its owner only.
bool MakeFolders(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return true;
  if (!MakeFolders(folder.parent_path())) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Creates a new, empty file beside target under an unused name.
std::optional<std::filesystem::path> CreateTemporaryBeside(const std::filesystem::path& target,
                                                           int& descriptor) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    std::filesystem::path path = target;
    path.replace_filename("." + target.filename().string() + suffix);
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) return path;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Flushes the folder's entry for a renamed file to the disk; a failure here is harmless, the
// rename itself being done.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (handle.Get() >= 0) ::fsync(handle.Get());
}

}  // namespace

bool WriteAllBytes(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes,
                         const FileReplaceSteps& steps) {
  const std::filesystem::path target = FollowLink(file);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && ::access(target.c_str(), W_OK) != 0) return false;
  if (!MakeFolders(target.parent_path())) return false;

  int descriptor = -1;
  const std::optional<std::filesystem::path> temporary = CreateTemporaryBeside(target, descriptor);
  if (!temporary) return false;
  FileDescriptor handle(descriptor);
  RemoveUnlessKept cleanup(*temporary);

  if (exists && ::fchmod(handle.Get(), old.st_mode & 07777) != 0) return false;
  if (!steps.write(handle.Get(), bytes)) return false;
  if (::fsync(handle.Get()) != 0 || !handle.Close()) return false;
  if (!steps.rename(*temporary, target)) return false;
  cleanup.Keep();
  SyncFolder(target.parent_path());
  return true;
}
