#include "tools/draw_artwork/artwork.h"

#include <algorithm>
#include <cstdint>

#include "screen/bmp_file.h"
#include "tools/draw_artwork/buttons.h"
#include "tools/draw_artwork/icons.h"
#include "tools/draw_artwork/skin.h"
#include "tools/draw_artwork/view_pictures.h"

namespace {

PackedColour Packed(Rgba colour) { return PackColour(colour.r, colour.g, colour.b); }

}  // namespace

std::vector<BitmapArt> DrawBitmaps() {
  std::vector<BitmapArt> bitmaps;
  bitmaps.push_back({577, 24, skin::Draw()});
  for (const ButtonPicture& button : ButtonPictures()) {
    bitmaps.push_back({button.id, 24, DrawButton(button.face, button.state)});
  }
  for (ViewPicture& view : DrawViewPictures()) {
    bitmaps.push_back({view.id, view.bitsPerPixel, std::move(view.picture)});
  }
  return bitmaps;
}

std::vector<std::byte> EncodeBitmap(const Canvas& picture, int bitsPerPixel) {
  std::vector<PackedColour> colours;
  for (const Rgba& pixel : picture.Pixels()) colours.push_back(Packed(pixel));
  if (bitsPerPixel != 8) return EncodeBmp24(picture.Width(), picture.Height(), colours);

  std::vector<PackedColour> palette;
  std::vector<std::uint8_t> indices;
  for (const PackedColour colour : colours) {
    auto found = std::find(palette.begin(), palette.end(), colour);
    if (found == palette.end()) found = palette.insert(palette.end(), colour);
    indices.push_back(static_cast<std::uint8_t>(found - palette.begin()));
  }
  return EncodeBmp8(picture.Width(), picture.Height(), palette, indices);
}

std::vector<ArtworkFile> DrawArtworkFiles() {
  std::vector<ArtworkFile> files;
  for (const BitmapArt& bitmap : DrawBitmaps()) {
    files.push_back({"res/bitmaps/" + std::to_string(bitmap.id) + ".bmp", ArtworkKind::Bitmap,
                     bitmap.id, 0, EncodeBitmap(bitmap.picture, bitmap.bitsPerPixel)});
  }
  for (IconFile& icon : DrawIconFiles()) {
    files.push_back(
        {"res/icons/" + std::to_string(icon.id) + "-" + std::to_string(icon.size) + ".png",
         ArtworkKind::IconPng, icon.id, icon.size, std::move(icon.png)});
  }
  for (IcoFile& icon : DrawIcoFiles()) {
    files.push_back({"res/icons/" + std::to_string(icon.id) + ".ico", ArtworkKind::IconIco, icon.id,
                     0, std::move(icon.ico)});
  }
  return files;
}
