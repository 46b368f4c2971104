#pragma once

#include "game/canvas.h"
#include "game/scene.h"

namespace glimfield {

// What surrounds the field on every screen: the sand, the title plate with its sun emblem
// (which holds the anchor), the wooden frame and the power-up bar.
void DrawSurroundings(Canvas& canvas, const Scene& scene);

}  // namespace glimfield
