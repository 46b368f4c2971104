#include "res/bitmap_resources.h"
#include "res/embedded_file.h"
#include "res/icon_resources.h"

// The tables embed_files.cmake writes from res/bitmaps and res/icons.
extern const std::span<const EmbeddedFile> kBitmapFiles;
extern const std::span<const EmbeddedFile> kIconFiles;

std::span<const std::byte> FindEmbeddedFile(std::span<const EmbeddedFile> table, int id, int size) {
  for (const EmbeddedFile& file : table) {
    if (file.id == id && file.size == size) {
      return {reinterpret_cast<const std::byte*>(file.bytes), file.length};
    }
  }
  return {};
}

std::span<const std::byte> FindBitmapResource(int id) {
  return FindEmbeddedFile(kBitmapFiles, id, 0);
}

std::span<const std::byte> FindIconResource(int id, int size) {
  return FindEmbeddedFile(kIconFiles, id, size);
}
