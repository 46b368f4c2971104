#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tests/browser/child_process.h"
#include "tests/browser/temp_dir.h"
#include "tests/browser/x_display.h"
#include "tools/tessaro_window/window_reading.h"

// The real program, tessaro, on a display the test owns: a copy of it in a folder of its own
// with the settings file beside it, found through the window manager, its buttons pressed with
// real clicks and its window read from captures of the screen.

namespace browser_test {

// Settings for the tests that let tessaro play: automatic play at its quickest, play going on
// from game to game, hints only on request, no power-ups, and the window not kept above the
// browser.
inline constexpr const char* kAutoplaySettings =
    "[OPTIONS]\n"
    "AlwaysPlayAgain=1\n"
    "PlaySpeed=200\n"
    "AlwaysOnTop=0\n"
    "AlwaysHint=0\n"
    "bUseDualClick=1\n"
    "WildBingosOnly=0\n"
    "UseWildCard=0\n"
    "PlayTime=0\n"
    "[WINDOW]\n"
    "EXPANDED=1\n";

// How the program ended after the request to close its window.
struct TessaroEnding {
  bool ended = false;  // by itself within the time allowed
  int status = -1;     // exit status; -1 when a signal other than SIGTERM ended it
  std::chrono::milliseconds after{0};
};

class TessaroSession {
 public:
  // program: the built tessaro; settings: the text of the Glimfield.ini written beside the
  // copy; environment: the display to run on (DISPLAY=...).
  TessaroSession(const XDisplay& display, std::filesystem::path program, std::string settings,
                 std::vector<std::string> environment);
  ~TessaroSession();
  TessaroSession(const TessaroSession&) = delete;
  TessaroSession& operator=(const TessaroSession&) = delete;

  // Copies the program, starts it and waits until its window shows its skin; an empty text
  // when all went well, else what failed.
  std::string Start(std::chrono::milliseconds timeout);
  // How long after the start the window first showed its skin.
  std::chrono::milliseconds TimeToShow() const { return m_timeToShow; }

  XWindowId Window() const { return m_window; }

  // Moves the window's frame to this point of the screen and waits until the skin shows
  // there.
  bool MoveTo(Point frameTopLeft, std::chrono::milliseconds timeout);
  // Finds the window's inside anew after the program moved its window itself, waiting until
  // the skin shows.
  bool FollowWindow(std::chrono::milliseconds timeout);
  // A fresh capture of the window's inside below the menu bar.
  std::optional<tessaro_window::RgbPicture> CaptureInside() const;

  // A real click in the middle of the button whose top-left corner is given (window_layout.h),
  // after which the pointer rests in a corner of the screen where nothing lies.
  void Press(Point button) const;

  // Asks the window manager to close the window, as the close box does, and waits for the
  // program to end.
  TessaroEnding Close(std::chrono::milliseconds timeout);
  // Waits for the program to end by itself (the ending's time counts from now).
  TessaroEnding WaitForEnd(std::chrono::milliseconds timeout);
  bool IsRunning() const { return m_process && m_process->IsRunning(); }

  // What the program printed.
  std::string Output() const;
  // Saves a capture of the screen and of the window's inside as PPM pictures named after the
  // prefix; says where, for a failure message.
  std::string SavePictures(const std::string& prefix) const;

 private:
  // Where the inside starts on the screen now; nothing while the skin does not show.
  std::optional<Point> LocateInside() const;

  const XDisplay& m_display;
  std::filesystem::path m_program;
  std::string m_settings;
  std::vector<std::string> m_environment;
  TempDir m_dir;
  std::unique_ptr<ChildProcess> m_process;
  XWindowId m_window = 0;
  std::optional<Point> m_inside;
  std::chrono::milliseconds m_timeToShow{0};
};

}  // namespace browser_test
