#include "win32/ticker_band.h"

#include <utility>

#include "extras/ticker_scroll.h"
#include "win32/buffered_paint.h"
#include "win32/owned_handles.h"
#include "win32/window_class.h"

namespace {

constexpr wchar_t kClassName[] = L"TessaroTickerBand";
constexpr UINT_PTR kStepTimer = 1;
constexpr UINT kStepMs = 150;

std::wstring FromLatin1(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
  }
  return wide;
}

bool RegisterBandClass(WNDPROC windowProc) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  return RegisterWindowClassOnce(windowClass);
}

// Selects a font into a device context for as long as it lives.
class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : m_dc(dc), m_old(::SelectObject(dc, font)) {}
  ~SelectedFont() { ::SelectObject(m_dc, m_old); }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_old;
};

}  // namespace

std::unique_ptr<TickerBand> TickerBand::Create(HWND placeholder, COLORREF textColour,
                                               COLORREF backgroundColour) {
  const HWND parent = ::GetParent(placeholder);
  if (parent == nullptr || !RegisterBandClass(&TickerBand::WindowProc)) return nullptr;
  std::unique_ptr<TickerBand> band(new TickerBand(placeholder, textColour, backgroundColour));
  const RECT place = band->PlaceholderRect();
  ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, parent, nullptr,
                    ::GetModuleHandleW(nullptr), band.get());
  if (band->m_window == nullptr || ::SetTimer(band->m_window, kStepTimer, kStepMs, nullptr) == 0) {
    return nullptr;
  }
  return band;
}

TickerBand::TickerBand(HWND placeholder, COLORREF textColour, COLORREF backgroundColour)
    : m_placeholder(placeholder), m_textColour(textColour), m_backgroundColour(backgroundColour) {}

TickerBand::~TickerBand() {
  if (m_window == nullptr) return;
  ForgetWindowObject(m_window);
  ::DestroyWindow(m_window);
}

void TickerBand::Show() {
  if (m_window == nullptr) return;
  ::SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::InvalidateRect(m_window, nullptr, FALSE);
  ::UpdateWindow(m_window);
}

void TickerBand::SetLine(std::string line) {
  if (line == m_line) return;
  m_line = std::move(line);
  if (m_window != nullptr) ::InvalidateRect(m_window, nullptr, FALSE);
}

void TickerBand::Step() {
  if (m_window == nullptr) return;
  FollowPlaceholder();
  RECT client{};
  ::GetClientRect(m_window, &client);
  const HDC dc = ::GetDC(m_window);
  std::size_t fitting = 0;
  {
    const SelectedFont font(dc, Font());
    fitting = FittingCharacters(dc, client.right - client.left);
  }
  ::ReleaseDC(m_window, dc);
  m_offset = ScrollTickerLine(m_line, fitting, m_offset).nextOffset;
  ::InvalidateRect(m_window, nullptr, FALSE);
}

LRESULT CALLBACK TickerBand::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TickerBand* band = WindowObject<TickerBand>(window, message, lParam);
  if (band == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  return band->Handle(window, message, wParam, lParam);
}

LRESULT TickerBand::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: m_window = window; break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    case WM_TIMER:
      if (wParam == kStepTimer) Step();
      return 0;
    case WM_NCDESTROY:
      // Gone with its parent: the band stays behind without a window.
      m_window = nullptr;
      ForgetWindowObject(window);
      break;
    default: break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void TickerBand::Paint() {
  const BufferedPaint paint(m_window);
  const HDC dc = paint.Dc();
  RECT client = paint.Client();
  const SelectedFont font(dc, Font());
  const std::size_t fitting = FittingCharacters(dc, client.right - client.left);
  m_drawn = FromLatin1(ScrollTickerLine(m_line, fitting, m_offset).text);

  const OwnedGdiObject<HBRUSH> background(::CreateSolidBrush(m_backgroundColour));
  ::FillRect(dc, &client, background.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, m_textColour);
  ::DrawTextW(dc, m_drawn.c_str(), static_cast<int>(m_drawn.size()), &client,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// How many characters of the line, counted from its start, fit into width.
std::size_t TickerBand::FittingCharacters(HDC dc, int width) const {
  const std::wstring line = FromLatin1(m_line);
  if (line.empty()) return 0;
  INT fitting = 0;
  SIZE size{};
  if (!::GetTextExtentExPointW(dc, line.c_str(), static_cast<int>(line.size()), width, &fitting,
                               nullptr, &size)) {
    return line.size();
  }
  return static_cast<std::size_t>(fitting);
}

// The placeholder's font (a dialog's controls have the dialog's), else the parent's, else the
// system's font for windows.
HFONT TickerBand::Font() const {
  if (auto font = reinterpret_cast<HFONT>(::SendMessageW(m_placeholder, WM_GETFONT, 0, 0))) {
    return font;
  }
  if (auto font =
          reinterpret_cast<HFONT>(::SendMessageW(::GetParent(m_placeholder), WM_GETFONT, 0, 0))) {
    return font;
  }
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// The placeholder's rectangle in its parent's client area.
RECT TickerBand::PlaceholderRect() const {
  RECT place{};
  ::GetWindowRect(m_placeholder, &place);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(m_placeholder), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void TickerBand::FollowPlaceholder() {
  if (!::IsWindow(m_placeholder)) return;
  const RECT place = PlaceholderRect();
  RECT current{};
  ::GetWindowRect(m_window, &current);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(m_window), reinterpret_cast<POINT*>(&current), 2);
  if (::EqualRect(&place, &current)) return;
  ::SetWindowPos(m_window, HWND_TOP, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOACTIVATE);
}
