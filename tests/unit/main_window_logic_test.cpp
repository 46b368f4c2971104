// The main window's timer and command rules, run on the simulated desktop's virtual clock: the
// ticks come from the TickScheduler, so an hour of play takes a blink. The worker thread is
// real but parked at its first wait; the tests say when it has finished a pass.

#include "app/main_window_logic.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "app/control_ids.h"
#include "app/tick_scheduler.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"

namespace {

// The worker's clock: the desktop's time, but a wait lasts until the stop signal comes, so the
// worker never runs a pass of its own and never moves the virtual clock.
class ParkingClock : public ThreadsAndTime {
 public:
  explicit ParkingClock(SimDesktop& desktop) : m_desktop(desktop) {}
  std::uint32_t GetTickCount() const override { return m_desktop.GetTickCount(); }
  void Sleep(std::uint32_t) override {}
  WaitResult WaitForSingleObject(AutoResetEvent& event, std::uint32_t) override {
    return event.WaitFor(std::chrono::minutes(5)) ? WaitResult::Signalled : WaitResult::TimedOut;
  }

 private:
  SimDesktop& m_desktop;
};

// A board whose finding, reading and planning answer as the test says.
class ScriptedBoard : public CGlimfieldBoard {
 public:
  explicit ScriptedBoard(const Platform& platform) : CGlimfieldBoard(platform) {}
  ~ScriptedBoard() override { StopAutoPlay(false); }

  bool FindGame() override { return m_found; }
  bool ReadBoard() override {
    ++m_reads;
    return m_read;
  }
  bool PlanAndPlay(bool) override {
    ++m_plans;
    return m_planned;
  }
  bool MovesUnchanged() override { return m_unchanged; }
  void ResetBoard() override {
    CGlimfieldBoard::ResetBoard();
    std::lock_guard lock(m_mutex);
    m_workerStarted = true;
    m_started.notify_all();
  }

  // The worker resets the board as it starts; the tests wait for that before they count passes.
  void AwaitWorker() {
    std::unique_lock lock(m_mutex);
    m_started.wait_for(lock, std::chrono::seconds(20), [this] { return m_workerStarted; });
    m_workerStarted = false;
  }

  bool m_found = true;
  bool m_read = true;
  bool m_planned = true;
  bool m_unchanged = false;
  int m_reads = 0;
  int m_plans = 0;

 private:
  std::mutex m_mutex;
  std::condition_variable m_started;
  bool m_workerStarted = false;
};

class RecordingSurface : public MainWindowSurface {
 public:
  void SetText(int line, const std::string& text) override {
    m_before[line] = m_text[line];
    m_text[line] = text;
  }
  void RepaintBoardView() override { ++m_repaints; }
  void EnableButton(int id, bool enable) override { m_enabled[id] = enable; }
  void ShowStopButton(bool stop) override { m_stopShown = stop; }
  void BeginWaitCursor() override { ++m_waitCursor; }
  void EndWaitCursor() override { --m_waitCursor; }
  void BringToForeground(bool) override {}
  Rect WorkArea() override { return {}; }
  void MoveWindowTo(Point) override {}
  void PlaySoundFile(const std::string&) override {}
  void UpdateTrayIcon(bool) override {}

  std::array<std::string, 2> m_text;
  std::array<std::string, 2> m_before;  // each line's text before its last change
  std::map<int, bool> m_enabled;
  bool m_stopShown = false;
  int m_waitCursor = 0;
  int m_repaints = 0;
};

class MainWindowLogicTest : public ::testing::Test {
 protected:
  MainWindowLogicTest() {
    game = desktop.CreateTopLevelWindow({.rect = {0, 0, 800, 600}});
    board.m_lastGameWnd = game;
    options.AlwaysHint = 0;
  }

  void StartPlay() {
    logic.OnStartStop();
    board.AwaitWorker();
  }

  // Runs the window's timers for the given time; before each supervision tick the worker
  // "finishes a pass" when passes is set.
  void RunFor(std::uint32_t milliseconds, bool passes = true) {
    timers.Run(
        [&](int id) {
          if (id == kSupervisionTimer && passes) board.m_passCount = 1;
          logic.OnTimer(id);
        },
        milliseconds);
  }

  // Runs until play stops; the virtual milliseconds that took, or nothing within limit.
  std::optional<std::uint32_t> RunUntilStopped(std::uint32_t limit, bool passes = true) {
    const std::uint32_t start = desktop.GetTickCount();
    const bool stopped = timers.Run(
        [&](int id) {
          if (id == kSupervisionTimer && passes) board.m_passCount = 1;
          logic.OnTimer(id);
        },
        limit, [&] { return !logic.IsRunning(); });
    if (!stopped) return std::nullopt;
    return desktop.GetTickCount() - start;
  }

  SimDesktop desktop;
  ParkingClock workerClock{desktop};
  Platform boardPlatform{desktop, desktop, desktop, workerClock};
  ScriptedBoard board{boardPlatform};
  ProgramOptions options;
  RecordingSurface surface;
  TickScheduler timers{desktop};
  MainWindowLogic logic{board, desktop.GetPlatform(), options, surface, timers};
  WindowHandle game = kNoWindow;
};

TEST_F(MainWindowLogicTest, StartAndStopSwapTheButtonsAndTheStatusLines) {
  StartPlay();
  EXPECT_TRUE(logic.IsRunning());
  EXPECT_TRUE(surface.m_stopShown);
  EXPECT_EQ(surface.m_text[1], "00:00:00") << "the clock shows at once";
  EXPECT_FALSE(surface.m_enabled[kShowHintButton]);
  EXPECT_FALSE(surface.m_enabled[kPlayHintButton]);
  EXPECT_TRUE(surface.m_enabled[kStartStopButton]);
  EXPECT_EQ(board.m_autoPlay, 1);
  EXPECT_EQ(board.m_playPeriod, 1000u);
  EXPECT_EQ(timers.Period(kSupervisionTimer), 200u);
  EXPECT_EQ(timers.Period(kPlayClockTimer), 1000u);

  RunFor(2000);
  EXPECT_EQ(surface.m_text[1], "00:00:02");

  logic.OnStartStop();
  EXPECT_FALSE(logic.IsRunning());
  EXPECT_FALSE(surface.m_stopShown);
  EXPECT_EQ(surface.m_text[0], "Monitoring game");
  EXPECT_EQ(surface.m_text[1], "");
  EXPECT_TRUE(surface.m_enabled[kShowHintButton]);
  EXPECT_TRUE(surface.m_enabled[kPlayHintButton]);
  EXPECT_EQ(board.m_autoPlay, 0);
  EXPECT_FALSE(timers.Period(kSupervisionTimer));
  EXPECT_FALSE(timers.Period(kPlayClockTimer));
  EXPECT_EQ(surface.m_waitCursor, 0) << "every wait cursor is taken down again";
}

TEST_F(MainWindowLogicTest, PlayTimeStopsAtTheFirstClockTickAtOrAfterTheLimit) {
  struct Case {
    int playTime;
    std::uint32_t stopsAfter;
    const char* lastClock;
  };
  for (const Case c : {Case{1, 3600 * 1000, "01:00:00"}, Case{6, 24 * 3600 * 1000, "00:00:00"}}) {
    SCOPED_TRACE(c.playTime);
    options.PlayTime = c.playTime;
    StartPlay();
    // No passes: only the clock may stop play.
    EXPECT_EQ(RunUntilStopped(c.stopsAfter + 5000, false), c.stopsAfter);
    EXPECT_EQ(surface.m_before[1], c.lastClock) << "the last clock before the stop cleared it";
    EXPECT_EQ(surface.m_text[1], "");
  }
}

TEST_F(MainWindowLogicTest, NoPlayTimeLimitPlaysOnAfterADay) {
  for (const int playTime : {0, 7, -1}) {
    options.PlayTime = playTime;
    StartPlay();
    EXPECT_EQ(RunUntilStopped(25 * 3600 * 1000, false), std::nullopt) << playTime;
    logic.OnStartStop();
  }
}

// The primary button held within 15 pixels for 3 s stops play; the pointer starts at (100, 100).
TEST_F(MainWindowLogicTest, HoldingTheButtonStillStopsPlay) {
  struct Case {
    const char* what;
    bool swapped;
    SimPhysicalButton button;
    Point moveAt2s;  // where the pointer goes 2 s into the hold
    bool releaseAt2s;
    std::optional<std::uint32_t> stopsAfter;  // from the press
  };
  const Case cases[] = {
      {"still", false, SimPhysicalButton::Left, {100, 100}, false, 3000},
      {"moved 15 px, still inside", false, SimPhysicalButton::Left, {109, 112}, false, 3000},
      {"moved 16 px restarts", false, SimPhysicalButton::Left, {116, 100}, false, 5000},
      {"released and pressed again", false, SimPhysicalButton::Left, {100, 100}, true, 5000},
      {"swapped: the right button counts", true, SimPhysicalButton::Right, {100, 100}, false, 3000},
      {"swapped: the left button does not",
       true,
       SimPhysicalButton::Left,
       {100, 100},
       false,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    desktop.SetButtonsSwapped(c.swapped);
    desktop.MovePointer({100, 100});
    StartPlay();
    RunFor(1000);  // the reference point settles while the button is up
    desktop.PressButton(c.button);
    const std::uint32_t pressed = desktop.GetTickCount();
    RunFor(2000);
    ASSERT_TRUE(logic.IsRunning());
    desktop.MovePointer(c.moveAt2s);
    if (c.releaseAt2s) {
      desktop.ReleaseButton(c.button);
      RunFor(200);
      desktop.PressButton(c.button);
    }
    const std::optional<std::uint32_t> stopped = RunUntilStopped(6000);
    desktop.ReleaseButton(c.button);
    if (!c.stopsAfter) {
      EXPECT_EQ(stopped, std::nullopt);
      logic.OnStartStop();
      continue;
    }
    ASSERT_TRUE(stopped.has_value());
    // Supervision ticks every 200 ms, so the stop comes at the first tick after the time.
    const std::uint32_t after = desktop.GetTickCount() - pressed;
    EXPECT_GE(after, *c.stopsAfter);
    EXPECT_LT(after, *c.stopsAfter + 400);
  }
}

TEST_F(MainWindowLogicTest, AnEndedGameStopsPlayOnlyWithoutPlayAgain) {
  for (const int playAgain : {0, 1}) {
    SCOPED_TRACE(playAgain);
    StartPlay();
    board.m_playAgain = playAgain;
    board.m_gameEnded = true;
    RunFor(200);
    EXPECT_EQ(logic.IsRunning(), playAgain == 1);
    if (playAgain == 0) {
      EXPECT_FALSE(board.m_gameEnded) << "the stop clears the game end";
    }
    if (logic.IsRunning()) logic.OnStartStop();
  }
}

TEST_F(MainWindowLogicTest, ALostHiddenOrMinimisedGameWindowStopsPlayAfterAPass) {
  const std::function<void(WindowHandle)> losses[] = {
      [&](WindowHandle w) { desktop.DestroyWindow(w); },
      [&](WindowHandle w) { desktop.SetVisible(w, false); },
      [&](WindowHandle w) { desktop.SetMinimised(w, true); },
  };
  for (const auto& lose : losses) {
    game = desktop.CreateTopLevelWindow({.rect = {0, 0, 800, 600}});
    board.m_lastGameWnd = game;
    StartPlay();
    lose(game);
    RunFor(1000, false);
    EXPECT_TRUE(logic.IsRunning()) << "no pass finished, so nothing is looked at";
    RunFor(200);
    EXPECT_FALSE(logic.IsRunning());
  }
}

TEST_F(MainWindowLogicTest, AStopRequestWhenStoppedStartsNothing) {
  StartPlay();
  // The game ends and its window goes in the same tick: one stop, not a stop and a start.
  board.m_playAgain = 0;
  board.m_gameEnded = true;
  desktop.DestroyWindow(game);
  RunFor(200);
  EXPECT_FALSE(logic.IsRunning());

  // A supervision tick that arrives after the stop finds nothing to stop either.
  board.m_gameEnded = true;
  board.m_passCount = 1;
  logic.OnTimer(kSupervisionTimer);
  EXPECT_FALSE(logic.IsRunning());
  EXPECT_FALSE(surface.m_stopShown);
  EXPECT_EQ(board.m_autoPlay, 0);
}

TEST_F(MainWindowLogicTest, MonitoringShowsAHintOnlyWhenTheMovesChanged) {
  options.AlwaysHint = 1;
  logic.StartMonitoring();
  EXPECT_EQ(timers.Period(kMonitoringTimer), 1500u);
  EXPECT_EQ(timers.Period(kGameToFrontTimer), 5000u);
  desktop.AdvanceClock(5000);  // long after the last action

  board.m_unchanged = false;
  logic.OnTimer(kMonitoringTimer);
  EXPECT_EQ(timers.Period(kHintDisplayTimer), 2000u);
  EXPECT_TRUE(board.m_showHints);

  timers.KillTimer(kHintDisplayTimer);
  board.m_unchanged = true;
  logic.OnTimer(kMonitoringTimer);
  EXPECT_FALSE(timers.Period(kHintDisplayTimer)) << "an unchanged position arms nothing";
  EXPECT_EQ(board.m_plans, 2);
}

TEST_F(MainWindowLogicTest, MonitoringPlansOnlyWellAfterTheLastAction) {
  struct Case {
    std::uint32_t sinceAction;
    int actionDelay;
    bool plans;
  };
  for (const Case c :
       {Case{900, 0, false}, Case{901, 0, true}, Case{1200, 1500, false}, Case{1501, 1500, true}}) {
    SCOPED_TRACE(c.sinceAction);
    board.m_plans = 0;
    board.m_lastActionTick = desktop.GetTickCount();
    board.m_actionDelay = c.actionDelay;
    desktop.AdvanceClock(c.sinceAction);
    logic.OnTimer(kMonitoringTimer);
    EXPECT_EQ(board.m_plans, c.plans ? 1 : 0);
  }
}

TEST_F(MainWindowLogicTest, MonitoringOnlyRepaintsWhilePlayingAndShowsWhyNoGameIsFound) {
  board.m_found = false;
  board.SetStatusText("Game Not Found");
  logic.OnTimer(kMonitoringTimer);
  EXPECT_EQ(surface.m_text[0], "Game Not Found");
  EXPECT_EQ(board.m_plans, 0);

  board.m_found = true;
  StartPlay();
  desktop.AdvanceClock(5000);
  logic.OnTimer(kMonitoringTimer);
  EXPECT_EQ(board.m_plans, 0);
}

TEST_F(MainWindowLogicTest, ReadingAfterPlayHintRetriesAtMostTenTimes) {
  board.m_inGame = false;
  board.m_read = false;
  board.m_actionDelay = 700;
  logic.OnPlayHint();
  EXPECT_EQ(timers.Period(kPlayHintReadTimer), 1300u);
  RunFor(1300);
  EXPECT_EQ(timers.Period(kPlayHintReadTimer), 300u);
  RunFor(60000);
  EXPECT_FALSE(timers.Period(kPlayHintReadTimer));
  EXPECT_EQ(board.m_reads, 11) << "the first reading and ten retries";
}

TEST_F(MainWindowLogicTest, PlayHintWithoutAMoveShowsTheStatusAndArmsNothing) {
  board.m_planned = false;
  board.SetStatusText(" Waiting");
  logic.OnPlayHint();
  EXPECT_EQ(surface.m_text[0], " Waiting");
  EXPECT_FALSE(timers.Period(kPlayHintReadTimer));
}

TEST_F(MainWindowLogicTest, AShownHintEndsAfterTheActionDelayUnlessHintsAreAlwaysShown) {
  for (const int alwaysHint : {0, 1}) {
    SCOPED_TRACE(alwaysHint);
    options.AlwaysHint = alwaysHint;
    board.m_actionDelay = 500;
    logic.OnShowHint();
    EXPECT_TRUE(board.m_showHints);
    RunFor(2499);
    EXPECT_TRUE(board.m_showHints);
    RunFor(1);
    EXPECT_EQ(board.m_showHints, alwaysHint == 1);
    EXPECT_FALSE(timers.Period(kHintDisplayTimer)) << "the display timer is one-shot";
  }
}

TEST_F(MainWindowLogicTest, TheGameComesToTheFrontEveryFiveSecondsOnlyWhilePlaying) {
  const WindowHandle other = desktop.CreateTopLevelWindow({.rect = {0, 0, 400, 400}});
  logic.StartMonitoring();
  desktop.SetForegroundWindow(other);
  RunFor(5000, false);
  EXPECT_EQ(desktop.GetForegroundWindow(), other);

  StartPlay();
  desktop.SetForegroundWindow(other);
  desktop.PressButton(SimPhysicalButton::Left);
  RunFor(5000, false);
  EXPECT_EQ(desktop.GetForegroundWindow(), other) << "not while the user holds the button";
  desktop.ReleaseButton(SimPhysicalButton::Left);
  RunFor(5000, false);
  EXPECT_EQ(desktop.GetForegroundWindow(), game);

  // A game the user minimised stays minimised until supervision stops play.
  desktop.SetForegroundWindow(other);
  desktop.SetMinimised(game, true);
  RunFor(5000, false);
  EXPECT_EQ(desktop.GetForegroundWindow(), other);
}

}  // namespace
