#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

// The ticker's band: a child window of the placeholder's parent laid over the placeholder (a
// hidden control that only marks the place) and kept there when the placeholder moves (the
// window collapsing or expanding), filled with the background colour and showing the line in
// the text colour, in the placeholder's font. A line that fits stays still; a longer one moves
// one character to the left per step, every 150 ms, and wraps around through " ... ". Paints
// only draw, off screen and then in one go: the window may repaint the band as often as it
// likes without moving the text or making it flicker.
//
// The line is 8-bit text, one character per byte (Latin-1). The band is made hidden; the
// window's own destruction takes the band with it.
class TickerBand {
 public:
  // Over the placeholder, as its sibling; null when the placeholder has no parent or the window
  // cannot be made. Colours are 0x00BBGGRR.
  static std::unique_ptr<TickerBand> Create(HWND placeholder, COLORREF textColour,
                                            COLORREF backgroundColour);
  ~TickerBand();
  TickerBand(const TickerBand&) = delete;
  TickerBand& operator=(const TickerBand&) = delete;

  // Null once the window is gone (destroyed with its parent).
  HWND Hwnd() const { return m_window; }
  // Shows the band above its siblings.
  void Show();
  // Shows this line from where the last one had got to (from its start when that is beyond
  // its end).
  void SetLine(std::string line);
  const std::string& Line() const { return m_line; }
  // What the last paint drew.
  const std::wstring& Drawn() const { return m_drawn; }
  // Follows the placeholder, moves a line that does not fit one character on and repaints; the
  // band's timer calls it every 150 ms.
  void Step();

 private:
  TickerBand(HWND placeholder, COLORREF textColour, COLORREF backgroundColour);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void FollowPlaceholder();
  RECT PlaceholderRect() const;
  HFONT Font() const;
  std::size_t FittingCharacters(HDC dc, int width) const;

  HWND m_placeholder;
  COLORREF m_textColour;
  COLORREF m_backgroundColour;
  HWND m_window = nullptr;
  std::string m_line;
  std::size_t m_offset = 0;
  std::wstring m_drawn;
};
