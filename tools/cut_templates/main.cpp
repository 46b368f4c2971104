// Writes every template and picture cut from the game into a folder, as <id>.bmp.
//
//   cut-templates [FOLDER]     (default: res/bitmaps)

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/cut_templates/template_catalogue.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "res/bitmaps";
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "cut-templates: %s is not a folder\n", folder.string().c_str());
    return 2;
  }
  int written = 0;
  for (const TemplateCut& cut : TemplateCatalogue()) {
    const auto file = CutTemplate(cut);
    const std::filesystem::path path = folder / (std::to_string(cut.id) + ".bmp");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out) {
      std::fprintf(stderr, "cut-templates: cannot write %s\n", path.string().c_str());
      return 1;
    }
    ++written;
  }
  std::printf("cut-templates: wrote %d pictures to %s\n", written, folder.string().c_str());
  return 0;
}
