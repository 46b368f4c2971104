#include "win32/system_tray.h"

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t kWindowClass[] = L"TessaroTrayWindow";

HINSTANCE ProgramModule() { return ::GetModuleHandleW(nullptr); }

// The hidden window's class, registered once for the process.
bool RegisterWindowClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ProgramModule();
    windowClass.lpszClassName = kWindowClass;
    return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

// The tooltip as the shell keeps it: at most the record's size less the terminating NUL, never
// cut between the two halves of a surrogate pair.
void CopyTooltip(std::wstring_view tooltip, NOTIFYICONDATAW& data) {
  constexpr std::size_t kCapacity = std::size(NOTIFYICONDATAW{}.szTip) - 1;
  std::size_t length = std::min(tooltip.size(), kCapacity);
  if (length < tooltip.size() && length > 0 && IS_HIGH_SURROGATE(tooltip[length - 1])) --length;
  std::copy_n(tooltip.data(), length, data.szTip);
  data.szTip[length] = L'\0';
}

}  // namespace

CSystemTray::CSystemTray(SendCommand sendCommand) : m_sendCommand(std::move(sendCommand)) {
  m_data.cbSize = sizeof(m_data);
}

CSystemTray::~CSystemTray() { Dispose(); }

bool CSystemTray::Create(HWND notifyWindow, UINT callbackMessage, std::wstring_view tooltip,
                         HICON icon, UINT id) {
  Dispose();
  if (!MakeWindow()) return false;
  m_data.hWnd = notifyWindow != nullptr ? notifyWindow : m_window.get();
  m_data.uID = id;
  m_data.uCallbackMessage = callbackMessage;
  m_data.hIcon = icon;
  CopyTooltip(tooltip, m_data);
  m_enabled = Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
  m_outOfTray = false;
  return m_enabled;
}

// A plain popup window, never shown: the owner of the menu and the receiver of the shell's
// messages. Top-level rather than message-only, so that it can own the menu in the foreground
// and hears the broadcast of a new task bar.
bool CSystemTray::MakeWindow() {
  if (m_window) return true;
  if (!RegisterWindowClass(&CSystemTray::WindowProc)) return false;
  m_window.reset(::CreateWindowExW(0, kWindowClass, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   ProgramModule(), this));
  if (!m_window) return false;
  m_taskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
  // The program runs elevated: the broadcast comes from the user's own, less trusted shell,
  // and only reaches a window that lets it in.
  ::ChangeWindowMessageFilterEx(m_window.get(), m_taskbarCreated, MSGFLT_ALLOW, nullptr);
  return true;
}

bool CSystemTray::Notify(DWORD message, UINT flags) {
  m_data.uFlags = flags;
  return ::Shell_NotifyIconW(message, &m_data) != FALSE;
}

bool CSystemTray::SetDefaultCommand(UINT item, bool byPosition) {
  if (item == m_defaultItem && byPosition == m_defaultByPosition) return true;
  m_defaultItem = item;
  m_defaultByPosition = byPosition;
  return LoadTrayMenu() != nullptr;
}

bool CSystemTray::AddToTray() {
  if (!m_enabled) return false;
  if (!m_outOfTray) return true;
  // The shell's answer is not kept: an icon that did not make it is tried again when the task
  // bar is created anew.
  const bool added = Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
  m_outOfTray = false;
  return added;
}

void CSystemTray::TakeFromTray() {
  if (!m_enabled || m_outOfTray) return;
  Notify(NIM_DELETE, NIF_ICON);
  m_outOfTray = true;
}

void CSystemTray::Dispose() {
  if (!m_enabled) return;
  Notify(NIM_DELETE, 0);
  m_enabled = false;
}

// The new task bar knows none of the icons of the old one.
void CSystemTray::OnTaskbarCreated() {
  if (IsShown()) Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
}

bool CSystemTray::HandleTrayMessage(WPARAM wParam, LPARAM lParam) {
  if (wParam != m_data.uID) return false;
  switch (LOWORD(lParam)) {
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: return ShowMenu();
    case WM_LBUTTONDBLCLK:
    case NIN_SELECT:
    case NIN_KEYSELECT: SendDefaultCommand(); return true;
    default: return true;
  }
}

OwnedMenu CSystemTray::LoadTrayMenu() const {
  return OwnedMenu(::LoadMenuW(ProgramModule(), MAKEINTRESOURCEW(m_data.uID)));
}

// The menu at the pointer, owned by the hidden window. The owner comes to the foreground first
// and gets an empty message afterwards, so that a click elsewhere closes the menu and a second
// right click opens it again at once.
bool CSystemTray::ShowMenu() {
  const OwnedMenu menu = LoadTrayMenu();
  const HMENU popup = menu ? ::GetSubMenu(menu.get(), 0) : nullptr;
  if (popup == nullptr) return false;
  ::SetMenuDefaultItem(popup, m_defaultItem, m_defaultByPosition ? TRUE : FALSE);
  POINT pointer{};
  ::GetCursorPos(&pointer);
  ::SetForegroundWindow(m_window.get());
  const BOOL command = ::TrackPopupMenu(popup, TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                        pointer.x, pointer.y, 0, m_window.get(), nullptr);
  ::PostMessageW(m_window.get(), WM_NULL, 0, 0);
  if (command != 0 && m_sendCommand) m_sendCommand(command);
  return true;
}

void CSystemTray::SendDefaultCommand() {
  if (m_target != nullptr) ::SetForegroundWindow(m_target);
  const int command = DefaultCommand();
  if (command != 0 && m_sendCommand) m_sendCommand(command);
}

int CSystemTray::DefaultCommand() const {
  if (!m_defaultByPosition) return static_cast<int>(m_defaultItem);
  const OwnedMenu menu = LoadTrayMenu();
  const HMENU popup = menu ? ::GetSubMenu(menu.get(), 0) : nullptr;
  if (popup == nullptr) return 0;
  const UINT command = ::GetMenuItemID(popup, static_cast<int>(m_defaultItem));
  // Separators and submenus carry no command.
  return command == static_cast<UINT>(-1) ? 0 : static_cast<int>(command);
}

LRESULT CALLBACK CSystemTray::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* tray = reinterpret_cast<CSystemTray*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (tray != nullptr) {
    if (message == tray->m_data.uCallbackMessage && message != 0) {
      return tray->HandleTrayMessage(wParam, lParam) ? 1 : 0;
    }
    if (message == tray->m_taskbarCreated && message != 0) {
      tray->OnTaskbarCreated();
      return 0;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}
