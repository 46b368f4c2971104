#pragma once

#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_logic.h"
#include "app/main_window_surface.h"
#include "app/menu_commands.h"
#include "model/glimfield_board.h"
#include "platform/platform.h"
#include "qt/board_view.h"
#include "qt/qt_window_timers.h"
#include "qt/skin_dialog.h"
#include "qt/sound_player.h"
#include "settings/config.h"
#include "settings/program_options.h"

// The program's main window: the skinned dialog with the board view in its upper part, the
// four picture buttons below it and the status strip at the bottom, under a menu bar. It owns
// the board and the options and routes its timers, buttons and menu commands to
// MainWindowLogic, which asks for everything it shows through MainWindowSurface.
//
// Construction builds the board, reads the options and loads the skin and the icon; the
// window's initialisation (controls laid out, options applied, monitoring started) runs when
// it is first shown, so exec() or show() brings it up completely.
class CGlimfieldDlg : public CSkinDialog, public MainWindowSurface {
  Q_OBJECT

 public:
  // The parts later features hang into the initialisation; each is optional and is set before
  // the window is first shown.
  struct Extensions {
    // Fills the Rooms menu (it holds one placeholder entry until then).
    std::function<void(QMenu& rooms)> buildRoomsMenu;
    // Makes the tray icon, not yet shown; then shows it in the tray (true when the desktop has
    // a tray to show it in) and takes it out.
    std::function<void()> createTrayIcon;
    std::function<bool()> addToTray;
    std::function<void()> takeFromTray;
    // The news ticker over the placeholder, with the categories it shows; skipped, as is
    // startTicker, while the Ctrl key is held.
    std::function<void(QWidget& placeholder, const std::vector<std::string>& categories)>
        configureTicker;
    std::function<void()> startTicker;
  };

  // config: where the options come from (and, later, go to); its profile file must outlive
  // the window.
  CGlimfieldDlg(const Platform& platform, const CConfig& config, QWidget* parent = nullptr);
  // Stops automatic play before the board view, which the worker asks to repaint, goes.
  ~CGlimfieldDlg() override;
  CGlimfieldDlg(const CGlimfieldDlg&) = delete;
  CGlimfieldDlg& operator=(const CGlimfieldDlg&) = delete;

  // Collapse/Expand: hides or shows the board view, moves the controls below it up or down by
  // the collapse height, makes the window as much shorter or taller (its top-left corner and
  // width stay) and turns the button into Expand or Collapse.
  void OnCollapseExpand();
  // Restore (the tray menu's default): the window shown normally and in front; the tray icon
  // leaves when the options no longer keep it.
  void OnRestore();
  // Program Options: the dialog on a copy of the options; OK saves and applies them.
  void OnOptions();
  // Exit (the tray menu), the close box and Esc: the window closes and the program ends,
  // whether the window is shown, minimised or hidden in the tray.
  void OnExit();
  // Replaces the player of the start-up sound and the options dialog's test button.
  void SetSoundPlayer(std::unique_ptr<SoundPlayer> player) { m_sound = std::move(player); }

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

  bool IsInitialised() const { return m_initialised; }
  // The button with this control id; null for another id.
  CBitmapBtn* Button(int id);
  CGlimfieldBoard& GetBoard() { return m_board; }
  BoardView& GetBoardView() { return *m_boardView; }
  QWidget& TickerPlaceholder() { return *m_placeholder; }
  QMenuBar& MenuBar() { return *m_menuBar; }
  MenuCommands& Commands() { return m_commands; }
  Extensions& GetExtensions() { return m_extensions; }
  MainWindowLogic& Logic() { return m_logic; }
  const QtWindowTimers& Timers() const { return m_timers; }
  ProgramOptions& Options() { return m_options; }
  const CConfig& Config() const { return m_config; }
  // The desktop the window was built on.
  const Platform& GetPlatform() const { return m_platform; }
  const QIcon& Icon() const { return m_icon; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box: the same end as Exit, also for a window that is not shown.
  void closeEvent(QCloseEvent* event) override;
  // Minimising with MinimizeToTray hides the window and shows the tray icon instead, where the
  // desktop has a tray (elsewhere the window could not come back).
  void changeEvent(QEvent* event) override;

 private:
  void MakeControls();
  void ConnectCommands();
  // The window's initialisation, once, when it is first shown.
  void OnInitDialog();
  void PlaceButtons();
  // The first place of the window: the top-left corner of its screen's work area.
  void PlaceAtWorkAreaCorner();
  void StartTicker();
  // Records the window as the program's own, which the choice of the game window skips.
  void RecordOwnWindow();

  const Platform m_platform;
  CConfig m_config;
  ProgramOptions m_options;
  std::unique_ptr<SoundPlayer> m_sound = std::make_unique<QtSoundPlayer>();
  CGlimfieldBoard m_board;
  QIcon m_icon;
  MenuCommands m_commands;
  Extensions m_extensions;
  QtWindowTimers m_timers;
  MainWindowLogic m_logic;

  // Children of the window, which deletes them.
  QMenuBar* m_menuBar = nullptr;
  BoardView* m_boardView = nullptr;
  QWidget* m_placeholder = nullptr;

  bool m_initialised = false;
};
