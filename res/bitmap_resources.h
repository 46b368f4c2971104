#pragma once

#include <cstddef>
#include <span>

// The bytes of the bitmap resource with this id (a BMP file), or nothing when the program has
// no such resource. On Windows they come from the program's own BITMAP resources, elsewhere
// from the files compiled in; either way they stay valid while the program runs. Safe to call
// from any thread.
std::span<const std::byte> FindBitmapResource(int id);
