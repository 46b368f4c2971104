#include "tests/browser/weston_desktop.h"

#include <fstream>
#include <regex>
#include <system_error>
#include <thread>

namespace browser_test {

namespace {

using std::chrono::milliseconds;

// XWayland, like every X server, makes its listening socket in this shared directory, but
// unlike Xvfb it fails when the directory is missing.
void MakeSureTheXSocketDirectoryExists() {
  const std::filesystem::path directory = "/tmp/.X11-unix";
  std::error_code error;
  if (std::filesystem::exists(directory, error)) return;
  std::filesystem::create_directory(directory, error);
  std::filesystem::permissions(
      directory, std::filesystem::perms::all | std::filesystem::perms::sticky_bit, error);
}

// The display the log's "xserver listening on display :N" line names, or empty.
std::string ListeningDisplay(const std::filesystem::path& logPath) {
  static const std::regex kListening(R"(xserver listening on display (:[0-9]+))");
  std::ifstream log(logPath);
  std::smatch match;
  for (std::string line; std::getline(log, line);) {
    if (std::regex_search(line, match, kListening)) return match[1];
  }
  return {};
}

}  // namespace

WestonDesktop::WestonDesktop(int width, int height, std::filesystem::path runtimeDir,
                             const std::filesystem::path& logPath, milliseconds timeout)
    : m_runtimeDir(std::move(runtimeDir)) {
  MakeSureTheXSocketDirectoryExists();
  ChildOptions options;
  // The pixman renderer draws the output in memory, so that screenshots show it.
  options.arguments = {"weston",
                       "--backend=headless-backend.so",
                       "--use-pixman",
                       "--width=" + std::to_string(width),
                       "--height=" + std::to_string(height),
                       "--xwayland",
                       "--no-config",
                       std::string("--socket=") + kSocketName,
                       "--log=" + logPath.string()};
  options.environment = {"XDG_RUNTIME_DIR=" + m_runtimeDir.string(),
                         "WAYLAND_DISPLAY=", "DISPLAY="};
  options.outputPath = logPath.string() + ".out";
  m_weston = std::make_unique<ChildProcess>(options);
  if (!m_weston->Started()) return;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (m_weston->IsRunning() && std::chrono::steady_clock::now() < deadline) {
    m_xDisplay = ListeningDisplay(logPath);
    if (!m_xDisplay.empty()) return;
    std::this_thread::sleep_for(milliseconds(50));
  }
}

std::vector<std::string> WestonDesktop::Environment() const {
  return {"DISPLAY=" + m_xDisplay, std::string("WAYLAND_DISPLAY=") + kSocketName,
          "XDG_RUNTIME_DIR=" + m_runtimeDir.string(), "XDG_SESSION_TYPE=wayland"};
}

}  // namespace browser_test
