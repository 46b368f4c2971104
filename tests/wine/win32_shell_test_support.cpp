#include "tests/wine/win32_shell_test_support.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

// A BITMAPFILEHEADER and BITMAPINFOHEADER followed by the rows, bottom-up, 32 bits a pixel.
void WriteBitmapFile(const std::filesystem::path& file, int width, int height,
                     const std::vector<std::uint32_t>& topDownPixels) {
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  const auto pixelBytes = static_cast<DWORD>(topDownPixels.size() * sizeof(std::uint32_t));
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof(header) + sizeof(info);
  header.bfSize = header.bfOffBits + pixelBytes;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(reinterpret_cast<const char*>(&info), sizeof(info));
  for (int row = height - 1; row >= 0; --row) {
    out.write(reinterpret_cast<const char*>(
                  &topDownPixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)]),
              static_cast<std::streamsize>(width * sizeof(std::uint32_t)));
  }
}

INPUT MouseInput(DWORD flags, POINT screen = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((screen.x * 65535 + (width - 1) / 2) / (width - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535 + (height - 1) / 2) / (height - 1));
  }
  return input;
}

}  // namespace

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD maxMilliseconds) {
  const DWORD start = ::GetTickCount();
  while (!done()) {
    if (::GetTickCount() - start >= maxMilliseconds) return done();
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

bool RunsUnderWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::vector<std::uint32_t> CaptureScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  if (pixels.empty()) return pixels;
  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  ::GdiFlush();
  const auto* source = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = source[i] & 0x00FFFFFFu;
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return pixels;
}

void SaveScreenShot(std::string_view name) {
  const char* folder = std::getenv("TESSARO_SHOTS_DIR");
  if (folder == nullptr || *folder == '\0') return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  WriteBitmapFile(std::filesystem::path(folder) / (std::string(name) + ".bmp"), screen.right,
                  screen.bottom, CaptureScreen(screen));
}

std::wstring MenuItemText(HMENU menu, int position) {
  const int length = ::GetMenuStringW(menu, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  ::GetMenuStringW(menu, static_cast<UINT>(position), text.data(), static_cast<int>(text.size()),
                   MF_BYPOSITION);
  text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  return text;
}

TempFolder::TempFolder() {
  std::random_device random;
  m_path = std::filesystem::temp_directory_path() /
           (L"tessaro-shell-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(random()));
  std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(m_path, error);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = m_path / std::u8string(name.begin(), name.end());
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return file;
}

void MovePointerTo(POINT screen) {
  INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
  ::SendInput(1, &move, sizeof(INPUT));
}

void ClickAt(POINT screen) {
  INPUT inputs[] = {MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen),
                    MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)};
  ::SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
}

HWND WineTrayWindow() { return ::FindWindowW(L"__winex11_standalone_tray", nullptr); }

std::vector<HWND> WineTrayIcons() {
  std::vector<HWND> icons;
  const HWND tray = WineTrayWindow();
  if (tray == nullptr) return icons;
  for (HWND child = ::GetWindow(tray, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64]{};
    ::GetClassNameW(child, name, 64);
    if (std::wstring(name) == L"__winex11_tray_icon" && ::IsWindowVisible(child)) {
      icons.push_back(child);
    }
  }
  return icons;
}
