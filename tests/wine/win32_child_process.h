#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A program started by a test, its standard output and error going to a file. The destructor
// ends it if it still runs.
class Win32ChildProcess {
 public:
  // The program's path may be a Unix path of the build tree (under Wine it is reached through
  // drive Z:). It gets a console of its own, without a window.
  Win32ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& outputFile);
  ~Win32ChildProcess();
  Win32ChildProcess(const Win32ChildProcess&) = delete;
  Win32ChildProcess& operator=(const Win32ChildProcess&) = delete;

  bool Started() const { return m_process.hProcess != nullptr; }
  DWORD Id() const { return m_process.dwProcessId; }
  // The exit status once the program ended within the time, else nothing.
  std::optional<DWORD> WaitForExit(DWORD milliseconds) const;
  std::string Output() const;
  // Presses Ctrl-C in the program's console; false when that console cannot be reached.
  bool SendCtrlC() const;

 private:
  PROCESS_INFORMATION m_process{};
  std::filesystem::path m_outputFile;
};

// A path the system's calls understand: a Unix path becomes one on drive Z:.
std::wstring WindowsPath(const std::string& path);

// The first visible top-level window of the process, or none.
HWND FindProcessWindow(DWORD processId);

// Waits (at most the given time) until the condition holds.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds) {
  const DWORD start = ::GetTickCount();
  while (!condition()) {
    if (::GetTickCount() - start >= milliseconds) return false;
    ::Sleep(50);
  }
  return true;
}
