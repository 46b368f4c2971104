#include "settings/settings_file_reading.h"

#include <array>

#include "settings/file_reading_calls.h"

namespace {

bool IsRegularWithin(const FileFacts& facts, std::size_t maxBytes) {
  return facts.kind == FileKind::kRegular && facts.size <= maxBytes;
}

// Reads to the end, but never more than maxBytes + 1 bytes (a file that grew meanwhile).
std::optional<std::string> ReadAtMost(OpenedFile& file, std::size_t maxBytes) {
  std::string text;
  std::array<char, 65536> block;
  while (text.size() <= maxBytes) {
    const std::optional<std::size_t> got = ReadSome(file, block.data(), block.size());
    if (!got) return std::nullopt;
    if (*got == 0) return text;
    text.append(block.data(), *got);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // What lies at the path is looked at before it is opened: opening a FIFO or a device may
  // block or have effects of its own.
  const FileFacts facts = LookAt(file);
  if (facts.kind == FileKind::kMissing) return std::string();
  if (!IsRegularWithin(facts, maxBytes)) return std::nullopt;

  // The open file's own facts then decide, whatever happened at the path meanwhile.
  const ReadableFile opened = OpenForReading(file);
  if (opened.missing) return std::string();
  if (!opened.file || !IsRegularWithin(LookAt(*opened.file), maxBytes)) return std::nullopt;
  return ReadAtMost(*opened.file, maxBytes);
}
