// Transparent drawing of a picture: a one-bit mask of its key colour, then the picture blended
// into the target through the mask.
#include "screen/ext_bitmap.h"

ColourMask CExtBitmap::CreateColourMask(PackedColour keyColour, bool useKeyColour) const {
  const PackedColour key = useKeyColour ? keyColour : GetPixelValue(0, 0);
  ColourMask mask{m_nWidth, m_nHeight, {}};
  mask.bits.reserve(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight));
  for (int y = 0; y < m_nHeight; ++y) {
    for (int x = 0; x < m_nWidth; ++x) mask.bits.push_back(GetPixelValue(x, y) == key ? 1 : 0);
  }
  return mask;
}

// The picture is inverted into the target, masked, and inverted again: where the mask colour is
// white the target survives, where it is black the picture replaces it.
void CExtBitmap::DrawTransparent(CExtBitmap& target, int x, int y, PackedColour keyColour,
                                 bool useKeyColour) const {
  const ColourMask mask = CreateColourMask(keyColour, useKeyColour);
  const Size area = target.GetSize();
  for (int row = 0; row < m_nHeight; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= area.height) continue;
    for (int column = 0; column < m_nWidth; ++column) {
      const int tx = x + column;
      if (tx < 0 || tx >= area.width) continue;
      const PackedColour picture = GetPixelValue(column, row);
      const PackedColour maskColour = mask.IsSet(column, row) ? m_crMaskBack : m_crMaskText;
      const PackedColour blended =
          ((target.GetPixelValue(tx, ty) ^ picture) & maskColour) ^ picture;
      target.SetPixelValue(tx, ty, blended & 0xFFFFFF);
    }
  }
}
