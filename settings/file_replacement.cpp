#include "settings/file_replacement.h"

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "settings/file_replacement_calls.h"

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

// Creates folder and the missing folders above it, each for its owner only.
bool MakeFolders(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return true;
  if (folder == folder.parent_path() || !MakeFolders(folder.parent_path())) return false;
  return MakeFolder(folder);
}

struct TemporaryFile {
  std::filesystem::path path;
  OwnedFile file;
};

// The name of a temporary file beside target: ".<name>.<random>", hidden on POSIX systems.
std::filesystem::path TemporaryName(const std::filesystem::path& target, std::mt19937& random) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
  std::filesystem::path name = ".";
  name += target.filename().native();
  name += suffix;
  return target.parent_path() / name;
}

// Creates a new, empty file beside target under an unused name.
std::optional<TemporaryFile> CreateTemporaryBeside(const std::filesystem::path& target) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path path = TemporaryName(target, random);
    NewFile created = CreateNewFile(path);
    if (created.file) return TemporaryFile{std::move(path), std::move(created.file)};
    if (!created.nameTaken) return std::nullopt;
  }
  return std::nullopt;
}

// Gives the new file the old one's permissions and contents, flushes it to the disk and closes
// it, so that only the rename remains.
bool Fill(OwnedFile file, const std::optional<FilePermissions>& old, std::string_view bytes,
          const FileReplaceSteps& steps) {
  if (old && !SetPermissions(*file, *old)) return false;
  if (!steps.write(*file, bytes) || !FlushToDisk(*file)) return false;
  return CloseReportingErrors(std::move(file));
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes,
                         const FileReplaceSteps& steps) {
  const std::filesystem::path target = FollowLink(file);
  const std::optional<FilePermissions> old = PermissionsOf(target);
  if (old && !MayChangeFile(target)) return false;
  if (!MakeFolders(target.parent_path())) return false;

  std::optional<TemporaryFile> temporary = CreateTemporaryBeside(target);
  if (!temporary) return false;
  RemoveUnlessKept cleanup(temporary->path);
  if (!Fill(std::move(temporary->file), old, bytes, steps)) return false;
  if (!steps.rename(temporary->path, target)) return false;
  cleanup.Keep();
  return true;
}
