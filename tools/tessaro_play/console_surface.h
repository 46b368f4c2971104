#pragma once

#include <iosfwd>
#include <string>

#include "app/main_window_surface.h"

// The main window's surface for tessaro-play: each new status text becomes one line of output;
// the play clock, the buttons, the cursor, the window's place, the sound and the tray icon have
// nothing to show.
class ConsoleSurface : public MainWindowSurface {
 public:
  explicit ConsoleSurface(std::ostream& out) : m_out(out) {}

  void SetText(int line, const std::string& text) override;
  void RepaintBoardView() override {}
  void EnableButton(int, bool) override {}
  void ShowStopButton(bool) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void BringToForeground(bool) override {}
  Rect WorkArea() override { return {}; }
  void MoveWindowTo(Point) override {}
  void PlaySoundFile(const std::string&) override {}
  void UpdateTrayIcon(bool) override {}

 private:
  std::ostream& m_out;
  std::string m_shown;  // the status text printed last
};
