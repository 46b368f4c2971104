#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_logic.h"
#include "app/main_window_surface.h"
#include "app/menu_commands.h"
#include "model/glimfield_board.h"
#include "platform/platform.h"
#include "settings/config.h"
#include "settings/program_options.h"
#include "win32/board_view.h"
#include "win32/skin_dialog.h"
#include "win32/win32_window_timers.h"

// The program's main window (dialog 103): the skinned dialog with the board view (control 1000)
// in its upper part, the four picture buttons below it and the status strip at the bottom,
// under its menu bar. It owns the board and the options and routes its timers, buttons and menu
// commands to MainWindowLogic, which asks for everything it shows through MainWindowSurface.
//
// Construction builds the board, reads the options and loads the skin and the icon; DoModal
// makes the window, initialises it (controls laid out, options applied, monitoring started) and
// runs it until the close box, Esc or Exit ends it.
class CGlimfieldDlg : public CSkinDialog, public MainWindowSurface {
 public:
  // The parts later features hang into the initialisation; each is optional and is set before
  // DoModal.
  struct Extensions {
    // Fills the Rooms menu of the window's menu bar (it holds one placeholder entry until then)
    // and gives the Help and Rooms menus' commands their handlers, once the window exists.
    std::function<void(HWND window)> installMenuCommands;
    // Makes the tray icon, not yet shown; then shows it in the tray (true when it is there) and
    // takes it out.
    std::function<void()> createTrayIcon;
    std::function<bool()> addToTray;
    std::function<void()> takeFromTray;
    // The news ticker over the placeholder control of the window, with the categories it shows;
    // skipped, as is startTicker, while the Ctrl key is held.
    std::function<void(HWND window, int placeholderId, const std::vector<std::string>& categories)>
        configureTicker;
    std::function<void()> startTicker;
    // The Program Options dialog on a copy of the options: the edited record after OK, nothing
    // after Cancel.
    std::function<std::optional<ProgramOptions>(HWND owner, const ProgramOptions& options)>
        editOptions;
  };

  // config: where the options come from and go to; its profile file must outlive the window.
  CGlimfieldDlg(const Platform& platform, const CConfig& config);
  // Stops automatic play before the board view, which the worker asks to repaint, goes.
  ~CGlimfieldDlg() override;

  // Collapse/Expand: hides or shows the board view, moves the buttons up or down by the
  // collapse height, makes the window as much shorter or taller (its top-left corner and width
  // stay) and turns the button into Expand or Collapse.
  void OnCollapseExpand();
  // Restore (the tray menu's default): the window shown normally and in front; the tray icon
  // leaves when the options no longer keep it.
  void OnRestore();
  // Program Options: the dialog on a copy of the options; OK saves and applies them.
  void OnOptions();
  // Exit (the tray menu), the close box and Esc: the window closes and the program ends,
  // whether the window is shown, minimised or hidden in the tray.
  void OnExit();

  // What the logic asks of the window.
  using CSkinDialog::SetText;
  void SetText(int line, const std::string& text) override;
  void RepaintBoardView() override;
  void EnableButton(int id, bool enable) override;
  void ShowStopButton(bool stop) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void BringToForeground(bool topMost) override;
  Rect WorkArea() override;
  void MoveWindowTo(Point topLeft) override;
  void PlaySoundFile(const std::string& path) override;
  void UpdateTrayIcon(bool minimizeToTray) override;

  // The button with this control id; null for another id.
  CBitmapBtn* Button(int id);
  CGlimfieldBoard& GetBoard() { return m_board; }
  BoardView& GetBoardView() { return m_boardView; }
  MenuCommands& Commands() { return m_commands; }
  Extensions& GetExtensions() { return m_extensions; }
  MainWindowLogic& Logic() { return m_logic; }
  ProgramOptions& Options() { return m_options; }
  const CConfig& Config() const { return m_config; }
  const Platform& GetPlatform() const { return m_platform; }
  HICON Icon() const { return m_hIcon; }

 protected:
  void OnInitDialog() override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void AddAboutToSystemMenu();
  void SetIcons();
  // The client area the skin was drawn for, or the high-DPI rule's size on a finer screen.
  void SizeWindow();
  void PlaceAtWorkAreaCorner();
  void PlaceButtons();
  void PlacePlaceholder();
  void StartTicker();
  bool OnCommand(int id);
  bool OnSysCommand(WPARAM command);
  void KeepHiddenInTray(WINDOWPOS& change) const;
  void PaintIconic();

  const Platform m_platform;
  CConfig m_config;
  ProgramOptions m_options;
  CGlimfieldBoard m_board;
  BoardView m_boardView;
  HICON m_hIcon = nullptr;  // a shared resource icon, never destroyed
  MenuCommands m_commands;
  Extensions m_extensions;
  Win32WindowTimers m_timers;
  MainWindowLogic m_logic;
  HCURSOR m_cursorBeforeWait = nullptr;
  // Minimised into the tray: hidden until Restore.
  bool m_hiddenInTray = false;
};
