#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "screen/bmp_file.h"

namespace {

std::vector<PackedColour> Gradient(int width, int height) {
  std::vector<PackedColour> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(PackColour(x * 40, y * 50, x + y));
  }
  return pixels;
}

void PutU32(std::vector<std::byte>& file, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::byte>(value >> (8 * i));
}

// A 3 x 2 top-down 8-bit file with a palette of three colours.
std::vector<std::byte> PaletteFile() {
  std::vector<std::byte> file = EncodeBmp24(1, 1, std::vector<PackedColour>{0});
  file.resize(54);
  PutU32(file, 22, static_cast<std::uint32_t>(-2));  // top-down
  file[28] = std::byte{8};
  PutU32(file, 46, 3);                                                        // colours used
  const std::uint8_t palette[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};  // red, green, blue
  for (std::uint8_t byte : palette) file.push_back(std::byte{byte});
  PutU32(file, 10, static_cast<std::uint32_t>(file.size()));
  PutU32(file, 18, 3);
  const std::uint8_t rows[] = {0, 1, 2, 0, 2, 1, 0, 0};  // two rows of 3, padded to 4
  for (std::uint8_t byte : rows) file.push_back(std::byte{byte});
  PutU32(file, 2, static_cast<std::uint32_t>(file.size()));
  return file;
}

TEST(BmpFile, RoundTripsTwentyFourBitPicturesOfEveryRowPadding) {
  for (int width = 1; width <= 5; ++width) {
    const std::vector<PackedColour> pixels = Gradient(width, 3);
    const std::vector<std::byte> file = EncodeBmp24(width, 3, pixels);
    const std::optional<DecodedImage> image = DecodeBmp(file);
    ASSERT_TRUE(image) << width;
    EXPECT_EQ(image->width, width);
    EXPECT_EQ(image->height, 3);
    EXPECT_EQ(image->bitsPerPixel, 24);
    EXPECT_EQ(image->pixels, pixels) << width;
  }
}

TEST(BmpFile, DecodesTopDownPaletteFiles) {
  const std::optional<DecodedImage> image = DecodeBmp(PaletteFile());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->bitsPerPixel, 8);
  const PackedColour red = PackColour(255, 0, 0), green = PackColour(0, 255, 0),
                     blue = PackColour(0, 0, 255);
  EXPECT_EQ(image->pixels, (std::vector<PackedColour>{red, green, blue, blue, green, red}));
}

TEST(BmpFile, RejectsMalformedFiles) {
  const std::vector<std::byte> good = EncodeBmp24(3, 2, Gradient(3, 2));
  struct Case {
    const char* name;
    std::size_t at;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"signature", 0, 0x4D42 ^ 0x0101},
      {"pixel data past the end", 10, 60},
      {"header size too small", 14, 12},
      {"header size past the end", 14, 4000},
      {"zero width", 18, 0},
      {"negative width", 18, 0xFFFFFFFF},
      {"zero height", 22, 0},
      {"huge height", 22, 1u << 30},
      {"compressed", 30, 1},
      {"16 bits per pixel", 28, 16},
  };
  for (const Case& c : cases) {
    std::vector<std::byte> file = good;
    PutU32(file, c.at, c.value);
    EXPECT_FALSE(DecodeBmp(file)) << c.name;
  }

  std::vector<std::byte> badIndex = PaletteFile();
  badIndex[badIndex.size() - 3] = std::byte{3};  // past the three palette entries
  EXPECT_FALSE(DecodeBmp(badIndex)) << "palette index past the palette";
  EXPECT_FALSE(DecodeBmp({})) << "empty file";
}

// Every truncation of a good file, and many randomly damaged copies, decode or fail cleanly:
// under the address sanitizer any read outside the file stops the test.
TEST(BmpFile, SurvivesTruncatedAndCorruptFiles) {
  const std::vector<std::vector<std::byte>> seeds{EncodeBmp24(7, 5, Gradient(7, 5)), PaletteFile()};
  std::mt19937 random(20261212);
  for (const std::vector<std::byte>& seed : seeds) {
    for (std::size_t length = 0; length < seed.size(); ++length) {
      const std::vector<std::byte> truncated(seed.begin(), seed.begin() + length);
      EXPECT_FALSE(DecodeBmp(truncated)) << "truncated to " << length;
    }
    for (int round = 0; round < 20000; ++round) {
      std::vector<std::byte> damaged = seed;
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes; ++i) {
        damaged[random() % damaged.size()] = static_cast<std::byte>(random());
      }
      const std::optional<DecodedImage> image = DecodeBmp(damaged);
      if (image) {
        ASSERT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) * image->height);
      }
    }
  }
}

}  // namespace
