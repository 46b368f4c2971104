#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/capture.h"
#include "platform/types.h"
#include "screen/colour.h"
#include "screen/colour_mask.h"

// The pixel container of recognition: a capture of a screen rectangle, or a template loaded
// from the program's bitmap resources.
//
// Pixels are 4 bytes each (blue, green, red, unused) in rows stored bottom-up: the byte index
// of pixel (x, y), y counted from the top, is ((height - 1 - y) * width + x) * 4. Reads return
// the packed 0x00BBGGRR colour.
// Displays of this many bits per pixel or fewer show their colours through a palette.
inline constexpr int kPaletteDepth = 8;

class CExtBitmap {
 public:
  CExtBitmap() = default;
  // A bitmap of the given colours, top row first; for pictures made by the program itself.
  CExtBitmap(int width, int height, std::span<const PackedColour> pixels, int bitsPerPixel = 32);
  // A black bitmap of this size, to draw into.
  CExtBitmap(int width, int height);

  CExtBitmap(CExtBitmap&&) noexcept = default;
  CExtBitmap& operator=(CExtBitmap&&) noexcept = default;
  CExtBitmap(const CExtBitmap&) = delete;
  CExtBitmap& operator=(const CExtBitmap&) = delete;

  Size GetSize() const { return {m_nWidth, m_nHeight}; }
  bool HasBits() const { return !m_bits.empty(); }
  // Bits per pixel of what the pixels came from: the display's depth for a capture, the
  // file's for a loaded bitmap. The pixels themselves are always 32-bit.
  int GetSourceDepth() const { return m_nSourceDepth; }

  // The colour of pixel (x, y), y from the top; 0 without bits or when the byte index falls
  // outside the buffer. Only the index is tested, so an x past the row's end reads the next
  // row up.
  PackedColour GetPixelValue(int x, int y) const;

  // Lays this template over image at offset (dx, dy): true when every template pixel that is
  // not the key colour lies within threshold (Euclidean distance over red, green and blue) of
  // the image pixel beneath it, and at least one pixel was compared.
  bool MatchTemplateAt(const CExtBitmap& image, int dx, int dy, PackedColour keyColour,
                       double threshold) const;

  // Sets pixel (x, y), y from the top; a pixel outside the bitmap is ignored.
  void SetPixelValue(int x, int y, PackedColour colour);

  // The mask of transparent drawing: set where this picture shows the key colour, which is
  // keyColour when useKeyColour is set and the picture's own top-left pixel otherwise.
  ColourMask CreateColourMask(PackedColour keyColour, bool useKeyColour) const;
  // Draws this picture into target with its top-left at (x, y), leaving the key colour's pixels
  // as they were: each target pixel becomes ((target ^ picture) & m) ^ picture, where m is
  // m_crMaskBack where the mask is set and m_crMaskText where it is not. With the usual
  // colours (white and black) the target shows through the key and the picture elsewhere.
  // Pixels outside the target are skipped.
  void DrawTransparent(CExtBitmap& target, int x, int y, PackedColour keyColour,
                       bool useKeyColour) const;

  // The colours the mask's set and clear bits stand for while drawing transparently.
  PackedColour m_crMaskText = 0x000000;
  PackedColour m_crMaskBack = 0xFFFFFF;

  // Fills an empty bitmap with the screen inside rect, each edge first clamped to at least 0;
  // the size is kept even when the capture fails. Reports the display's depth.
  bool CaptureScreenRect(Capture& capture, const Rect& rect, int& bitsPerPixel);
  // Fills the bitmap with the screen inside rect as it stands, off-screen parts black.
  bool GrabScreenRect(Capture& capture, const Rect& rect, int& bitsPerPixel);
  // Loads the bitmap resource with this id, converted to 32 bits.
  bool LoadFromResource(int id);
  // Empties the bitmap so that it can be filled again.
  void DeleteObject();

  // The pixel row y from the top: width pixels of 4 bytes.
  std::span<const std::byte> Row(int y) const;
  std::span<std::byte> MutableRow(int y);

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nSourceDepth = 0;
  std::vector<std::byte> m_bits;
};
