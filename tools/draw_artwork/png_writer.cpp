#include "tools/draw_artwork/png_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::size_t kStoredBlockLimit = 65535;

void PutU32(std::vector<std::byte>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::byte>(value >> shift));
}

void PutByte(std::vector<std::byte>& out, unsigned value) {
  out.push_back(static_cast<std::byte>(value & 0xFF));
}

// A chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::byte>& out, std::string_view type, std::span<const std::byte> data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  for (char c : type) PutByte(out, static_cast<unsigned char>(c));
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(std::span(out).subspan(typeAt)));
}

// A zlib stream (RFC 1950) of stored deflate blocks (RFC 1951).
std::vector<std::byte> StoredZlib(std::span<const std::byte> data) {
  std::vector<std::byte> out;
  PutByte(out, 0x78);  // deflate, 32K window
  PutByte(out, 0x01);  // no dictionary, fastest; 0x7801 is a multiple of 31
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kStoredBlockLimit, data.size() - at);
    const bool last = at + length == data.size();
    PutByte(out, last ? 1 : 0);
    PutByte(out, static_cast<unsigned>(length));
    PutByte(out, static_cast<unsigned>(length >> 8));
    PutByte(out, static_cast<unsigned>(~length));
    PutByte(out, static_cast<unsigned>(~length >> 8));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < data.size());
  PutU32(out, Adler32(data));
  return out;
}

std::vector<std::byte> Header(const Canvas& canvas, unsigned bitDepth, unsigned colourType) {
  std::vector<std::byte> header;
  PutU32(header, static_cast<std::uint32_t>(canvas.Width()));
  PutU32(header, static_cast<std::uint32_t>(canvas.Height()));
  PutByte(header, bitDepth);
  PutByte(header, colourType);
  PutByte(header, 0);  // deflate
  PutByte(header, 0);  // adaptive filtering; every row uses filter 0, none
  PutByte(header, 0);  // not interlaced
  return header;
}

std::vector<std::byte> Begin(const Canvas& canvas, unsigned bitDepth, unsigned colourType) {
  std::vector<std::byte> file;
  for (unsigned byte : {0x89u, 0x50u, 0x4Eu, 0x47u, 0x0Du, 0x0Au, 0x1Au, 0x0Au}) {
    PutByte(file, byte);
  }
  PutChunk(file, "IHDR", Header(canvas, bitDepth, colourType));
  return file;
}

void Finish(std::vector<std::byte>& file, std::span<const std::byte> scanlines) {
  PutChunk(file, "IDAT", StoredZlib(scanlines));
  PutChunk(file, "IEND", {});
}

}  // namespace

std::uint32_t Crc32(std::span<const std::byte> bytes) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::byte byte : bytes) {
    crc = kTable[(crc ^ static_cast<std::uint32_t>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::byte> bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1, b = 0;
  for (std::byte byte : bytes) {
    a = (a + static_cast<std::uint32_t>(byte)) % kModulus;
    b = (b + a) % kModulus;
  }
  return b << 16 | a;
}

std::vector<std::byte> EncodePngRgba(const Canvas& canvas) {
  std::vector<std::byte> scanlines;
  for (int y = 0; y < canvas.Height(); ++y) {
    PutByte(scanlines, 0);
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgba pixel = canvas.At(x, y);
      for (unsigned channel : {pixel.r, pixel.g, pixel.b, pixel.a}) PutByte(scanlines, channel);
    }
  }
  std::vector<std::byte> file = Begin(canvas, 8, 6);
  Finish(file, scanlines);
  return file;
}

std::vector<std::byte> EncodePngPalette16(const Canvas& canvas) {
  std::vector<Rgba> colours;
  std::vector<unsigned> indices;
  for (const Rgba& pixel : canvas.Pixels()) {
    auto found = std::find(colours.begin(), colours.end(), pixel);
    if (found == colours.end()) {
      if (colours.size() == 16) return {};
      found = colours.insert(colours.end(), pixel);
    }
    indices.push_back(static_cast<unsigned>(found - colours.begin()));
  }

  std::vector<std::byte> scanlines;
  const auto width = static_cast<std::size_t>(canvas.Width());
  for (std::size_t row = 0; row < indices.size() / width; ++row) {
    PutByte(scanlines, 0);
    for (std::size_t x = 0; x < width; x += 2) {
      const unsigned high = indices[row * width + x];
      const unsigned low = x + 1 < width ? indices[row * width + x + 1] : 0;
      PutByte(scanlines, high << 4 | low);
    }
  }

  std::vector<std::byte> palette, alphas;
  for (const Rgba& colour : colours) {
    for (unsigned channel : {colour.r, colour.g, colour.b}) PutByte(palette, channel);
    PutByte(alphas, colour.a);
  }
  // Entries past the last translucent one are opaque without being listed.
  while (!alphas.empty() && alphas.back() == std::byte{255}) alphas.pop_back();

  std::vector<std::byte> file = Begin(canvas, 4, 3);
  PutChunk(file, "PLTE", palette);
  if (!alphas.empty()) PutChunk(file, "tRNS", alphas);
  Finish(file, scanlines);
  return file;
}
