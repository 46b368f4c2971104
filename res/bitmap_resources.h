#pragma once

#include <cstddef>
#include <span>

// The bytes of the bitmap resource with this id (a BMP file), or nothing when the program has
// no such resource.
std::span<const std::byte> FindBitmapResource(int id);
