#pragma once

#include "platform/platform.h"
#include "screen/ext_bitmap.h"
#include "screen/inclusive_rect.h"

// The free search for a template anywhere in a region of a window, used to find the anchor.
// Unlike MatchTemplateAt it compares each colour channel against a tolerance and knows no key
// colour.

// The largest accepted difference per colour channel. Window discovery sets it for the length
// of one search and puts it back to 0.
extern int s_nColourTolerance;

// The last capture of a whole window's screen area; regions of that window are cut from it.
extern CExtBitmap s_hWindowCapture;

// The template resource with this id; empty when the program has none.
CExtBitmap LoadTemplate(int id);
Size GetBitmapSize(const CExtBitmap& bitmap);

// Replaces s_hWindowCapture with the screen area of the window, right and bottom edges
// included, so the capture is one pixel wider and taller than the window's rectangle.
bool CaptureWindowArea(const Platform& platform, WindowHandle window);

// The pixels from (left, top) to (rightIncluded, bottomIncluded), both corners included. For
// the desktop window the coordinates are screen coordinates and the screen is read; for any
// other window they are relative to the window and the region is cut from s_hWindowCapture,
// with black wherever the region reaches past that capture.
CExtBitmap GrabRegion(const Platform& platform, WindowHandle window, int left, int top,
                      int rightIncluded, int bottomIncluded);

// The pixels of region (window coordinates) of the window whose rectangle is windowRect, read
// from the screen: the same pixels GrabRegion cuts from a fresh CaptureWindowArea, black
// wherever region reaches past the window's area, without reading the rest of the window.
CExtBitmap GrabWindowRegion(const Platform& platform, const Rect& windowRect,
                            const InclusiveRect& region);

// Finds the first position, in raster order from the top, where the template matches image
// within s_nColourTolerance per channel, and gives the centre pixel of the match (for an even
// size the pixel right of or below the middle). Exact colours are required when either picture
// came from a palette display (8 bits or fewer).
bool SearchPattern(const CExtBitmap& image, const CExtBitmap& pattern, Point& found);

// Searches the template in region (window coordinates) of the window; found is the centre of
// the match relative to the window's top-left corner.
bool FindTemplateInRegion(const Platform& platform, WindowHandle window, const CExtBitmap& pattern,
                          Point& found, const InclusiveRect& region);
// Searches the template in picture, the pixels of region (window coordinates) of a window;
// found is the centre of the match relative to the window's top-left corner.
bool FindTemplateInPicture(const CExtBitmap& picture, const CExtBitmap& pattern, Point& found,
                           const InclusiveRect& region);
// The same with the template resource of this id.
bool FindTemplate(const Platform& platform, WindowHandle window, int id, Point& found,
                  const InclusiveRect& region);
