#include "res/embedded_file.h"
#include "res/icon_resources.h"

// The table embed_files.cmake writes from res/icons.
extern const std::span<const EmbeddedFile> kIconFiles;

std::span<const std::byte> FindEmbeddedFile(std::span<const EmbeddedFile> table, int id, int size) {
  for (const EmbeddedFile& file : table) {
    if (file.id == id && file.size == size) {
      return {reinterpret_cast<const std::byte*>(file.bytes), file.length};
    }
  }
  return {};
}

std::span<const std::byte> FindIconResource(int id, int size) {
  return FindEmbeddedFile(kIconFiles, id, size);
}
