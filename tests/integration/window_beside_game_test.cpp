// The main window's logic beside Glimfield on the simulated desktop: the program's own window
// never sits on the play field it reads, only the worker acts while automatic play runs, and a
// worker stuck in a pass neither hangs Stop nor keeps the program from ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/control_ids.h"
#include "app/main_window_logic.h"
#include "app/tick_scheduler.h"
#include "automation/play_worker.h"
#include "screen/visibility_check.h"
#include "tests/integration/hosted_game.h"

namespace {

// The window's surface: the status lines, and moves applied to the program's window on the
// simulated desktop as the window manager would.
class DesktopSurface : public MainWindowSurface {
 public:
  DesktopSurface(SimDesktop& desktop, WindowHandle window) : m_desktop(desktop), m_window(window) {}

  void SetText(int line, const std::string& text) override { m_text[line] = text; }
  void RepaintBoardView() override {}
  void EnableButton(int, bool) override {}
  void ShowStopButton(bool) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void BringToForeground(bool) override {}
  void PlaySoundFile(const std::string&) override {}
  void UpdateTrayIcon(bool) override {}
  Rect WorkArea() override {
    const Size screen = m_desktop.GetScreenSize();
    return {0, 0, screen.width, screen.height};
  }
  void MoveWindowTo(Point topLeft) override {
    Rect rect;
    m_desktop.GetWindowRect(m_window, rect);
    m_desktop.SetRect(m_window,
                      {topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()});
    ++m_moves;
  }

  std::string m_text[2];
  int m_moves = 0;

 private:
  SimDesktop& m_desktop;
  WindowHandle m_window;
};

SimBrowserParams QuickGame(std::uint32_t seed) {
  SimBrowserParams params;
  params.level = glimfield::Level::Quick;
  params.seed = seed;
  return params;
}

WindowHandle AddOwnWindow(SimDesktop& desktop, Rect rect, bool onTop) {
  const WindowHandle own = desktop.CreateTopLevelWindow({.className = "Qt6QWindow",
                                                         .title = "Tessaro 2.2 - Pogo Version",
                                                         .rect = rect,
                                                         .alwaysOnTop = onTop,
                                                         .colour = 0x00404040});
  s_hOwnMainWnd = own;
  return own;
}

// The game, the program's own window and the window's logic, as the program has them.
struct ProgramBesideGame {
  explicit ProgramBesideGame(Rect ownWindow, std::uint32_t seed = 1, bool onTop = true)
      : hosted(QuickGame(seed)), own(AddOwnWindow(hosted.desktop, ownWindow, onTop)) {}
  ~ProgramBesideGame() {
    hosted.board.StopAutoPlay(false);
    s_hOwnMainWnd = kNoWindow;
  }
  ProgramBesideGame(const ProgramBesideGame&) = delete;
  ProgramBesideGame& operator=(const ProgramBesideGame&) = delete;

  Rect OwnRect() const {
    Rect rect;
    hosted.desktop.GetWindowRect(own, rect);
    return rect;
  }

  HostedGame hosted;
  WindowHandle own;
  DesktopSurface surface{hosted.desktop, own};
  ProgramOptions options;
  TickScheduler timers{hosted.desktop};
  MainWindowLogic logic{hosted.board, hosted.desktop.GetPlatform(), options, surface, timers};
};

std::size_t MouseEvents(const SimDesktop& desktop) {
  const std::vector<InputEvent> sent = desktop.GetSentInput();
  return static_cast<std::size_t>(
      std::ranges::count(sent, InputEvent::Type::Mouse, &InputEvent::type));
}

// The simulated browser's board frame: window (100, 60), page offset (32, 104), frame at game
// (175, 118), 390 x 380.
constexpr Rect kField{307, 282, 697, 662};

TEST(WindowBesideGameTest, AWindowOverTheFieldIsNeitherReadNorClickedAndMovesBesideTheGame) {
  ProgramBesideGame program({250, 300, 483, 700});
  CGlimfieldBoard& board = program.hosted.board;
  SimDesktop& desktop = program.hosted.desktop;

  // Passes until the game is located and then one more: none reads the window's own pixels
  // as the game or clicks under the window.
  ASSERT_TRUE(program.hosted.PlayUntil([&] { return board.LocatedFrame().has_value(); }, 40));
  ASSERT_EQ(*board.LocatedFrame(), kField);
  EXPECT_FALSE(board.RunPass(true, true).ok);
  EXPECT_FALSE(board.m_inGame);
  EXPECT_EQ(MouseEvents(desktop), 0u);

  program.logic.OnTimer(kMonitoringTimer);
  EXPECT_EQ(program.surface.m_moves, 1);
  EXPECT_EQ(program.OwnRect(), (Rect{900, 300, 1133, 700})) << "right of the browser";
  EXPECT_EQ(program.surface.m_text[0], "Moved off the game");

  // Off the field, the passes read the game and play.
  EXPECT_TRUE(program.hosted.PlayUntil([&] { return MouseEvents(desktop) > 0; }, 40))
      << board.GetStatusText();

  // Dragged back over the field, it moves again; elsewhere it stays where the user put it.
  desktop.SetRect(program.own, {400, 400, 633, 800});
  program.logic.OnTimer(kMonitoringTimer);
  EXPECT_EQ(program.OwnRect(), (Rect{900, 400, 1133, 800}));
  desktop.SetRect(program.own, {1000, 10, 1233, 410});
  program.logic.OnTimer(kMonitoringTimer);
  EXPECT_EQ(program.surface.m_moves, 2);
}

TEST(WindowBesideGameTest, AWindowBelowTheBrowserDoesNotSpoilTheLook) {
  ProgramBesideGame program({250, 300, 483, 700}, 1, false);
  program.hosted.desktop.BringWindowToTop(program.hosted.browser.Window());
  EXPECT_TRUE(program.hosted.PlayUntil([&] { return program.hosted.board.m_inGame.load(); }, 40));
  EXPECT_GT(MouseEvents(program.hosted.desktop), 0u);
}

TEST(WindowBesideGameTest, ApplyingTheOptionsDuringPlaySendsNoInputFromTheWindowsThread) {
  ProgramBesideGame program({900, 0, 1133, 400}, 3);
  program.options.AlwaysHint = 1;
  program.logic.OnStartStop();
  ASSERT_TRUE(program.logic.IsRunning());
  // Options -> OK, again and again, while the worker plays its clicks.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int apply = 0; apply < 300 || (MouseEvents(program.hosted.desktop) < 100 &&
                                      std::chrono::steady_clock::now() < deadline);
       ++apply) {
    program.logic.ApplyOptions(false);
    std::this_thread::yield();
  }
  program.logic.OnStartStop();

  const std::vector<std::thread::id> senders = program.hosted.desktop.GetSendingThreads();
  EXPECT_FALSE(senders.empty()) << "the worker played";
  EXPECT_EQ(std::ranges::count(senders, std::this_thread::get_id()), 0);
}

// The screen's capture, which can be made to hang in its next call until released: a pass
// stuck in a call to the display that does not return.
class HangingCapture : public Capture {
 public:
  explicit HangingCapture(Capture& screen) : m_screen(screen) {}
  ~HangingCapture() override { Release(); }
  HangingCapture(const HangingCapture&) = delete;
  HangingCapture& operator=(const HangingCapture&) = delete;

  bool CaptureScreenRect(const Rect& rect, std::span<std::byte> bits, int& bitsPerPixel) override {
    std::unique_lock lock(m_mutex);
    if (m_hang) {
      m_hanging = true;
      m_changed.notify_all();
      m_changed.wait(lock, [this] { return !m_hang; });
    }
    return m_screen.CaptureScreenRect(rect, bits, bitsPerPixel);
  }

  void AwaitHanging() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_hanging; });
  }
  void Release() {
    {
      std::lock_guard lock(m_mutex);
      m_hang = false;
    }
    m_changed.notify_all();
  }

 private:
  Capture& m_screen;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_hang = true;
  bool m_hanging = false;
};

// A game whose board captures through the hanging capture, with the window's logic.
struct StuckProgram {
  StuckProgram() : browser(desktop, QuickGame(1)) {}

  SimDesktop desktop;
  SimBrowser browser;
  HangingCapture capture{desktop};
  Platform platform{desktop, desktop, capture, desktop};
  CGlimfieldBoard board{platform};
  DesktopSurface surface{desktop, kNoWindow};
  ProgramOptions options;
  TickScheduler timers{desktop};
  MainWindowLogic logic{board, platform, options, surface, timers};
};

TEST(StuckWorkerTest, StopReturnsAndSaysSoAndTheWindowKeepsWorking) {
  ResetGameDiscovery();
  StuckProgram program;
  program.logic.OnStartStop();
  program.capture.AwaitHanging();

  program.logic.OnStartStop();
  EXPECT_FALSE(program.logic.IsRunning()) << "Stop returned";
  EXPECT_EQ(program.surface.m_text[0], "Play has not stopped yet");
  EXPECT_TRUE(program.board.AutoPlayThreadAlive());
  // Neither monitoring nor the hint buttons wait for the stuck pass, nor does a second start
  // join it.
  program.logic.OnTimer(kMonitoringTimer);
  program.logic.OnShowHint();
  program.logic.OnPlayHint();
  program.logic.OnStartStop();
  EXPECT_FALSE(program.logic.IsRunning());
  EXPECT_EQ(program.surface.m_text[0], "Play has not stopped yet");

  // Once the call returns, the worker sees the stop and ends.
  program.capture.Release();
  EXPECT_TRUE(program.board.StopAutoPlay(false));
  EXPECT_FALSE(program.board.AutoPlayThreadAlive());
}

// The program ending while its worker hangs: the board cannot go while the worker uses it.
void EndWithAStuckWorker() {
  ResetGameDiscovery();
  {
    StuckProgram program;
    program.logic.OnStartStop();
    program.capture.AwaitHanging();
  }
  std::exit(0);
}

// The rest of one line, up to its end: where GoogleTest has only its simple regular expressions
// (on Windows) there are no bracket expressions, but there '.' never matches a line end.
#if GTEST_USES_SIMPLE_RE
constexpr const char* kRestOfOneLine = ".*\n$";
#else
constexpr const char* kRestOfOneLine = "[^\n]*\n$";
#endif

TEST(StuckWorkerDeathTest, ShuttingDownEndsTheProcessWithAStatusAndOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndWithAStuckWorker(), ::testing::ExitedWithCode(kStuckWorkerExitStatus),
              std::string("^automatic play did not stop within 3 s") + kRestOfOneLine);
}

}  // namespace
