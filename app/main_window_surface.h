#pragma once

#include <string>

#include "platform/types.h"

// What the main window's logic asks of the window it drives: the status strip, the board view,
// the buttons, the cursor, the window's place among the others, the start-up sound and the tray
// icon. The Qt window implements it; tessaro-play implements it on the console. Every method is
// pure, so a surface that forgets one does not compile.
class MainWindowSurface {
 public:
  virtual ~MainWindowSurface() = default;

  // Sets status line 0 (the board's status) or 1 (the play clock) and redraws it at once.
  virtual void SetText(int line, const std::string& text) = 0;
  // Asks for a repaint of the board view.
  virtual void RepaintBoardView() = 0;
  // Enables or disables the button with this control id.
  virtual void EnableButton(int id, bool enable) = 0;
  // Gives the Start/Stop button the Stop pictures and text "Stop", or the Start ones.
  virtual void ShowStopButton(bool stop) = 0;
  // The wait cursor, shown from Begin to End.
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;

  // The window's part of putting the options into effect: brought to the foreground and kept
  // above other windows or not.
  virtual void BringToForeground(bool topMost) = 0;
  // The work area of the screen the window is on (the screen without its panels), in screen
  // pixels; empty where the window has no place on a screen.
  virtual Rect WorkArea() = 0;
  // Moves the window, frame included, so that its top-left corner is here (screen pixels).
  virtual void MoveWindowTo(Point topLeft) = 0;
  // Plays a sound file once without waiting; a file that cannot be played plays nothing.
  virtual void PlaySoundFile(const std::string& path) = 0;
  // Shows the tray icon when minimizeToTray is set; otherwise takes it out while the window is
  // visible.
  virtual void UpdateTrayIcon(bool minimizeToTray) = 0;
};
