#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/file_reading_calls.h"
#include "settings/posix_opened_file.h"

namespace {

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

FileFacts FactsOf(const struct stat& status) {
  if (!S_ISREG(status.st_mode) || status.st_size < 0) return {FileKind::kOther};
  return {FileKind::kRegular, static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

FileFacts LookAt(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) return FactsOf(status);
  return {IsMissing(errno) ? FileKind::kMissing : FileKind::kUnknown};
}

FileFacts LookAt(OpenedFile& file) {
  struct stat status {};
  if (::fstat(file.Descriptor(), &status) != 0) return {FileKind::kUnknown};
  return FactsOf(status);
}

// O_NONBLOCK keeps the open from waiting should the path be a FIFO by now.
ReadableFile OpenForReading(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  const bool missing = descriptor < 0 && IsMissing(errno);
  return {AdoptDescriptor(descriptor), missing};
}

std::optional<std::size_t> ReadSome(OpenedFile& file, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(file.Descriptor(), buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}
