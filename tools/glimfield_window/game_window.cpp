#include "tools/glimfield_window/game_window.h"

#include <windowsx.h>

#include <stdexcept>

#include "platform/win32/win32_text.h"

namespace {

// About the frame rate of the page's requestAnimationFrame loop.
constexpr UINT kFrameMilliseconds = 16;
constexpr UINT_PTR kFrameTimer = 1;

// Registered for the process's life; Windows drops it when the process ends.
void RegisterWindowClass(const std::wstring& name, WNDPROC procedure) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name.c_str();
  if (RegisterClassExW(&windowClass) == 0) {
    throw std::runtime_error("the window class could not be registered");
  }
  registered = true;
}

// BeginPaint and EndPaint around one WM_PAINT.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_paint)) {}
  ~PaintScope() { EndPaint(m_window, &m_paint); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC Dc() const { return m_dc; }
  Rect Area() const {
    const RECT& area = m_paint.rcPaint;
    return {area.left, area.top, area.right, area.bottom};
  }

 private:
  HWND m_window;
  PAINTSTRUCT m_paint{};
  HDC m_dc;
};

// Draws 0x00RRGGBB pixels, top row first, into area of the device context.
void DrawPixels(HDC dc, const Rect& area, const std::vector<std::uint32_t>& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = area.Width();
  info.bmiHeader.biHeight = -area.Height();  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, area.left, area.top, static_cast<DWORD>(area.Width()),
                    static_cast<DWORD>(area.Height()), 0, 0, 0, static_cast<UINT>(area.Height()),
                    pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace

GameWindow::GameWindow(const WindowOptions& options)
    : m_tab(m_clock, options.browser),
      m_pageOffset{options.browser.pageOffset.x, options.browser.pageOffset.y},
      m_results(options.resultsFile) {
  const std::wstring className = WideFromUtf8(options.browser.className);
  RegisterWindowClass(className, Procedure);
  const Rect& place = options.browser.rect;
  // WM_NCCREATE stores this object with the window; from then on the window reaches it.
  CreateWindowExW(0, className.c_str(), WideFromUtf8(options.browser.title).c_str(),
                  WS_OVERLAPPEDWINDOW, place.left, place.top, place.Width(), place.Height(),
                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (m_window == nullptr) throw std::runtime_error("the window could not be created");
  SetTimer(m_window, kFrameTimer, kFrameMilliseconds, nullptr);
  ShowWindow(m_window, SW_SHOWNORMAL);
  UpdateWindow(m_window);
  SetForegroundWindow(m_window);
}

GameWindow::~GameWindow() {
  if (m_window != nullptr) DestroyWindow(m_window);
}

POINT GameWindow::GameOrigin() const {
  POINT origin = m_pageOffset;
  ClientToScreen(m_window, &origin);
  return origin;
}

LRESULT CALLBACK GameWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<GameWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->m_window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT GameWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  using Kind = SimMouseEvent::Kind;
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;  // the page covers the whole client area
    case WM_TIMER: Changed(); return 0;
    case WM_MOUSEMOVE: Mouse(Kind::Move, SimButton::Primary, wParam, lParam); return 0;
    case WM_LBUTTONDOWN: Mouse(Kind::Down, SimButton::Primary, wParam, lParam); return 0;
    case WM_LBUTTONUP: Mouse(Kind::Up, SimButton::Primary, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: Mouse(Kind::Down, SimButton::Secondary, wParam, lParam); return 0;
    case WM_RBUTTONUP: Mouse(Kind::Up, SimButton::Secondary, wParam, lParam); return 0;
    case WM_MOUSELEAVE: PointerLeft(); return 0;
    case WM_KEYDOWN: Key(wParam, true); return 0;
    case WM_KEYUP: Key(wParam, false); return 0;
    case WM_DESTROY:
      KillTimer(m_window, kFrameTimer);
      m_results.Record(m_tab.FinishedGames());
      SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
      m_window = nullptr;
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(m_window, message, wParam, lParam);
}

// The tab catches the game up with the clock and paints the page, zoom included.
void GameWindow::Paint() {
  const PaintScope paint(m_window);
  const Rect area = paint.Area();
  if (area.IsEmpty()) return;
  m_pixels.resize(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
  m_tab.Paint(area, m_pixels, area.Width());
  DrawPixels(paint.Dc(), area, m_pixels);
}

// The mouse is captured while a button is held, so that its release reaches the game wherever
// it happens, as the page follows releases on the whole browser window.
void GameWindow::Mouse(SimMouseEvent::Kind kind, SimButton button, WPARAM wParam, LPARAM lParam) {
  if (!m_trackingLeave) {
    TRACKMOUSEEVENT track{static_cast<DWORD>(sizeof(track)), TME_LEAVE, m_window, 0};
    m_trackingLeave = TrackMouseEvent(&track) != FALSE;
  }
  const SimMouseEvent event{.kind = kind,
                            .button = button,
                            .position = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                            .primaryHeld = (wParam & MK_LBUTTON) != 0,
                            .secondaryHeld = (wParam & MK_RBUTTON) != 0};
  if (kind == SimMouseEvent::Kind::Down) SetCapture(m_window);
  if (kind == SimMouseEvent::Kind::Up && !event.primaryHeld && !event.secondaryHeld) {
    ReleaseCapture();
  }
  m_tab.HandleMouse(event);
  Changed();
}

// Off the window the pointer is nowhere on the page.
void GameWindow::PointerLeft() {
  m_trackingLeave = false;
  m_tab.HandleMouse({.kind = SimMouseEvent::Kind::Move, .position = {-1, -1}});
  Changed();
}

void GameWindow::Key(WPARAM key, bool down) {
  m_tab.HandleKey(static_cast<VirtualKey>(key), down, {.control = GetKeyState(VK_CONTROL) < 0});
  Changed();
}

// Shows the page as it is now and records the games that ended.
void GameWindow::Changed() {
  InvalidateRect(m_window, nullptr, FALSE);
  m_results.Record(m_tab.FinishedGames());
}
