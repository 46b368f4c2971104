#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/scene.h"

// Every recognition template and button picture that is cut from the game: which scene shows
// it and which box of the game area holds it.
struct TemplateCut {
  int id;
  glimfield::Scene scene;
  glimfield::Box box;  // game coordinates
};

std::vector<TemplateCut> TemplateCatalogue();

// The BMP file of a cut: the box of the rendered scene as a 24-bit picture.
std::vector<std::byte> CutTemplate(const TemplateCut& cut);
