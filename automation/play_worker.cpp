#include "automation/play_worker.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "automation/game_to_front.h"

namespace {

// After a pass that took half a play period or more, the next one starts this much later.
constexpr std::uint32_t kPauseAfterLongPass = 200;
// From this half period on (a play period of 30 s or more) each pass reads the board again.
constexpr std::uint32_t kSecondReadHalfPeriod = 15000;

// How long a stop waits for the worker before it gives up on it.
constexpr auto kStopWait = std::chrono::milliseconds(3000);

// The process's one worker thread, its stop signal and the signal it gives when it ends. A
// worker stuck in a pass outlives a stop; it stays here until a later stop sees it end. At exit
// every board has stopped its worker; one that is still stuck then has already ended the
// process (StopAutoPlayBeforeDestruction), so a worker found here is one that ended or will
// end at the signal.
struct WorkerSlot {
  ~WorkerSlot() {
    if (!thread) return;
    stopSignal.Set();
    thread->join();
  }

  // Joins the thread once it has ended; false when it still runs after the wait.
  bool JoinWithin(std::chrono::milliseconds wait) {
    if (!ended.WaitFor(wait)) return false;
    thread->join();
    thread.reset();
    return true;
  }

  AutoResetEvent stopSignal;
  AutoResetEvent ended;  // set by the worker as its last step
  std::mutex mutex;      // guards thread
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
  const Board::PassOutcome pass = board.RunPass(true, true);
  // The game animates the move meanwhile; a stop request cuts the wait short.
  if (StopArrives(time, stop, pass.actionDelay)) return std::nullopt;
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

bool Board::StartAutoPlay() {
  BringGameToFront(m_platform.windows, m_lastGameWnd);
  WorkerSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // A worker that ended on its own is joined first; one that still runs keeps its place.
  if (slot.thread && !slot.JoinWithin(std::chrono::milliseconds(0))) return false;
  slot.stopSignal.Reset();
  slot.ended.Reset();
  m_gameEnded = false;
  slot.thread.emplace([this, &slot] {
    PlayWorker(*this, m_platform.time, slot.stopSignal);
    slot.ended.Set();
  });
  return true;
}

bool Board::StopAutoPlay(bool resetCounters) {
  WorkerSlot& slot = Slot();
  bool stopped = true;
  {
    // The worker never takes this mutex, so waiting under it cannot deadlock. The worker is not
    // ended from outside: it sees the signal at its next wait, well inside the time allowed.
    std::lock_guard lock(slot.mutex);
    if (slot.thread) {
      slot.stopSignal.Set();
      stopped = slot.JoinWithin(kStopWait);
    }
  }
  if (resetCounters) ResetCounters();
  return stopped;
}

bool Board::AutoPlayThreadAlive() const {
  WorkerSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return slot.thread.has_value() && !slot.JoinWithin(std::chrono::milliseconds(0));
}

void Board::StopAutoPlayBeforeDestruction() {
  if (StopAutoPlay(false)) return;
  std::fputs("automatic play did not stop within 3 s: the program ends without waiting for it\n",
             stderr);
  std::fflush(stderr);
  std::_Exit(kStuckWorkerExitStatus);
}
