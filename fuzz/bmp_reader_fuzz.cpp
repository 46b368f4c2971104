// Feeds arbitrary bytes to the BMP reader as a file. What it decodes must be a consistent
// image, and that image written as a 24-bit BMP must decode again to the same pixels.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "screen/bmp_file.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckImage(const DecodedImage& image) {
  Check(image.width > 0 && image.width <= 16384 && image.height > 0 && image.height <= 16384);
  Check(image.bitsPerPixel == 8 || image.bitsPerPixel == 24 || image.bitsPerPixel == 32);
  Check(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height);
  for (const PackedColour colour : image.pixels) Check(colour <= 0xFFFFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<DecodedImage> image =
      DecodeBmp(std::as_bytes(std::span<const std::uint8_t>(data, size)));
  if (!image) return 0;
  CheckImage(*image);

  const std::optional<DecodedImage> again =
      DecodeBmp(EncodeBmp24(image->width, image->height, image->pixels));
  Check(again.has_value());
  Check(again->width == image->width && again->height == image->height);
  Check(again->bitsPerPixel == 24 && again->pixels == image->pixels);
  return 0;
}
