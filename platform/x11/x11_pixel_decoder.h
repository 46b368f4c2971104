#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

// Turns the screen's pixel values into 0x00RRGGBB colours.
//
// TrueColor and DirectColor screens: each channel is cut out with the visual's mask and
// widened to 8 bits by repeating its bits, so that black stays black and full intensity stays
// full (at 16 bits, red 5 bits r becomes r << 3 | r >> 2, green 6 bits g becomes
// g << 2 | g >> 4); channels wider than 8 bits keep their top 8 bits.
//
// Colormapped screens (PseudoColor, StaticColor, GrayScale, StaticGray, as at depth 8): the
// value indexes the screen's default colormap, read when the decoder is made, and each colour
// keeps the top 8 bits of its 16-bit channels.
class X11PixelDecoder {
 public:
  // Reads the colormap when there is one; within a session.
  static X11PixelDecoder ForScreen(Display* display, int screen);

  std::uint32_t Decode(unsigned long pixel) const;
  // Red, green and blue are the whole bytes 2, 1 and 0 of the value: a 32-bit pixel stored
  // least significant byte first already reads blue, green, red in memory.
  bool IsByteAligned() const;

 private:
  struct Channel {
    unsigned long mask = 0;
    int shift = 0;
    int bits = 0;
    static Channel FromMask(unsigned long mask);
    std::uint32_t Decode(unsigned long pixel) const;
  };

  Channel m_red;
  Channel m_green;
  Channel m_blue;
  // For a colormapped screen: the colour of each cell, which the value indexes.
  std::vector<std::uint32_t> m_palette;
};
