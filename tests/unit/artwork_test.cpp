#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "res/bitmap_resources.h"
#include "res/icon_resources.h"
#include "screen/bmp_file.h"
#include "tools/draw_artwork/artwork.h"
#include "tools/draw_artwork/icons.h"
#include "tools/draw_artwork/palette.h"

namespace {

enum class Key { None, Own, Black };

struct PictureCase {
  int id;
  int width;
  int height;
  int bitsPerPixel;
  Key key;
};

// Every picture the program embeds from the artwork, as the code that draws it expects it.
std::vector<PictureCase> PictureCases() {
  std::vector<PictureCase> cases = {
      {577, 227, 328, 24, Key::None}, {573, 10, 10, 24, Key::Black},
      {574, 12, 12, 24, Key::Own},    {5104, 10, 11, 24, Key::Own},
      {5105, 10, 11, 8, Key::Own},    {5106, 10, 10, 24, Key::Black},
      {5107, 10, 10, 24, Key::Own},   {5108, 10, 10, 24, Key::Black},
      {5109, 12, 12, 24, Key::Own},   {5110, 31, 11, 24, Key::Own},
      {5111, 31, 11, 24, Key::Own},
  };
  for (int id = 50; id <= 73; ++id) cases.push_back({id, 99, 33, 24, Key::None});
  return cases;
}

// The buttons' pictures by state: normal, hover, pressed, disabled.
struct ButtonCase {
  int normal;
  int hover;
  int pressed;
  int disabled;
};
constexpr ButtonCase kButtons[] = {
    {52, 50, 51, 53}, {66, 67, 68, 69}, {56, 54, 55, 57},
    {70, 71, 72, 73}, {60, 58, 59, 61}, {64, 62, 63, 65},
};

DecodedImage Embedded(int id) {
  const std::optional<DecodedImage> image = DecodeBmp(FindBitmapResource(id));
  EXPECT_TRUE(image) << id;
  return image.value_or(DecodedImage{});
}

PackedColour Packed(Rgba colour) { return PackColour(colour.r, colour.g, colour.b); }

int Luma(PackedColour colour) {
  return (299 * RedOf(colour) + 587 * GreenOf(colour) + 114 * BlueOf(colour)) / 1000;
}

double MeanLuma(const DecodedImage& image) {
  double sum = 0;
  for (PackedColour pixel : image.pixels) sum += Luma(pixel);
  return image.pixels.empty() ? 0 : sum / static_cast<double>(image.pixels.size());
}

// True when every pixel of the key colour is joined to the picture's edge through pixels of
// the key colour: the key only shows round the outside, never as a hole in the picture.
bool KeyOnlyOutside(const DecodedImage& image, PackedColour key) {
  const int width = image.width, height = image.height;
  std::vector<bool> reached(image.pixels.size(), false);
  std::vector<int> pending;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const int at = y * width + x;
    if (reached[at] || image.pixels[at] != key) return;
    reached[at] = true;
    pending.push_back(at);
  };
  for (int x = 0; x < width; ++x) visit(x, 0), visit(x, height - 1);
  for (int y = 0; y < height; ++y) visit(0, y), visit(width - 1, y);
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    visit(at % width - 1, at / width), visit(at % width + 1, at / width);
    visit(at % width, at / width - 1), visit(at % width, at / width + 1);
  }
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (image.pixels[i] == key && !reached[i]) return false;
  }
  return true;
}

TEST(Artwork, EveryPictureHasItsSizeAndDepth) {
  for (const PictureCase& c : PictureCases()) {
    const DecodedImage image = Embedded(c.id);
    EXPECT_EQ(image.width, c.width) << c.id;
    EXPECT_EQ(image.height, c.height) << c.id;
    EXPECT_EQ(image.bitsPerPixel, c.bitsPerPixel) << c.id;
  }
}

TEST(Artwork, EveryIconHasItsSizeAndKind) {
  struct IconCase {
    int id;
    int size;
    int bitDepth;
    int colourType;  // 6 RGBA, 3 palette
  };
  std::vector<IconCase> cases = {{137, 16, 4, 3}, {138, 16, 4, 3}};
  for (int size : {16, 24, 32, 48, 64, 128, 256}) cases.push_back({128, size, 8, 6});
  for (const IconCase& c : cases) {
    const std::span<const std::byte> png = FindIconResource(c.id, c.size);
    ASSERT_GE(png.size(), 33u) << c.id << "-" << c.size;
    const auto byte = [&](std::size_t at) { return static_cast<int>(png[at]); };
    const auto u32 = [&](std::size_t at) {
      return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    };
    EXPECT_EQ(u32(0), static_cast<int>(0x89504E47u)) << c.id << "-" << c.size;
    EXPECT_EQ(u32(12), 0x49484452) << "IHDR first";
    EXPECT_EQ(u32(16), c.size) << c.id;
    EXPECT_EQ(u32(20), c.size) << c.id;
    EXPECT_EQ(byte(24), c.bitDepth) << c.id << "-" << c.size;
    EXPECT_EQ(byte(25), c.colourType) << c.id << "-" << c.size;
  }
  EXPECT_TRUE(FindIconResource(128, 20).empty());
}

// A file of the repository as committed (the .ico files are compiled only into the Windows
// resources, not embedded).
std::vector<std::byte> RepositoryFile(const std::string& path) {
  std::ifstream in(std::filesystem::path(TESSARO_SOURCE_DIR) / path, std::ios::binary);
  std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::byte> bytes(chars.size());
  std::transform(chars.begin(), chars.end(), bytes.begin(),
                 [](char c) { return static_cast<std::byte>(c); });
  return bytes;
}

TEST(Artwork, CommittedFilesAreTheToolsOutput) {
  const std::vector<ArtworkFile> files = DrawArtworkFiles();
  EXPECT_EQ(files.size(), PictureCases().size() + 9 + 3);
  for (const ArtworkFile& file : files) {
    std::vector<std::byte> onDisk;
    std::span<const std::byte> committed;
    switch (file.kind) {
      case ArtworkKind::Bitmap: committed = FindBitmapResource(file.id); break;
      case ArtworkKind::IconPng: committed = FindIconResource(file.id, file.iconSize); break;
      case ArtworkKind::IconIco: committed = onDisk = RepositoryFile(file.path); break;
    }
    EXPECT_TRUE(
        std::equal(file.bytes.begin(), file.bytes.end(), committed.begin(), committed.end()))
        << file.path << " is out of date: run build/tools/draw-artwork .";
  }
}

// One image of an .ico file as its directory entry and header describe it.
struct IcoEntry {
  int size;
  int bitsPerPixel;
  bool png;
  Rgba centre;        // read from the bitmap; left default for a PNG
  bool cornerMasked;  // the AND mask's bit of the top-left pixel
};

std::vector<IcoEntry> ReadIco(std::span<const std::byte> ico) {
  const auto u8 = [&](std::size_t at) { return static_cast<int>(ico[at]); };
  const auto u16 = [&](std::size_t at) { return u8(at) | u8(at + 1) << 8; };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  std::vector<IcoEntry> entries;
  if (ico.size() < 6 || u16(0) != 0 || u16(2) != 1) return entries;
  for (int i = 0; i < u16(4); ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    const std::size_t at = static_cast<std::size_t>(u32(entry + 12));
    IcoEntry read{
        u8(entry) == 0 ? 256 : u8(entry), u16(entry + 6), u32(at) == 0x474E5089, {}, false};
    if (!read.png) {
      const int size = read.size, bits = u16(at + 14);
      EXPECT_EQ(u32(at + 4), size);
      EXPECT_EQ(u32(at + 8), 2 * size) << "colour rows and mask rows";
      EXPECT_EQ(bits, read.bitsPerPixel);
      const std::size_t pixels = at + 40 + (bits == 4 ? 64 : 0);
      const std::size_t row = static_cast<std::size_t>((size * bits + 31) / 32 * 4);
      const std::size_t centreRow = pixels + row * static_cast<std::size_t>(size - 1 - size / 2);
      if (bits == 32) {
        const std::size_t p = centreRow + 4 * static_cast<std::size_t>(size / 2);
        read.centre = {static_cast<std::uint8_t>(u8(p + 2)), static_cast<std::uint8_t>(u8(p + 1)),
                       static_cast<std::uint8_t>(u8(p)), static_cast<std::uint8_t>(u8(p + 3))};
      } else {
        const int pair = u8(centreRow + static_cast<std::size_t>(size / 4));
        const std::size_t colour =
            at + 40 + 4 * static_cast<std::size_t>(size / 2 % 2 == 0 ? pair >> 4 : pair & 15);
        read.centre = {static_cast<std::uint8_t>(u8(colour + 2)),
                       static_cast<std::uint8_t>(u8(colour + 1)),
                       static_cast<std::uint8_t>(u8(colour)), 255};
      }
      const std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32 * 4);
      const std::size_t topMaskRow = pixels + row * static_cast<std::size_t>(size) +
                                     maskRow * static_cast<std::size_t>(size - 1);
      read.cornerMasked = (u8(topMaskRow) & 0x80) != 0;
    }
    entries.push_back(read);
  }
  return entries;
}

TEST(Artwork, EveryIcoHoldsItsSizesInTheirForms) {
  struct IcoCase {
    int id;
    std::vector<IcoEntry> entries;
  };
  const Rgba kPngEntry{};
  const IcoCase cases[] = {
      {128,
       {{16, 32, false, DrawAppIcon(16).At(8, 8), true},
        {32, 32, false, DrawAppIcon(32).At(16, 16), true},
        {48, 32, false, DrawAppIcon(48).At(24, 24), true},
        {256, 32, true, kPngEntry, false}}},
      {137, {{16, 4, false, DrawOpenFolderIcon().At(8, 8), true}}},
      {138, {{16, 4, false, DrawPlayIcon().At(8, 8), true}}},
  };
  for (const IcoCase& c : cases) {
    const std::vector<std::byte> ico = RepositoryFile("res/icons/" + std::to_string(c.id) + ".ico");
    const std::vector<IcoEntry> entries = ReadIco(ico);
    ASSERT_EQ(entries.size(), c.entries.size()) << c.id;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const IcoEntry& read = entries[i];
      const IcoEntry& expected = c.entries[i];
      EXPECT_EQ(read.size, expected.size) << c.id;
      EXPECT_EQ(read.bitsPerPixel, expected.bitsPerPixel) << c.id << " at " << read.size;
      EXPECT_EQ(read.png, expected.png) << c.id << " at " << read.size;
      EXPECT_EQ(read.centre, expected.centre) << c.id << " at " << read.size;
      EXPECT_EQ(read.cornerMasked, expected.cornerMasked) << c.id << " at " << read.size;
    }
  }
}

TEST(Artwork, KeyColoursShowOnlyWhereThePictureIsTransparent) {
  for (const PictureCase& c : PictureCases()) {
    if (c.key == Key::None) continue;
    const DecodedImage image = Embedded(c.id);
    const PackedColour key = c.key == Key::Own ? Packed(palette::kOwnKey) : 0x000000;
    EXPECT_EQ(image.pixels.at(0), key) << c.id << ": the top-left corner is transparent";
    EXPECT_TRUE(KeyOnlyOutside(image, key)) << c.id;
    EXPECT_LT(std::count(image.pixels.begin(), image.pixels.end(), key),
              static_cast<long>(image.pixels.size() / 2))
        << c.id << " is mostly picture";
  }
}

TEST(Artwork, ButtonStatesFollowTheirLooks) {
  const PackedColour well = Packed(palette::kWellFloor);
  for (const ButtonCase& c : kButtons) {
    const DecodedImage normal = Embedded(c.normal), hover = Embedded(c.hover);
    const DecodedImage pressed = Embedded(c.pressed), disabled = Embedded(c.disabled);
    EXPECT_GT(MeanLuma(hover), MeanLuma(normal) + 10) << c.hover << " lights up";
    EXPECT_LT(MeanLuma(pressed), MeanLuma(normal)) << c.pressed << " sinks";
    EXPECT_NE(pressed.pixels, normal.pixels) << c.pressed;
    for (PackedColour pixel : disabled.pixels) {
      const bool grey = RedOf(pixel) == GreenOf(pixel) && GreenOf(pixel) == BlueOf(pixel);
      ASSERT_TRUE(grey || pixel == well) << c.disabled << " is grey but for the well";
    }
    // The corners show the well, so every state sits seamlessly in it.
    for (const DecodedImage* image : {&normal, &hover, &pressed, &disabled}) {
      EXPECT_EQ(image->pixels.front(), well);
      EXPECT_EQ(image->pixels.back(), well);
    }
  }
}

// The skin under everything other code draws on it is light and even, so text and squares
// read on it; the panels round those places are light too, their labels aside.
TEST(Artwork, TheSkinIsLightAndCalmWhereOtherCodeDraws) {
  struct Area {
    const char* what;
    int left, top, right, bottom;  // inclusive
    bool calm;                     // nothing of the artwork's own inside
  };
  constexpr Area kAreas[] = {
      {"board", 42, 18, 201, 177, true},
      {"power-up labels and markers", 9, 154, 39, 179, true},
      {"games and tokens", 9, 190, 98, 219, true},
      {"best", 118, 190, 207, 207, true},
      {"status line", 9, 310, 166, 327, true},
      {"clock", 158, 308, 226, 325, true},
      {"news strip", 142, 309, 224, 322, true},
      {"display panel", 5, 5, 221, 179, false},
      {"stats panel", 9, 188, 208, 220, false},
  };
  const DecodedImage skin = Embedded(577);
  ASSERT_EQ(skin.width, 227);
  for (const Area& area : kAreas) {
    int darkest = 255, lightest = 0, light = 0, all = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) {
        const int luma = Luma(skin.pixels.at(static_cast<std::size_t>(y) * skin.width + x));
        darkest = std::min(darkest, luma);
        lightest = std::max(lightest, luma);
        light += luma >= 190 ? 1 : 0;
        ++all;
      }
    }
    EXPECT_GE(light * 100, all * 97) << area.what << " is light";
    if (!area.calm) continue;
    EXPECT_GE(darkest, 190) << area.what << " is light throughout";
    EXPECT_LE(lightest - darkest, 48) << area.what << " is calm";
  }
}

TEST(Artwork, TheAppIconIsTransparentRoundItsMark) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const Canvas icon = DrawAppIcon(size);
    EXPECT_EQ(icon.At(0, 0).a, 0) << size;
    EXPECT_EQ(icon.At(size - 1, size - 1).a, 0) << size;
    EXPECT_EQ(icon.At(size / 2, size / 2).a, 255) << size;
  }
}

}  // namespace
