#pragma once

#include <cstddef>
#include <vector>

#include "tools/draw_artwork/canvas.h"

// The program's icons: its own mark in every size a desktop asks for, and two small toolbar
// pictures.

inline constexpr int kAppIconId = 128;
inline constexpr int kOpenFolderIconId = 137;
inline constexpr int kPlayIconId = 138;

// Tessaro's mark: a three-by-three patch of board under a lens, one square singled out in
// yellow with a red diamond. Each size is laid out on its own whole pixels rather than scaled,
// so small sizes stay crisp; the lens appears from 32 pixels up.
Canvas DrawAppIcon(int size);
Canvas DrawOpenFolderIcon();  // 16 x 16, at most 16 colours
Canvas DrawPlayIcon();        // 16 x 16, at most 16 colours

struct IconFile {
  int id;
  int size;
  std::vector<std::byte> png;
};

// Every icon file: the mark as RGBA PNGs, the two small ones as 4-bit palette PNGs.
std::vector<IconFile> DrawIconFiles();

// The sizes of the mark the Windows icon holds.
inline constexpr int kAppIcoSizes[] = {16, 32, 48, 256};

struct IcoFile {
  int id;
  std::vector<std::byte> ico;
};

// The Windows icon files: the mark at kAppIcoSizes (32-bit bitmaps, PNG at 256 pixels), and the
// two small ones at 16 pixels in 16 colours (32-bit should they ever need more).
std::vector<IcoFile> DrawIcoFiles();
