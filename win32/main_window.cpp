#include "win32/main_window.h"

#include "app/button_pictures.h"
#include "app/control_ids.h"
#include "app/main_window_layout.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_text.h"
#include "res/string_table.h"
#include "screen/visibility_check.h"
#include "settings/start_expanded.h"
#include "win32/gdi_scopes.h"
#include "win32/resource.h"
#include "win32/sound_file_player.h"

namespace {

constexpr int kMainSkin = 577;
// The system menu's About item.
constexpr UINT kAboutSystemCommand = 16;

// The news categories this program shows, in this order.
const std::vector<std::string> kTickerCategories = {"ALL", "GLIMFIELD", "PUZZLE", "POGO"};

// Read afresh at each question, as the user may let go of the key meanwhile.
bool ControlKeyHeld() { return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }

HICON LoadProgramIcon(int size) {
  const auto icon =
      static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MAIN_ICON),
                                      IMAGE_ICON, size, size, LR_SHARED));
  return icon != nullptr ? icon : ::LoadIconW(nullptr, IDI_APPLICATION);
}

RECT WindowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child) {
  RECT rect = WindowRect(child);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void MoveChild(HWND child, const Rect& rect, bool repaint) {
  ::MoveWindow(child, rect.left, rect.top, rect.Width(), rect.Height(), repaint ? TRUE : FALSE);
}

}  // namespace

CGlimfieldDlg::CGlimfieldDlg(const Platform& platform, const CConfig& config)
    : CSkinDialog(IDD_MAIN_WINDOW, kMainSkin),
      m_platform(platform),
      m_config(config),
      m_options(LoadOptions(m_config)),
      m_board(platform),
      m_boardView(m_board),
      m_hIcon(LoadProgramIcon(::GetSystemMetrics(SM_CXICON))),
      m_timers([this](int id) { m_logic.OnTimer(id); }),
      m_logic(m_board, platform, m_options, *this, m_timers) {}

CGlimfieldDlg::~CGlimfieldDlg() {
  // The worker asks the board view for repaints; it ends before the view does, or the program
  // ends here when it is stuck.
  m_board.StopAutoPlayBeforeDestruction();
  m_board.m_invalidateView = nullptr;
}

// The steps of the initialisation, in their order.
void CGlimfieldDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  m_timers.SetWindow(m_hWnd);
  AddAboutToSystemMenu();
  SetIcons();
  s_hOwnMainWnd = ToHandle(m_hWnd);
  SizeWindow();
  PlaceAtWorkAreaCorner();

  m_boardView.Attach(::GetDlgItem(m_hWnd, kBoardViewControl));
  MoveChild(m_boardView.Handle(), kBoardViewArea, false);
  m_board.m_invalidateView = m_boardView.RepaintRequester();

  m_bExpanded = true;
  PlaceButtons();
  PlacePlaceholder();
  if (!ReadStartsExpanded(m_config)) OnCollapseExpand();

  if (m_extensions.installMenuCommands) m_extensions.installMenuCommands(m_hWnd);
  if (m_extensions.createTrayIcon) m_extensions.createTrayIcon();

  m_logic.ApplyOptions(true);
  m_logic.StartMonitoring();
  StartTicker();
}

void CGlimfieldDlg::AddAboutToSystemMenu() {
  const HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE);
  const std::wstring about = WideFromUtf8(LoadResourceString(IDS_ABOUT_BOX));
  if (systemMenu == nullptr || about.empty()) return;
  ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(systemMenu, MF_STRING, kAboutSystemCommand, about.c_str());
}

void CGlimfieldDlg::SetIcons() {
  ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  const HICON small = LoadProgramIcon(::GetSystemMetrics(SM_CXSMICON));
  ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// The template's dialog units give a client area that depends on the dialog font; the skin
// fixes it at 227 x 328 pixels, whatever the screen's resolution. The frame and the menu bar
// around it grow on a finer screen, so the window is sized by what it measures; a second pass
// corrects a menu bar that the first size wrapped onto more lines.
void CGlimfieldDlg::SizeWindow() {
  for (int pass = 0; pass < 2; ++pass) {
    const RECT window = WindowRect(m_hWnd);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int width = window.right - window.left + kMainClientSize.width - client.right;
    const int height = window.bottom - window.top + kMainClientSize.height - client.bottom;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  }
}

void CGlimfieldDlg::PlaceAtWorkAreaCorner() {
  RECT workArea{};
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0)) return;
  ::SetWindowPos(m_hWnd, nullptr, workArea.left, workArea.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The buttons at their places in the layout the window shows now.
void CGlimfieldDlg::PlaceButtons() {
  const int shift = m_bExpanded ? 0 : -kCollapseHeight;
  for (const ButtonPlace& place : kMainButtonPlaces) {
    const Rect area{place.at.x, place.at.y + shift, place.at.x + kMainButtonSize.width,
                    place.at.y + shift + kMainButtonSize.height};
    MoveChild(::GetDlgItem(m_hWnd, place.id), area, true);
  }
}

void CGlimfieldDlg::PlacePlaceholder() {
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  MoveChild(::GetDlgItem(m_hWnd, kTickerPlaceholder),
            TickerPlaceholderArea({client.right, client.bottom}), false);
}

void CGlimfieldDlg::StartTicker() {
  if (!ControlKeyHeld() && m_extensions.configureTicker) {
    m_extensions.configureTicker(m_hWnd, kTickerPlaceholder, kTickerCategories);
  }
  if (!ControlKeyHeld() && m_extensions.startTicker) m_extensions.startTicker();
}

// Every child below the board view moves with the status strip: the buttons, the ticker's
// placeholder and the ticker's band over it.
void CGlimfieldDlg::OnCollapseExpand() {
  m_nCollapseOffset = kCollapseHeight;
  const bool collapse = m_bExpanded;
  const int shift = collapse ? -kCollapseHeight : kCollapseHeight;
  ::ShowWindow(m_boardView.Handle(), collapse ? SW_HIDE : SW_SHOW);
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (child == m_boardView.Handle()) continue;
    const RECT place = ChildRect(child);
    ::SetWindowPos(child, nullptr, place.left, place.top + shift, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const RECT window = WindowRect(m_hWnd);
  ::MoveWindow(m_hWnd, window.left, window.top, window.right - window.left,
               window.bottom - window.top + shift, TRUE);
  ::SetWindowTextW(m_btnCollapse.Handle(), collapse ? L"Expand" : L"Collapse");
  m_btnCollapse.LoadBitmaps(collapse ? kExpandPictures : kCollapsePictures);
  m_bExpanded = !collapse;
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
  ::UpdateWindow(m_hWnd);
}

void CGlimfieldDlg::OnRestore() {
  m_hiddenInTray = false;
  ::ShowWindow(m_hWnd, SW_RESTORE);
  ::SetForegroundWindow(m_hWnd);
  UpdateTrayIcon(m_options.MinimizeToTray != 0);
}

void CGlimfieldDlg::OnOptions() {
  if (!m_extensions.editOptions) return;
  const std::optional<ProgramOptions> edited = m_extensions.editOptions(m_hWnd, m_options);
  if (!edited) return;
  m_options = *edited;
  SaveOptions(m_options, m_config);
  m_logic.ApplyOptions(false);
}

// A modal dialog ends in every state, hidden in the tray included.
void CGlimfieldDlg::OnExit() { ::EndDialog(m_hWnd, IDCANCEL); }

std::optional<INT_PTR> CGlimfieldDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: return OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
    case WM_SYSCOMMAND: return OnSysCommand(wParam) ? TRUE : FALSE;
    case WM_TIMER: m_timers.OnTimer(static_cast<int>(wParam)); return TRUE;
    case WM_CLOSE: OnExit(); return TRUE;
    case WM_PAINT:
      if (!::IsIconic(m_hWnd)) return std::nullopt;
      PaintIconic();
      return TRUE;
    case WM_QUERYDRAGICON: return reinterpret_cast<INT_PTR>(m_hIcon);
    case WM_SIZE:
      OnSize(HIWORD(lParam));
      if (m_boardView.Handle() != nullptr) ::InvalidateRect(m_boardView.Handle(), nullptr, FALSE);
      return FALSE;
    case WM_SETCURSOR:
      if (m_cursorBeforeWait == nullptr) return std::nullopt;
      ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
      ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_WINDOWPOSCHANGING:
      KeepHiddenInTray(*reinterpret_cast<WINDOWPOS*>(lParam));
      return FALSE;
    case WM_DESTROY: m_timers.KillTimer(kMonitoringTimer); return FALSE;
    default: return std::nullopt;
  }
}

// Buttons, menu items, the tray's commands and Esc (IDCANCEL). Enter (IDOK) does nothing: the
// window has no default button.
bool CGlimfieldDlg::OnCommand(int id) {
  switch (id) {
    case IDCANCEL:
    case kExitCommand: OnExit(); return true;
    case IDOK: return true;
    case kStartStopButton: m_logic.OnStartStop(); return true;
    case kShowHintButton: m_logic.OnShowHint(); return true;
    case kPlayHintButton: m_logic.OnPlayHint(); return true;
    case kCollapseButton: OnCollapseExpand(); return true;
    case kOptionsCommand: OnOptions(); return true;
    case kRestoreCommand: OnRestore(); return true;
    default: return m_commands.Run(id);
  }
}

// The About item (only the command's upper bits count) and minimising into the tray; the rest
// is the system's.
bool CGlimfieldDlg::OnSysCommand(WPARAM command) {
  if ((command & 0xFFF0) == kAboutSystemCommand) {
    m_commands.Run(kAboutCommand);
    return true;
  }
  if ((command & 0xFFF0) == SC_MINIMIZE && m_options.MinimizeToTray != 0) {
    // Without a tray to come back from, the window minimises as usual.
    if (!m_extensions.addToTray || !m_extensions.addToTray()) return false;
    m_hiddenInTray = true;
    ::ShowWindow(m_hWnd, SW_HIDE);
    return true;
  }
  return false;
}

// The dialog's modal loop shows the window when its queue first runs empty, which may come
// after the window went into the tray; only Restore brings it back.
void CGlimfieldDlg::KeepHiddenInTray(WINDOWPOS& change) const {
  if (m_hiddenInTray) change.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
}

void CGlimfieldDlg::PaintIconic() {
  const PaintScope paint(m_hWnd);
  ::SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.Dc()), 0);
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  const int x = (client.right - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
  ::DrawIcon(paint.Dc(), x, y, m_hIcon);
}

void CGlimfieldDlg::SetText(int line, const std::string& text) {
  CSkinDialog::SetText(line, text.c_str(), true);
}

void CGlimfieldDlg::RepaintBoardView() {
  if (m_boardView.Handle() != nullptr) ::InvalidateRect(m_boardView.Handle(), nullptr, FALSE);
}

CBitmapBtn* CGlimfieldDlg::Button(int id) {
  switch (id) {
    case kStartStopButton: return &m_btnStart;
    case kShowHintButton: return &m_btnShowHint;
    case kPlayHintButton: return &m_btnPlayHint;
    case kCollapseButton: return &m_btnCollapse;
    default: return nullptr;
  }
}

void CGlimfieldDlg::EnableButton(int id, bool enable) {
  if (CBitmapBtn* button = Button(id)) ::EnableWindow(button->Handle(), enable ? TRUE : FALSE);
}

void CGlimfieldDlg::ShowStopButton(bool stop) {
  ::SetWindowTextW(m_btnStart.Handle(), stop ? L"Stop" : L"Start");
  m_btnStart.LoadBitmaps(stop ? kStopPictures : kStartPictures);
}

void CGlimfieldDlg::BeginWaitCursor() {
  m_cursorBeforeWait = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  if (m_cursorBeforeWait == nullptr) m_cursorBeforeWait = ::LoadCursorW(nullptr, IDC_ARROW);
}

void CGlimfieldDlg::EndWaitCursor() {
  if (m_cursorBeforeWait == nullptr) return;
  ::SetCursor(m_cursorBeforeWait);
  m_cursorBeforeWait = nullptr;
}

void CGlimfieldDlg::BringToForeground(bool topMost) {
  ::SetWindowPos(m_hWnd, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
  ::SetForegroundWindow(m_hWnd);
}

Rect CGlimfieldDlg::WorkArea() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return {};
  }
  const RECT& area = monitor.rcWork;
  return {area.left, area.top, area.right, area.bottom};
}

void CGlimfieldDlg::MoveWindowTo(Point topLeft) {
  ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Played by the system without waiting; a file that cannot be played plays nothing (not even
// the system's default sound).
void CGlimfieldDlg::PlaySoundFile(const std::string& path) { PlayWaveFile(path); }

void CGlimfieldDlg::UpdateTrayIcon(bool minimizeToTray) {
  if (minimizeToTray) {
    if (m_extensions.addToTray) m_extensions.addToTray();
  } else if (::IsWindowVisible(m_hWnd) && m_extensions.takeFromTray) {
    m_extensions.takeFromTray();
  }
}
