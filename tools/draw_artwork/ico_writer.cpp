#include "tools/draw_artwork/ico_writer.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "tools/draw_artwork/png_writer.h"

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kMaxPaletteColours = 16;

// Icon files are little-endian throughout.
void PutLe(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i)));
}

bool Transparent(Rgba pixel) { return pixel.a == 0; }

// Bytes of one bitmap row of `width` pixels at `bits` per pixel, padded to whole 32-bit words.
std::size_t RowBytes(int width, int bits) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

// The 16-colour palette: black first (transparent pixels show it under their mask), then the
// picture's opaque colours in the order they first appear, top row first. Nothing when the
// picture does not fit.
std::optional<std::vector<Rgba>> SixteenColourPalette(const Canvas& picture) {
  std::vector<Rgba> palette{kPureBlack};
  for (const Rgba pixel : picture.Pixels()) {
    if (Transparent(pixel)) continue;
    if (pixel.a != 255) return std::nullopt;
    if (std::find(palette.begin(), palette.end(), pixel) == palette.end()) {
      palette.push_back(pixel);
    }
  }
  if (palette.size() > kMaxPaletteColours) return std::nullopt;
  return palette;
}

// BITMAPINFOHEADER of an icon image: the height counts the colour rows and the mask rows.
void PutInfoHeader(std::vector<std::byte>& out, int size, int bits) {
  const auto side = static_cast<std::uint32_t>(size);
  PutLe(out, kInfoHeaderSize, 4);
  PutLe(out, side, 4);
  PutLe(out, 2 * side, 4);
  PutLe(out, 1, 2);  // planes
  PutLe(out, static_cast<std::uint32_t>(bits), 2);
  PutLe(out, 0, 4);  // BI_RGB
  PutLe(out, static_cast<std::uint32_t>(RowBytes(size, bits) + RowBytes(size, 1)) * side, 4);
  for (int i = 0; i < 4; ++i) PutLe(out, 0, 4);  // resolution, colours used and important
}

// The AND mask, bottom row first: a set bit where the picture is transparent.
void PutAndMask(std::vector<std::byte>& out, const Canvas& picture) {
  const int size = picture.Width();
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::byte> row(RowBytes(size, 1));
    for (int x = 0; x < size; ++x) {
      if (Transparent(picture.At(x, y))) row[x / 8] |= std::byte{0x80} >> (x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

std::vector<std::byte> Dib32(const Canvas& picture) {
  std::vector<std::byte> out;
  const int size = picture.Width();
  PutInfoHeader(out, size, 32);
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const Rgba pixel = picture.At(x, y);
      for (const std::uint8_t channel : {pixel.b, pixel.g, pixel.r, pixel.a}) {
        out.push_back(static_cast<std::byte>(channel));
      }
    }
  }
  PutAndMask(out, picture);
  return out;
}

std::vector<std::byte> Dib4(const Canvas& picture) {
  const std::optional<std::vector<Rgba>> palette = SixteenColourPalette(picture);
  if (!palette) return {};
  std::vector<std::byte> out;
  const int size = picture.Width();
  PutInfoHeader(out, size, 4);
  for (std::size_t i = 0; i < kMaxPaletteColours; ++i) {
    const Rgba colour = i < palette->size() ? (*palette)[i] : kPureBlack;
    for (const std::uint8_t channel : {colour.b, colour.g, colour.r, std::uint8_t{0}}) {
      out.push_back(static_cast<std::byte>(channel));
    }
  }
  const auto index = [&](Rgba pixel) {
    if (Transparent(pixel)) return 0u;
    return static_cast<unsigned>(std::find(palette->begin(), palette->end(), pixel) -
                                 palette->begin());
  };
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::byte> row(RowBytes(size, 4));
    for (int x = 0; x < size; ++x) {
      row[x / 2] |= static_cast<std::byte>(index(picture.At(x, y)) << (x % 2 == 0 ? 4 : 0));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  PutAndMask(out, picture);
  return out;
}

std::vector<std::byte> ImageData(const IcoImage& image) {
  switch (image.format) {
    case IcoFormat::Dib32: return Dib32(image.picture);
    case IcoFormat::Dib4: return Dib4(image.picture);
    case IcoFormat::Png: return EncodePngRgba(image.picture);
  }
  return {};
}

// ICONDIRENTRY: the size (0 standing for 256), colours in the palette (0 when there is none),
// planes, bits per pixel, and where the image's bytes lie.
void PutEntry(std::vector<std::byte>& out, const IcoImage& image, std::size_t length,
              std::size_t offset) {
  const auto side = static_cast<std::uint32_t>(image.picture.Width() % 256);
  PutLe(out, side, 1);
  PutLe(out, side, 1);
  PutLe(out, image.format == IcoFormat::Dib4 ? 16 : 0, 1);
  PutLe(out, 0, 1);  // reserved
  PutLe(out, 1, 2);  // planes
  PutLe(out, image.format == IcoFormat::Dib4 ? 4 : 32, 2);
  PutLe(out, static_cast<std::uint32_t>(length), 4);
  PutLe(out, static_cast<std::uint32_t>(offset), 4);
}

bool Storable(const IcoImage& image) {
  const Canvas& picture = image.picture;
  if (picture.Width() != picture.Height()) return false;
  if (picture.Width() < 1 || picture.Width() > 256) return false;
  return image.format != IcoFormat::Dib4 || FitsSixteenColours(picture);
}

}  // namespace

bool FitsSixteenColours(const Canvas& picture) { return SixteenColourPalette(picture).has_value(); }

std::vector<std::byte> EncodeIco(std::span<const IcoImage> images) {
  if (images.empty() || !std::ranges::all_of(images, Storable)) return {};
  std::vector<std::vector<std::byte>> data;
  for (const IcoImage& image : images) data.push_back(ImageData(image));

  std::vector<std::byte> out;
  PutLe(out, 0, 2);  // reserved
  PutLe(out, 1, 2);  // an icon, not a cursor
  PutLe(out, static_cast<std::uint32_t>(images.size()), 2);
  std::size_t offset = kDirectorySize + kEntrySize * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    PutEntry(out, images[i], data[i].size(), offset);
    offset += data[i].size();
  }
  for (const std::vector<std::byte>& bytes : data)
    out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}
