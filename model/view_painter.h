#pragma once

#include <string_view>

#include "model/view_font.h"
#include "platform/types.h"
#include "screen/colour.h"
#include "screen/ext_bitmap.h"

// How DrawText lays a line into its rectangle; the values are the Windows ones, so a GDI
// painter passes them straight on. Left and top are the absence of the others.
namespace text_format {
inline constexpr unsigned kLeft = 0x00;
inline constexpr unsigned kTop = 0x00;
inline constexpr unsigned kCenter = 0x01;
inline constexpr unsigned kRight = 0x02;
inline constexpr unsigned kVCenter = 0x04;
inline constexpr unsigned kBottom = 0x08;
inline constexpr unsigned kSingleLine = 0x20;
}  // namespace text_format

// What the board view and the skin need to draw: a small device context. Text is always drawn
// with a transparent background, clipped to its rectangle. Coordinates are in the target's own
// pixels, y from the top; anything outside the target is clipped.
class ViewPainter {
 public:
  virtual ~ViewPainter() = default;

  virtual void FillRect(const Rect& rect, PackedColour colour) = 0;
  // Copies size pixels of picture, from source in the picture, to dest: every pixel, no key.
  // Picture pixels outside the picture are black.
  virtual void CopyPicture(const CExtBitmap& picture, Point dest, Point source, Size size) = 0;
  // Draws the whole picture with its top-left at dest, leaving its key-colour pixels
  // transparent; the key is keyColour when useKeyColour is set, otherwise the picture's own
  // top-left pixel (CExtBitmap::DrawTransparent).
  virtual void DrawTransparent(const CExtBitmap& picture, Point dest, PackedColour keyColour,
                               bool useKeyColour) = 0;
  virtual void SelectFont(const ViewFont& font) = 0;
  virtual void SetTextColour(PackedColour colour) = 0;
  // One line of text in the rectangle, laid out by the text_format flags.
  virtual void DrawText(std::string_view text, const Rect& rect, unsigned format) = 0;
};
