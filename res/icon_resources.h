#pragma once

#include <cstddef>
#include <span>

// The bytes of the icon resource with this id drawn at this size in pixels (a PNG file), or
// nothing when the program has no such icon at that size.
std::span<const std::byte> FindIconResource(int id, int size);
