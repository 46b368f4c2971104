#include "screen/bmp_file.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int64_t kMaxSide = 16384;
constexpr std::uint32_t kUncompressed = 0;

std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned>(bytes[at]) |
                                    static_cast<unsigned>(bytes[at + 1]) << 8);
}

std::int32_t ReadI32(std::span<const std::byte> bytes, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(bytes, at));
}

void WriteU32(std::vector<std::byte>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::byte>(value >> shift));
}

void WriteU16(std::vector<std::byte>& out, std::uint16_t value) {
  out.push_back(static_cast<std::byte>(value & 0xFF));
  out.push_back(static_cast<std::byte>(value >> 8));
}

PackedColour ColourAt(std::span<const std::byte> bytes, std::size_t at) {
  // Stored blue, green, red.
  return PackColour(static_cast<int>(bytes[at + 2]), static_cast<int>(bytes[at + 1]),
                    static_cast<int>(bytes[at]));
}

struct Layout {
  std::int64_t width;
  std::int64_t height;  // always positive here
  bool topDown;
  int bitsPerPixel;
  std::size_t paletteAt;
  std::size_t paletteEntries;
  std::size_t pixelsAt;
  std::size_t stride;
};

std::optional<Layout> ReadLayout(std::span<const std::byte> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  if (file[0] != std::byte{'B'} || file[1] != std::byte{'M'}) return std::nullopt;
  const std::uint32_t pixelsAt = ReadU32(file, 10);
  const std::uint32_t headerSize = ReadU32(file, kFileHeaderSize);
  if (headerSize < kInfoHeaderSize || headerSize > file.size() - kFileHeaderSize)
    return std::nullopt;

  Layout layout{};
  layout.width = ReadI32(file, 18);
  const std::int64_t height = ReadI32(file, 22);
  layout.topDown = height < 0;
  layout.height = height < 0 ? -height : height;
  const std::uint16_t planes = ReadU16(file, 26);
  layout.bitsPerPixel = ReadU16(file, 28);
  const std::uint32_t compression = ReadU32(file, 30);
  const std::uint32_t coloursUsed = ReadU32(file, 46);
  if (layout.width <= 0 || layout.width > kMaxSide || layout.height == 0 ||
      layout.height > kMaxSide || planes != 1 || compression != kUncompressed) {
    return std::nullopt;
  }
  if (layout.bitsPerPixel != 8 && layout.bitsPerPixel != 24 && layout.bitsPerPixel != 32) {
    return std::nullopt;
  }

  layout.paletteAt = kFileHeaderSize + headerSize;
  if (layout.bitsPerPixel == 8) {
    layout.paletteEntries = coloursUsed == 0 ? 256 : coloursUsed;
    if (layout.paletteEntries > 256) return std::nullopt;
    if (layout.paletteEntries * 4 > file.size() - layout.paletteAt) return std::nullopt;
  }

  layout.stride = static_cast<std::size_t>((layout.width * layout.bitsPerPixel + 31) / 32 * 4);
  layout.pixelsAt = pixelsAt;
  const auto pixelBytes = layout.stride * static_cast<std::size_t>(layout.height);
  if (pixelsAt > file.size() || pixelBytes > file.size() - pixelsAt) return std::nullopt;
  return layout;
}

// The file and info headers of a bottom-up file whose pixels follow a palette of this many
// entries (none for 24 bits).
std::vector<std::byte> BeginFile(int width, int height, int bitsPerPixel,
                                 std::size_t paletteEntries, std::size_t stride) {
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(height);
  const std::size_t pixelsAt = kFileHeaderSize + kInfoHeaderSize + paletteEntries * 4;

  std::vector<std::byte> file;
  file.reserve(pixelsAt + pixelBytes);
  file.push_back(std::byte{'B'});
  file.push_back(std::byte{'M'});
  WriteU32(file, static_cast<std::uint32_t>(pixelsAt + pixelBytes));
  WriteU32(file, 0);  // reserved
  WriteU32(file, static_cast<std::uint32_t>(pixelsAt));
  WriteU32(file, kInfoHeaderSize);
  WriteU32(file, static_cast<std::uint32_t>(width));
  WriteU32(file, static_cast<std::uint32_t>(height));  // positive: bottom-up
  WriteU16(file, 1);                                   // planes
  WriteU16(file, static_cast<std::uint16_t>(bitsPerPixel));
  WriteU32(file, kUncompressed);
  WriteU32(file, static_cast<std::uint32_t>(pixelBytes));
  WriteU32(file, 2835);  // 72 dots per inch, as pixels per metre
  WriteU32(file, 2835);
  WriteU32(file, static_cast<std::uint32_t>(paletteEntries));  // colours used
  WriteU32(file, 0);                                           // important colours
  return file;
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(std::span<const std::byte> file) {
  const std::optional<Layout> layout = ReadLayout(file);
  if (!layout) return std::nullopt;

  DecodedImage image;
  image.width = static_cast<int>(layout->width);
  image.height = static_cast<int>(layout->height);
  image.bitsPerPixel = layout->bitsPerPixel;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  const std::size_t bytesPerPixel = static_cast<std::size_t>(layout->bitsPerPixel / 8);

  for (int y = 0; y < image.height; ++y) {
    const int storedRow = layout->topDown ? y : image.height - 1 - y;
    const std::size_t rowAt =
        layout->pixelsAt + layout->stride * static_cast<std::size_t>(storedRow);
    PackedColour* out = &image.pixels[static_cast<std::size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at = rowAt + static_cast<std::size_t>(x) * bytesPerPixel;
      if (bytesPerPixel != 1) {
        out[x] = ColourAt(file, at);
        continue;
      }
      const auto index = static_cast<std::size_t>(file[at]);
      if (index >= layout->paletteEntries) return std::nullopt;
      out[x] = ColourAt(file, layout->paletteAt + index * 4);
    }
  }
  return image;
}

std::vector<std::byte> EncodeBmp24(int width, int height, std::span<const PackedColour> pixels) {
  const std::size_t stride = static_cast<std::size_t>((width * 24 + 31) / 32 * 4);
  std::vector<std::byte> file = BeginFile(width, height, 24, 0, stride);
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t rowStart = file.size();
    for (int x = 0; x < width; ++x) {
      const PackedColour colour = pixels[static_cast<std::size_t>(y) * width + x];
      file.push_back(static_cast<std::byte>(BlueOf(colour)));
      file.push_back(static_cast<std::byte>(GreenOf(colour)));
      file.push_back(static_cast<std::byte>(RedOf(colour)));
    }
    file.resize(rowStart + stride, std::byte{0});
  }
  return file;
}

std::vector<std::byte> EncodeBmp8(int width, int height, std::span<const PackedColour> palette,
                                  std::span<const std::uint8_t> indices) {
  const std::size_t stride = static_cast<std::size_t>((width * 8 + 31) / 32 * 4);
  std::vector<std::byte> file = BeginFile(width, height, 8, palette.size(), stride);
  for (const PackedColour colour : palette) {
    file.push_back(static_cast<std::byte>(BlueOf(colour)));
    file.push_back(static_cast<std::byte>(GreenOf(colour)));
    file.push_back(static_cast<std::byte>(RedOf(colour)));
    file.push_back(std::byte{0});
  }
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t rowStart = file.size();
    for (int x = 0; x < width; ++x) {
      file.push_back(static_cast<std::byte>(indices[static_cast<std::size_t>(y) * width + x]));
    }
    file.resize(rowStart + stride, std::byte{0});
  }
  return file;
}
