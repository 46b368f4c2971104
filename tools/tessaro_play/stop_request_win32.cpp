#include "tools/tessaro_play/stop_request.h"

#include <windows.h>

#include <atomic>

namespace {

constexpr int kStoppedByCtrlC = 130;  // what a shell reports for a program Ctrl-C ended

std::atomic<bool> s_stopRequested = false;

// Runs on a thread of the system's. A closed console ends the process as soon as this returns,
// so it waits here while the main thread stops play and exits (the system allows 5 s).
BOOL WINAPI OnConsoleEvent(DWORD event) {
  const bool again = s_stopRequested.exchange(true);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    ::Sleep(INFINITE);
  }
  // A second Ctrl-C goes to the system's handler, which ends the program at once.
  return again ? FALSE : TRUE;
}

}  // namespace

void InstallStopRequests() { ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

bool StopRequested() { return s_stopRequested; }

int StopExitStatus(int status) { return StopRequested() ? kStoppedByCtrlC : status; }
