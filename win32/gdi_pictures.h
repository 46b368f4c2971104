#pragma once

#include <windows.h>

#include "platform/types.h"
#include "screen/ext_bitmap.h"
#include "win32/gdi_objects.h"

// The program's pictures on GDI. A CExtBitmap's pixels are already laid out as a 32-bit
// bottom-up DIB, so they go to the screen as they are.

// A bitmap of the picture, for BitBlt from a memory DC; null for a picture without pixels.
UniqueBitmap MakeGdiBitmap(const CExtBitmap& picture);
// The bitmap resource with this id as a GDI bitmap; null when the program has none.
UniqueBitmap LoadPictureBitmap(int id);
// Copies the whole picture to the DC with its top-left corner at the point.
void ShowPixels(HDC dc, const CExtBitmap& picture, Point at);
