// Draws Tessaro's own artwork and writes it into the repository: the skin, the button and
// board view pictures into res/bitmaps, the icons into res/icons.
//
//   draw-artwork [REPO_ROOT]     (default: .)

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/draw_artwork/artwork.h"

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : ".";
  if (!std::filesystem::is_directory(root / "res")) {
    std::fprintf(stderr, "draw-artwork: %s has no res folder\n", root.string().c_str());
    return 2;
  }
  int written = 0;
  for (const ArtworkFile& file : DrawArtworkFiles()) {
    const std::filesystem::path path = root / file.path;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    if (!out) {
      std::fprintf(stderr, "draw-artwork: cannot write %s\n", path.string().c_str());
      return 1;
    }
    ++written;
  }
  std::printf("draw-artwork: wrote %d files under %s\n", written, root.string().c_str());
  return 0;
}
