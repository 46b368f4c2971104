#include "win32/gdi_pictures.h"

#include <cstring>

namespace {

BITMAPINFO BottomUpInfo(Size size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = size.height;  // positive: rows bottom-up, as the picture keeps them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The picture's first stored byte: the bottom row comes first.
const std::byte* FirstStoredByte(const CExtBitmap& picture) {
  return picture.Row(picture.GetSize().height - 1).data();
}

std::size_t StoredBytes(const CExtBitmap& picture) {
  const Size size = picture.GetSize();
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
}

}  // namespace

UniqueBitmap MakeGdiBitmap(const CExtBitmap& picture) {
  if (!picture.HasBits()) return nullptr;
  const BITMAPINFO info = BottomUpInfo(picture.GetSize());
  void* bits = nullptr;
  UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap == nullptr || bits == nullptr) return nullptr;
  std::memcpy(bits, FirstStoredByte(picture), StoredBytes(picture));
  return bitmap;
}

UniqueBitmap LoadPictureBitmap(int id) {
  CExtBitmap picture;
  if (!picture.LoadFromResource(id)) return nullptr;
  return MakeGdiBitmap(picture);
}

void ShowPixels(HDC dc, const CExtBitmap& picture, Point at) {
  if (!picture.HasBits()) return;
  const Size size = picture.GetSize();
  const BITMAPINFO info = BottomUpInfo(size);
  ::SetDIBitsToDevice(dc, at.x, at.y, static_cast<DWORD>(size.width),
                      static_cast<DWORD>(size.height), 0, 0, 0, static_cast<UINT>(size.height),
                      FirstStoredByte(picture), &info, DIB_RGB_COLORS);
}
