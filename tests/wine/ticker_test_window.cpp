#include "tests/wine/ticker_test_window.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/wine/win32_shell_test_support.h"
#include "win32/owned_handles.h"
#include "win32/resource.h"

namespace {

constexpr int kPlaceholderRight = 85;
constexpr int kPlaceholderBottom = 19;
constexpr int kPlaceholderWidth = 83;
constexpr int kPlaceholderHeight = 14;

void LayPlaceholder(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  ::MoveWindow(::GetDlgItem(window, IDC_TICKER_PLACEHOLDER), client.right - kPlaceholderRight,
               client.bottom - kPlaceholderBottom, kPlaceholderWidth, kPlaceholderHeight, FALSE);
}

template <typename Value>
void Put(std::ofstream& file, Value value) {
  file.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

}  // namespace

TickerTestWindow::TickerTestWindow() {
  m_window =
      ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MAIN_WINDOW), nullptr,
                           &TickerTestWindow::DialogProc, reinterpret_cast<LPARAM>(this));
  if (m_window == nullptr) return;
  ::SetWindowPos(m_window, HWND_TOP, 200, 150, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  PumpFor(100);
}

TickerTestWindow::~TickerTestWindow() { Destroy(); }

void TickerTestWindow::Destroy() {
  if (m_window != nullptr && ::IsWindow(m_window)) ::DestroyWindow(m_window);
  m_window = nullptr;
}

HWND TickerTestWindow::Placeholder() const {
  return ::GetDlgItem(m_window, IDC_TICKER_PLACEHOLDER);
}

RECT TickerTestWindow::PlaceholderRect() const {
  RECT place{};
  ::GetWindowRect(Placeholder(), &place);
  ::MapWindowPoints(HWND_DESKTOP, m_window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

bool TickerTestWindow::StillWorks() {
  if (m_window == nullptr || !::IsWindowVisible(m_window)) return false;
  const int before = m_clicks;
  ::SendMessageW(::GetDlgItem(m_window, IDC_SHOW_HINT), BM_CLICK, 0, 0);
  return PumpMessagesUntil([&] { return m_clicks == before + 1; }, 5000);
}

INT_PTR CALLBACK TickerTestWindow::DialogProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    LayPlaceholder(window);
    return TRUE;
  }
  auto* self = reinterpret_cast<TickerTestWindow*>(::GetWindowLongPtrW(window, DWLP_USER));
  if (self != nullptr && message == WM_COMMAND && LOWORD(wParam) == IDC_SHOW_HINT) {
    ++self->m_clicks;
    return TRUE;
  }
  return FALSE;
}

void PumpFor(DWORD milliseconds) {
  PumpMessagesUntil([] { return false; }, milliseconds);
}

COLORREF ScreenPixel(HWND window, POINT client) {
  ::ClientToScreen(window, &client);
  const HDC screen = ::GetDC(nullptr);
  const COLORREF colour = ::GetPixel(screen, client.x, client.y);
  ::ReleaseDC(nullptr, screen);
  return colour;
}

int ChildWindowsOfClass(HWND parent, const wchar_t* className) {
  struct Search {
    const wchar_t* className;
    int found = 0;
  } search{className};
  ::EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto* wanted = reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        if (std::wstring(name) == wanted->className) ++wanted->found;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void SaveWindowShot(HWND window, const char* name) {
  const char* folder = std::getenv("TESSARO_SHOTS_DIR");
  if (folder == nullptr || *folder == '\0') return;
  RECT rect{};
  ::GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;

  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;  // bottom-up, as a .bmp file keeps its rows
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);

  const HDC screen = ::GetDC(nullptr);
  const OwnedMemoryDc memory(::CreateCompatibleDC(screen));
  const OwnedGdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen, width, height));
  const HGDIOBJ old = ::SelectObject(memory.get(), bitmap.get());
  ::BitBlt(memory.get(), 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  ::SelectObject(memory.get(), old);
  ::GetDIBits(memory.get(), bitmap.get(), 0, height, pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);

  std::ofstream file(std::string(folder) + "\\" + name + ".bmp", std::ios::binary);
  const auto offset = static_cast<std::uint32_t>(14 + sizeof(header));
  Put<std::uint16_t>(file, 0x4D42);  // "BM"
  Put<std::uint32_t>(file, offset + static_cast<std::uint32_t>(pixels.size()));
  Put<std::uint32_t>(file, 0);
  Put<std::uint32_t>(file, offset);
  Put(file, header);
  file.write(reinterpret_cast<const char*>(pixels.data()),
             static_cast<std::streamsize>(pixels.size()));
}
