#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Helpers of the Win32 shell's tests: waiting for the system, reading what the screen shows,
// and settings files of a test's own.

// Runs the calling thread's window messages until done() holds, for at most the given time
// (a bound against hanging, never a measure); returns done().
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD maxMilliseconds = 10000);

bool RunsUnderWine();

// The pixels of a screen rectangle as 0x00RRGGBB, row by row.
std::vector<std::uint32_t> CaptureScreen(const RECT& area);

// Keeps a picture of the whole screen as name.bmp in the folder TESSARO_SHOTS_DIR names;
// nothing when it is unset.
void SaveScreenShot(std::string_view name);

// The text of a menu item at a position.
std::wstring MenuItemText(HMENU menu, int position);

// A folder of the test's own under the temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // Writes a file into the folder and returns its path.
  std::filesystem::path Write(std::string_view name, std::string_view content) const;

 private:
  std::filesystem::path m_path;
};

// Wine's stand-alone tray window (on a desktop whose own tray takes no icons); null elsewhere.
HWND WineTrayWindow();
// The icons Wine's tray window shows, in order.
std::vector<HWND> WineTrayIcons();

// A move of the real pointer and a click of its left button at a screen point, as the user
// makes them.
void MovePointerTo(POINT screen);
void ClickAt(POINT screen);
