#include "automation/play_worker.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "automation/game_to_front.h"

namespace {

// After a pass that took half a play period or more, the next one starts this much later.
constexpr std::uint32_t kPauseAfterLongPass = 200;
// From this half period on (a play period of 30 s or more) each pass reads the board again.
constexpr std::uint32_t kSecondReadHalfPeriod = 15000;

// The process's one worker thread and its stop signal. At exit the board has stopped the worker
// long before; should one still run, it is stopped and joined rather than left behind.
struct WorkerSlot {
  ~WorkerSlot() {
    if (!thread) return;
    stopSignal.Set();
    thread->join();
  }

  AutoResetEvent stopSignal;
  std::mutex mutex;  // guards thread
  std::optional<std::thread> thread;
};

WorkerSlot& Slot() {
  static WorkerSlot slot;
  return slot;
}

// Waits on the stop signal; true when the wait ended for any other reason than its time-out.
bool StopArrives(ThreadsAndTime& time, AutoResetEvent& stop, std::uint32_t milliseconds) {
  return time.WaitForSingleObject(stop, milliseconds) != WaitResult::TimedOut;
}

std::uint32_t ActionDelay(const Board& board) {
  return static_cast<std::uint32_t>(std::max(board.m_actionDelay.load(), 0));
}

// What is left of half a period after a pass that took elapsed milliseconds; the short pause
// when nothing is left.
std::uint32_t NextWait(std::uint32_t half, std::uint32_t elapsed) {
  const std::int64_t left = std::int64_t{half} - std::int64_t{elapsed};
  return left > 0 ? static_cast<std::uint32_t>(left) : kPauseAfterLongPass;
}

// One pass; the wait before the next, or nothing when a stop request ended it.
std::optional<std::uint32_t> RunPass(Board& board, ThreadsAndTime& time, AutoResetEvent& stop) {
  const std::uint32_t start = time.GetTickCount();
  const std::uint32_t half = board.m_playPeriod / 2;
  if (StopArrives(time, stop, 0)) return std::nullopt;
  board.m_mayAct = true;
  board.PlanAndPlay(true);
  // The game animates the move meanwhile; a stop request cuts the wait short.
  if (StopArrives(time, stop, ActionDelay(board))) return std::nullopt;
  if (half >= kSecondReadHalfPeriod) board.ReadBoard();
  ++board.m_passCount;
  return NextWait(half, time.GetTickCount() - start);
}

}  // namespace

int PlayWorker(Board& board, ThreadsAndTime& time, AutoResetEvent& stop) {
  try {
    board.ResetBoard();
    std::uint32_t wait = 0;
    while (!StopArrives(time, stop, wait)) {
      const std::optional<std::uint32_t> next = RunPass(board, time, stop);
      if (!next) break;
      wait = *next;
    }
  } catch (...) {
    // Whatever went wrong in a pass ends automatic play quietly; the main window sees the pass
    // counter stand still.
  }
  return 0;
}

AutoResetEvent& PlayWorkerStopSignal() { return Slot().stopSignal; }

void Board::StartAutoPlay() {
  BringGameToFront(m_platform.windows, m_lastGameWnd);
  WorkerSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  if (slot.thread) return;
  slot.stopSignal.Reset();
  m_gameEnded = false;
  slot.thread.emplace([this, &slot] { PlayWorker(*this, m_platform.time, slot.stopSignal); });
}

void Board::StopAutoPlay(bool resetCounters) {
  WorkerSlot& slot = Slot();
  {
    // The worker never takes this mutex, so joining under it cannot deadlock. The worker is not
    // ended from outside: it sees the signal at its next wait, well inside 3 s.
    std::lock_guard lock(slot.mutex);
    if (slot.thread) {
      slot.stopSignal.Set();
      slot.thread->join();
      slot.thread.reset();
    }
  }
  if (resetCounters) ResetCounters();
}
