#include "platform/x11/x11_process_setup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>

namespace {

std::atomic_flag s_connectionLost = ATOMIC_FLAG_INIT;

void WriteToStandardError(const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t result = write(STDERR_FILENO, text.data() + written, text.size() - written);
    if (result <= 0) return;
    written += static_cast<std::size_t>(result);
  }
}

// The first thread to notice says so and ends the process; any other one waits for that end
// instead of writing a second message or running exit handlers on a half-dead program.
[[noreturn]] void ReportLostConnectionAndEnd(Display* display) {
  if (!s_connectionLost.test_and_set()) {
    const char* name = display != nullptr ? DisplayString(display) : nullptr;
    WriteToStandardError(std::string("tessaro: lost the connection to the X display ") +
                         (name != nullptr ? name : "") + "\n");
    _exit(kLostConnectionExitStatus);
  }
  for (;;) pause();
}

int OnIoError(Display* display) { ReportLostConnectionAndEnd(display); }

void OnIoErrorExit(Display* display, void* /*unused*/) { ReportLostConnectionAndEnd(display); }

// Writing to the socket of a server that has gone raises SIGPIPE, whose default action would
// end the program before Xlib sees the error and calls the handler above; ignored, the write
// fails and the handler reports it. A handler the program installed itself is kept.
void IgnoreBrokenPipes() {
  struct sigaction current {};
  if (sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace

void PrepareXlibForThisProcess() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    XInitThreads();
    IgnoreBrokenPipes();
    XSetIOErrorHandler(OnIoError);
  });
}

void EndProcessWhenConnectionIsLost(Display* display) {
#ifdef TESSARO_HAVE_XSETIOERROREXITHANDLER
  XSetIOErrorExitHandler(display, OnIoErrorExit, nullptr);
#else
  static_cast<void>(display);
  static_cast<void>(&OnIoErrorExit);
#endif
}
