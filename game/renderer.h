#pragma once

#include <cstdint>
#include <span>

#include "game/scene.h"

namespace glimfield {

// Draws the whole game area for the scene into pixels: kAreaWidth x kAreaHeight values of
// 0x00RRGGBB, top row first. Pixel art only: no fonts, no smoothing, so every pixel is exact.
void Render(const Scene& scene, std::span<std::uint32_t> pixels);

}  // namespace glimfield
