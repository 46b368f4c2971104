#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <functional>
#include <string_view>

#include "win32/owned_handles.h"

// The program's icon in the notification area of the task bar, on Shell_NotifyIconW. A right
// click on the icon (or the keyboard's context-menu key) opens the menu of the same resource id
// as the icon (Restore, Options, Exit) with the default item drawn bold; a double click (or
// Enter or the space bar on the icon) stands for the default item. Chosen commands go to the
// owner through sendCommand; the main window routes them as its own.
//
// The object keeps a hidden window of its own: the shell's messages about the icon arrive
// there, unless Create names another window for them (whose window procedure then hands them
// to HandleTrayMessage). When the task bar is created anew (Explorer restarted), the icon is
// added again if it was in the tray.
//
// A shell that refuses the first add leaves the object disabled: every operation does nothing
// from then on, and the program runs without a tray icon. User-interface thread only.
class CSystemTray {
 public:
  using SendCommand = std::function<void(int commandId)>;

  explicit CSystemTray(SendCommand sendCommand);
  // The icon leaves the tray for good; the hidden window goes.
  ~CSystemTray();
  CSystemTray(const CSystemTray&) = delete;
  CSystemTray& operator=(const CSystemTray&) = delete;

  // Puts the icon into the tray: shell messages callbackMessage about it go to notifyWindow, or
  // to the object's own window when it is null; the tooltip is cut to the 127 characters the
  // shell shows. id names the icon and the menu resource. False, and disabled from then on,
  // when the shell refuses.
  bool Create(HWND notifyWindow, UINT callbackMessage, std::wstring_view tooltip, HICON icon,
              UINT id);
  // The menu item a double click stands for: the item with command id item, or with byPosition
  // the item at that position. False when the menu resource cannot be loaded.
  bool SetDefaultCommand(UINT item, bool byPosition);
  // The window brought to the foreground before the default command is sent (the main
  // window); none by default.
  void SetTargetWindow(HWND target) { m_target = target; }

  // Puts the icon back into the tray when it was taken out; true when it is in the tray
  // afterwards.
  bool AddToTray();
  // Takes the icon out of the tray, to be added again later.
  void TakeFromTray();
  // Takes the icon out for good: the object stays disabled.
  void Dispose();

  // A shell message about the icon (the callback message's wParam and lParam): true when it
  // was the icon's.
  bool HandleTrayMessage(WPARAM wParam, LPARAM lParam);

  bool IsEnabled() const { return m_enabled; }
  bool IsOutOfTray() const { return m_outOfTray; }
  // Whether the icon is in the tray now, as far as this object put it there.
  bool IsShown() const { return m_enabled && !m_outOfTray; }
  // The hidden window the shell's messages reach when Create named no other.
  HWND Window() const { return m_window.get(); }
  // The shell's record of the icon, as the last call passed it.
  const NOTIFYICONDATAW& IconData() const { return m_data; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool MakeWindow();
  bool Notify(DWORD message, UINT flags);
  void OnTaskbarCreated();
  OwnedMenu LoadTrayMenu() const;
  bool ShowMenu();
  void SendDefaultCommand();
  // The command of the default item; 0 when there is none.
  int DefaultCommand() const;

  SendCommand m_sendCommand;
  bool m_enabled = false;
  bool m_outOfTray = false;
  NOTIFYICONDATAW m_data{};
  UINT m_defaultItem = 0;
  bool m_defaultByPosition = true;
  HWND m_target = nullptr;
  UINT m_taskbarCreated = 0;
  OwnedWindow m_window;
};
