#pragma once

#include <cstddef>
#include <span>

// A file of res/ compiled into the program: its resource id, the size in pixels it is drawn at
// (0 when it has only one), and its bytes.
struct EmbeddedFile {
  int id;
  int size;
  const unsigned char* bytes;
  std::size_t length;
};

// The bytes of the table's file with this id and size, or nothing.
std::span<const std::byte> FindEmbeddedFile(std::span<const EmbeddedFile> table, int id, int size);
