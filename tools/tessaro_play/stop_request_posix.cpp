#include "tools/tessaro_play/stop_request.h"

#include <csignal>

namespace {

constexpr int kKilledBySignalBase = 128;  // the shell's status for a program a signal ended

// The signal that asked the program to stop, or 0.
volatile std::sig_atomic_t s_stopSignal = 0;

void OnInterrupt(int signal) {
  s_stopSignal = signal;
  std::signal(signal, SIG_DFL);
}

}  // namespace

void InstallStopRequests() {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
}

bool StopRequested() { return s_stopSignal != 0; }

int StopExitStatus(int status) {
  return StopRequested() ? kKilledBySignalBase + static_cast<int>(s_stopSignal) : status;
}
