#pragma once

#include "model/view_painter.h"
#include "screen/ext_bitmap.h"

// The board view's painter on plain pixels: draws into a CExtBitmap, so tests see the exact
// picture without a screen. Text is set in the program's own pixel font, at the font's pixel
// height, bold by a second strike one pixel to the right.
class BitmapViewPainter : public ViewPainter {
 public:
  explicit BitmapViewPainter(CExtBitmap& target) : m_target(target) {}

  void FillRect(const Rect& rect, PackedColour colour) override;
  void CopyPicture(const CExtBitmap& picture, Point dest, Point source, Size size) override;
  void DrawTransparent(const CExtBitmap& picture, Point dest, PackedColour keyColour,
                       bool useKeyColour) override;
  void SelectFont(const ViewFont& font) override { m_font = font; }
  void SetTextColour(PackedColour colour) override { m_textColour = colour; }
  void DrawText(std::string_view text, const Rect& rect, unsigned format) override;

 private:
  CExtBitmap& m_target;
  ViewFont m_font;
  PackedColour m_textColour = 0;
};
