#include "res/bitmap_resources.h"
#include "res/embedded_file.h"

// The table embed_files.cmake writes from res/bitmaps.
extern const std::span<const EmbeddedFile> kBitmapFiles;

std::span<const std::byte> FindBitmapResource(int id) {
  return FindEmbeddedFile(kBitmapFiles, id, 0);
}
