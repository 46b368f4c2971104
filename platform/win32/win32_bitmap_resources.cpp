// The core's pictures from the program's own BITMAP resources. A BITMAP resource holds the
// bitmap without the 14-byte file header, so each picture is given the header once, on first
// use, and kept for the rest of the run.

#include <windows.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "res/bitmap_resources.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kColourMasksSize = 12;
constexpr std::uint32_t kBitFields = 3;

std::uint32_t ReadLe(std::span<const std::byte> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

void PutLe(std::vector<std::byte>& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i)));
}

// Where the pixels start in the bitmap: after the info header, the three colour masks of a
// 40-byte header with BI_BITFIELDS, and the palette.
std::size_t PixelOffset(std::span<const std::byte> dib) {
  const std::uint32_t headerSize = ReadLe(dib, 0, 4);
  const std::uint32_t bitsPerPixel = ReadLe(dib, 14, 2);
  const std::uint32_t compression = ReadLe(dib, 16, 4);
  const std::uint32_t coloursUsed = ReadLe(dib, 32, 4);
  std::size_t offset = headerSize;
  if (headerSize == kInfoHeaderSize && compression == kBitFields) offset += kColourMasksSize;
  const std::uint32_t paletteColours =
      coloursUsed != 0 ? coloursUsed : (bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0u);
  return offset + 4 * std::size_t{paletteColours};
}

// The BMP file of a bitmap resource: "BM", the file's size, two reserved words and where the
// pixels start, then the resource's bytes.
std::vector<std::byte> BmpFile(std::span<const std::byte> dib) {
  std::vector<std::byte> file;
  file.reserve(kFileHeaderSize + dib.size());
  file.push_back(std::byte{'B'});
  file.push_back(std::byte{'M'});
  PutLe(file, static_cast<std::uint32_t>(kFileHeaderSize + dib.size()), 4);
  PutLe(file, 0, 4);
  PutLe(file, static_cast<std::uint32_t>(kFileHeaderSize + PixelOffset(dib)), 4);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

// The bytes of the program's BITMAP resource with this id, or nothing.
std::span<const std::byte> DibResource(int id) {
  if (id <= 0 || id > 0xFFFF) return {};
  const HMODULE program = ::GetModuleHandleW(nullptr);
  const HRSRC found = ::FindResourceW(program, MAKEINTRESOURCEW(id), RT_BITMAP);
  if (found == nullptr) return {};
  const HGLOBAL loaded = ::LoadResource(program, found);
  const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  const DWORD size = ::SizeofResource(program, found);
  if (bytes == nullptr || size < kInfoHeaderSize) return {};
  return {static_cast<const std::byte*>(bytes), size};
}

}  // namespace

std::span<const std::byte> FindBitmapResource(int id) {
  static std::mutex mutex;
  static std::map<int, std::vector<std::byte>> files;  // nodes never move: spans stay valid
  const std::lock_guard lock(mutex);
  auto file = files.find(id);
  if (file == files.end()) {
    const std::span<const std::byte> dib = DibResource(id);
    if (dib.empty()) return {};
    file = files.emplace(id, BmpFile(dib)).first;
  }
  return file->second;
}
