#include "tests/browser/tessaro_session.h"

#include <fstream>
#include <thread>
#include <utility>

#include "tests/browser/area_check.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_windows.h"
#include "tools/tessaro_window/window_layout.h"

namespace browser_test {

namespace {

using std::chrono::milliseconds;
using tessaro_window::RgbPicture;

Rect InsideAt(Point origin) {
  return {origin.x, origin.y, origin.x + tessaro_window::kClient.width,
          origin.y + tessaro_window::kClient.height};
}

}  // namespace

TessaroSession::TessaroSession(const XDisplay& display, std::filesystem::path program,
                               std::string settings, std::vector<std::string> environment)
    : m_display(display),
      m_program(std::move(program)),
      m_settings(std::move(settings)),
      m_environment(std::move(environment)) {}

TessaroSession::~TessaroSession() {
  if (m_process) m_process->Stop();
}

std::string TessaroSession::Start(milliseconds timeout) {
  if (m_dir.Path().empty()) return "no temporary directory";
  const std::filesystem::path copy = m_dir.Path() / "tessaro";
  std::error_code error;
  std::filesystem::copy_file(m_program, copy, error);
  if (error) return "cannot copy " + m_program.string() + ": " + error.message();
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  std::ofstream(m_dir.Path() / "Glimfield.ini") << m_settings;

  ChildOptions options{.arguments = {copy.string()},
                       .environment = m_environment,
                       .outputPath = (m_dir.Path() / "tessaro.out").string()};
  // Qt keeps whatever it writes in the session's folder. Its platform is left to the program,
  // which must choose xcb itself, also in a Wayland session.
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
    options.environment.push_back(std::string(name) + "=" + (m_dir.Path() / "home").string());
  }
  const auto started = std::chrono::steady_clock::now();
  m_process = std::make_unique<ChildProcess>(options);
  if (!m_process->Started()) return "tessaro did not start";

  const std::string title(tessaro_window::kTitle);
  const bool shown = WaitUntil(
      [&] {
        if (m_window == 0) m_window = FindWindowByTitle(m_display, title).value_or(0);
        if (m_window != 0) m_inside = LocateInside();
        return m_inside.has_value() || !m_process->IsRunning();
      },
      timeout);
  m_timeToShow =
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - started);
  if (!m_process->IsRunning()) return "tessaro ended at once:\n" + Output();
  if (m_window == 0) return "no window titled \"" + title + "\"";
  if (!shown) return "the window never showed its skin; " + SavePictures("tessaro_not_shown");
  return {};
}

bool TessaroSession::MoveTo(Point frameTopLeft, milliseconds timeout) {
  MoveWindowTo(m_display, m_window, frameTopLeft.x, frameTopLeft.y);
  return WaitUntil(
      [&] {
        m_inside = LocateInside();
        return m_inside && m_inside->x >= frameTopLeft.x && m_inside->y >= frameTopLeft.y;
      },
      timeout);
}

bool TessaroSession::FollowWindow(milliseconds timeout) {
  return WaitUntil([&] { return (m_inside = LocateInside()).has_value(); }, timeout);
}

std::optional<Point> TessaroSession::LocateInside() const {
  const std::optional<Rect> window = ClientRectOnScreen(m_display, m_window);
  const std::optional<RgbPicture> screen = window ? CaptureScreen(m_display) : std::nullopt;
  if (!screen) return std::nullopt;
  return tessaro_window::FindSkin(*screen, *window);
}

std::optional<RgbPicture> TessaroSession::CaptureInside() const {
  const std::optional<RgbPicture> screen = CaptureScreen(m_display);
  if (!screen || !m_inside) return std::nullopt;
  return tessaro_window::Cut(*screen, InsideAt(*m_inside));
}

void TessaroSession::Press(Point button) const {
  const Point origin = m_inside.value_or(Point{});
  const Point centre = tessaro_window::ButtonCentre(button);
  Click(m_display, origin.x + centre.x, origin.y + centre.y);
  MovePointer(m_display, m_display.Width() - 1, m_display.Height() - 1);
}

TessaroEnding TessaroSession::Close(milliseconds timeout) {
  if (!m_process) return {};
  RequestClose(m_display, m_window);
  return WaitForEnd(timeout);
}

TessaroEnding TessaroSession::WaitForEnd(milliseconds timeout) {
  TessaroEnding ending;
  if (!m_process) return ending;
  const auto asked = std::chrono::steady_clock::now();
  const auto deadline = asked + timeout;
  while (m_process->IsRunning() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(5));
  }
  ending.after = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - asked);
  ending.ended = !m_process->IsRunning();
  ending.status = m_process->Stop();
  return ending;
}

std::string TessaroSession::Output() const { return ReadFile(m_dir.Path() / "tessaro.out"); }

std::string TessaroSession::SavePictures(const std::string& prefix) const {
  const std::optional<RgbPicture> screen = CaptureScreen(m_display);
  if (!screen) return "no capture";
  WritePpm(prefix + "_screen.ppm", screen->width, screen->height, screen->pixels);
  std::string names = "the screen is in " + prefix + "_screen.ppm";
  if (m_inside) {
    const RgbPicture inside = tessaro_window::Cut(*screen, InsideAt(*m_inside));
    WritePpm(prefix + "_window.ppm", inside.width, inside.height, inside.pixels);
    names += ", the window's inside in " + prefix + "_window.ppm";
  }
  return names;
}

}  // namespace browser_test
