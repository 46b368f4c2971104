#include "tests/wine/win32_test_window.h"

#include <utility>

namespace {

void RegisterClassOnce(const std::wstring& name, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = name.c_str();
  ::RegisterClassW(&windowClass);  // fails harmlessly when the class is already there
}

}  // namespace

Win32TestWindow::Win32TestWindow(TestWindowParams params)
    : m_thread([this, params = std::move(params)] { Run(params); }) {
  std::unique_lock lock(m_mutex);
  m_created.wait(lock, [this] { return m_ready; });
}

Win32TestWindow::~Win32TestWindow() {
  if (m_hwnd) ::PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
  m_thread.join();
}

WindowHandle Win32TestWindow::Handle() const {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(m_hwnd));
}

Point Win32TestWindow::ClientOrigin() const {
  POINT origin{0, 0};
  ::ClientToScreen(m_hwnd, &origin);
  return {origin.x, origin.y};
}

std::vector<ButtonDown> Win32TestWindow::ButtonsDown() const {
  std::lock_guard lock(m_mutex);
  return m_buttons;
}

std::vector<UINT> Win32TestWindow::KeysDown() const {
  std::lock_guard lock(m_mutex);
  return m_keys;
}

std::uint32_t Win32TestWindow::TestPattern(Point client) {
  const auto red = static_cast<std::uint32_t>(client.x & 0xFF);
  const auto green = static_cast<std::uint32_t>(client.y & 0xFF);
  const auto blue = static_cast<std::uint32_t>(((client.x >> 8) << 4 | (client.y >> 8)) & 0xFF);
  return red << 16 | green << 8 | blue;
}

void Win32TestWindow::Run(TestWindowParams params) {
  RegisterClassOnce(params.className, WindowProc);
  const Rect& r = params.rect;
  const HWND hwnd = ::CreateWindowExW(
      params.exStyle, params.className.c_str(), params.title.c_str(), params.style, r.left, r.top,
      r.Width(), r.Height(), params.owner, nullptr, ::GetModuleHandleW(nullptr), this);
  if (hwnd) {
    ::ShowWindow(hwnd, SW_SHOWNORMAL);
    ::UpdateWindow(hwnd);
  }
  {
    std::lock_guard lock(m_mutex);
    m_hwnd = hwnd;
    m_ready = true;
  }
  m_created.notify_all();
  MSG message{};
  while (hwnd && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

LRESULT CALLBACK Win32TestWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32TestWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: self->Paint(hwnd); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN: self->Record(message, lParam, wParam); return 0;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;  // each window has a thread of its own
    default: return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

void Win32TestWindow::Paint(HWND hwnd) {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(hwnd, &paint);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  const int width = client.right;
  const int height = client.bottom;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y) * width + x] = TestPattern({x, y});
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ::EndPaint(hwnd, &paint);
}

void Win32TestWindow::Record(UINT message, LPARAM lParam, WPARAM wParam) {
  std::lock_guard lock(m_mutex);
  if (message == WM_KEYDOWN) {
    m_keys.push_back(static_cast<UINT>(wParam));
    return;
  }
  const Point client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  m_buttons.push_back({message, client});
}

void PumpMessagesFor(DWORD milliseconds) {
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < milliseconds) {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::Sleep(10);
  }
}
