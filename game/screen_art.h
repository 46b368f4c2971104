#pragma once

#include "game/canvas.h"
#include "game/scene.h"

namespace glimfield {

// The screens other than the bare play field: what covers the field, the dialogs and their
// buttons, and the play field's own overlays (the banner and the pause).
void DrawScreen(Canvas& canvas, const Scene& scene);

}  // namespace glimfield
