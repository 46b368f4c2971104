#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "automation/play_worker.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"

// Starting and stopping the process's worker thread. On the virtual clock the worker's waits
// return at once, so a running worker races through passes; the board below parks it inside a
// pass until the test lets it go.

namespace {

// Only to keep a faulty test from hanging; no test depends on how long anything takes.
constexpr std::chrono::seconds kDeadline{20};

class GatedBoard : public CGlimfieldBoard {
 public:
  explicit GatedBoard(SimDesktop& desktop) : CGlimfieldBoard(desktop.GetPlatform()) {}
  // The worker calls the overrides below, so it is stopped before this part of the object goes.
  ~GatedBoard() override {
    OpenGate();
    StopAutoPlay(false);
  }

  void ResetBoard() override {
    ++m_resets;
    CGlimfieldBoard::ResetBoard();
  }

  // Parks the worker from pass m_parkAt on, until the gate is opened.
  bool PlanAndPlay(bool) override {
    std::unique_lock lock(m_mutex);
    ++m_passes;
    m_threads.insert(std::this_thread::get_id());
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_open || m_passes < m_parkAt; });
    return true;
  }

  // Waits until the worker has begun at least passes passes; false after the deadline.
  bool AwaitPasses(int passes) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kDeadline, [&] { return m_passes >= passes; });
  }

  void OpenGate() {
    {
      std::lock_guard lock(m_mutex);
      m_open = true;
    }
    m_changed.notify_all();
  }

  std::size_t WorkerThreads() {
    std::lock_guard lock(m_mutex);
    return m_threads.size();
  }

  int m_parkAt = 1;
  std::atomic<int> m_resets{0};

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_passes = 0;
  bool m_open = false;
  std::set<std::thread::id> m_threads;
};

class AutoPlayTest : public ::testing::Test {
 protected:
  AutoPlayTest() {
    game = desktop.CreateTopLevelWindow({.rect = {0, 0, 800, 600}});
    other = desktop.CreateTopLevelWindow({.rect = {0, 0, 800, 600}});
    desktop.SetForegroundWindow(other);
    board.m_lastGameWnd = game;
  }

  SimDesktop desktop;
  WindowHandle game = kNoWindow;
  WindowHandle other = kNoWindow;
  GatedBoard board{desktop};
};

TEST_F(AutoPlayTest, StartBringsTheGameToTheFrontAndClearsTheGameEnd) {
  board.m_gameEnded = true;
  board.StartAutoPlay();
  EXPECT_EQ(desktop.GetForegroundWindow(), game);
  EXPECT_FALSE(board.m_gameEnded);
  ASSERT_TRUE(board.AwaitPasses(1));
}

TEST_F(AutoPlayTest, StartingTwiceLeavesOneWorkerAndOnlyRaisesTheGame) {
  board.StartAutoPlay();
  ASSERT_TRUE(board.AwaitPasses(1));
  desktop.SetForegroundWindow(other);
  board.m_gameEnded = true;

  board.StartAutoPlay();
  EXPECT_EQ(desktop.GetForegroundWindow(), game);
  EXPECT_TRUE(board.m_gameEnded) << "a running worker is left as it is";

  board.m_parkAt = 3;
  board.OpenGate();
  board.StopAutoPlay(false);
  EXPECT_EQ(board.m_resets, 1);
  EXPECT_EQ(board.WorkerThreads(), 1u);
}

TEST_F(AutoPlayTest, StoppingWithoutAWorkerOnlyResetsTheCountersWhenAsked) {
  PlayWorkerStopSignal().Reset();
  struct Case {
    bool resetCounters;
    int actionDelay, passCount;
  };
  for (const Case c : {Case{false, 1200, 7}, Case{true, 0, 0}}) {
    SCOPED_TRACE(c.resetCounters);
    board.m_actionDelay = 1200;
    board.m_passCount = 7;
    board.StopAutoPlay(c.resetCounters);
    EXPECT_EQ(board.m_actionDelay, c.actionDelay);
    EXPECT_EQ(board.m_passCount, c.passCount);
    EXPECT_EQ(desktop.WaitForSingleObject(PlayWorkerStopSignal(), 0), WaitResult::TimedOut)
        << "no stop signal is left behind";
  }
}

TEST_F(AutoPlayTest, StopEndsTheWorkerAndMayResetTheCounters) {
  board.StartAutoPlay();
  ASSERT_TRUE(board.AwaitPasses(1));
  board.m_actionDelay = 1200;
  board.OpenGate();
  board.StopAutoPlay(true);
  EXPECT_EQ(board.m_actionDelay, 0);
  EXPECT_EQ(board.m_passCount, 0);

  // The worker is gone: a new start runs a new one.
  GatedBoard next{desktop};
  next.StartAutoPlay();
  EXPECT_TRUE(next.AwaitPasses(1));
}

TEST_F(AutoPlayTest, AStaleStopSignalDoesNotEndANewWorker) {
  PlayWorkerStopSignal().Set();
  board.m_parkAt = 3;
  board.StartAutoPlay();
  EXPECT_TRUE(board.AwaitPasses(3)) << "the worker ended on a signal from an earlier stop";
}

TEST(AutoPlay, DestroyingTheBoardStopsItsWorker) {
  SimDesktop desktop;
  auto board = std::make_unique<CGlimfieldBoard>(desktop.GetPlatform());
  board->StartAutoPlay();
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while (board->m_passCount == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ASSERT_GT(board->m_passCount, 0);
  board.reset();

  // Had the worker outlived its board, this start would find it still there and do nothing.
  GatedBoard next{desktop};
  next.StartAutoPlay();
  EXPECT_TRUE(next.AwaitPasses(1));
}

}  // namespace
