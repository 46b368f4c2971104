#include "settings/settings_file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/file_descriptor.h"

namespace {

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

bool IsRegularWithin(const struct stat& status, std::size_t maxBytes) {
  return S_ISREG(status.st_mode) && status.st_size >= 0 &&
         static_cast<std::size_t>(status.st_size) <= maxBytes;
}

// Reads to the end, but never more than maxBytes + 1 bytes (a file that grew meanwhile).
std::optional<std::string> ReadAtMost(int descriptor, std::size_t maxBytes) {
  std::string text;
  char block[65536];
  while (text.size() <= maxBytes) {
    const ssize_t got = ::read(descriptor, block, sizeof block);
    if (got == 0) return text;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    text.append(block, static_cast<std::size_t>(got));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // What lies at the path is looked at before it is opened: opening a FIFO or a device may
  // block or have effects of its own.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    if (IsMissing(errno)) return std::string();
    return std::nullopt;
  }
  if (!IsRegularWithin(status, maxBytes)) return std::nullopt;

  // O_NONBLOCK keeps the open from waiting should the path have been swapped for a FIFO since;
  // the descriptor's own status then decides.
  const FileDescriptor handle(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (handle.Get() < 0) {
    if (IsMissing(errno)) return std::string();
    return std::nullopt;
  }
  if (::fstat(handle.Get(), &status) != 0 || !IsRegularWithin(status, maxBytes)) {
    return std::nullopt;
  }
  return ReadAtMost(handle.Get(), maxBytes);
}
