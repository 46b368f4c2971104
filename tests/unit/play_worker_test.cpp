#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "automation/play_worker.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "tests/unit/hooked_clock.h"

// The worker's procedure, run on the test's own thread against the virtual clock: every wait
// returns at once, so each test plays out a deterministic stretch of passes.

namespace {

constexpr std::uint32_t kStart = 100000;
// A worker that never stops is stopped here, so a fault cannot hang the test.
constexpr std::size_t kPassLimit = 1000;

// A board whose passes are scripted: each notes when it started, may take time of its own and
// leaves the action delay the test asks for. A stop can be requested when the worker reaches a
// named point for the n-th time: "plan" (a pass begins planning), "read" (the second reading)
// or "pause <ms>" (a sleep or wait of the clock begins).
class PassBoard : public CGlimfieldBoard {
 public:
  PassBoard(SimDesktop& desktop, HookedClock& clock, AutoResetEvent& stop)
      : CGlimfieldBoard(Platform{desktop, desktop, desktop, clock}), m_clock(clock), m_stop(stop) {
    m_clock.m_onPause = [this](const std::string& point) { Reached(point); };
  }
  ~PassBoard() override { m_clock.m_onPause = nullptr; }

  bool PlanAndPlay(bool readFirst) override {
    m_passStarts.push_back(m_clock.GetTickCount());
    m_everyPassReadFirst = m_everyPassReadFirst && readFirst;
    m_everyPassMayAct = m_everyPassMayAct && m_mayAct;
    m_mayAct = false;  // each pass must allow input anew
    if (m_passStarts.size() == 1) m_pickFirstAtFirstPass = m_pickFirst;
    Reached("plan");
    if (m_passTime > 0) m_clock.Sleep(m_passTime);
    if (m_passStarts.size() == m_throwInPass) throw std::runtime_error("the frame made no sense");
    m_actionDelay = m_nextActionDelay;
    return true;
  }

  bool ReadBoard() override {
    ++m_secondReads;
    Reached("read");
    return false;
  }

  void StopAt(std::string point, int occurrence) {
    m_stopPoint = std::move(point);
    m_stopOccurrence = occurrence;
  }

  // Set by the test.
  int m_nextActionDelay = 0;
  std::uint32_t m_passTime = 0;
  std::size_t m_throwInPass = 0;

  // Seen by the board.
  std::vector<std::uint32_t> m_passStarts;
  int m_secondReads = 0;
  bool m_everyPassReadFirst = true;
  bool m_everyPassMayAct = true;
  std::optional<bool> m_pickFirstAtFirstPass;
  std::optional<std::uint32_t> m_stopRequestedAt;

 private:
  void Reached(const std::string& point) {
    if (m_passStarts.size() > kPassLimit) m_stop.Set();
    if (point != m_stopPoint || ++m_seen != m_stopOccurrence) return;
    m_stopRequestedAt = m_clock.GetTickCount();
    m_stop.Set();
  }

  HookedClock& m_clock;
  AutoResetEvent& m_stop;
  std::string m_stopPoint;
  int m_stopOccurrence = 0;
  int m_seen = 0;
};

class PlayWorkerTest : public ::testing::Test {
 protected:
  PlayWorkerTest() { desktop.SetTickCount(kStart); }

  void Run() { EXPECT_EQ(PlayWorker(board, clock, stop), 0); }
  std::uint32_t Now() const { return desktop.GetTickCount(); }

  SimDesktop desktop;
  HookedClock clock{desktop};
  AutoResetEvent stop;
  PassBoard board{desktop, clock, stop};
};

TEST_F(PlayWorkerTest, StartsByResettingTheBoardAndLetsEveryPassAct) {
  board.m_pickFirst = false;
  board.StopAt("plan", 3);
  Run();
  EXPECT_EQ(board.m_pickFirstAtFirstPass, true);
  EXPECT_TRUE(board.m_everyPassMayAct);
  EXPECT_TRUE(board.m_everyPassReadFirst);
  EXPECT_EQ(board.m_passStarts.front(), kStart) << "the first pass starts at once";
}

TEST(PlayWorkerTiming, PassesStartHalfAPeriodApartOr200MsAfterALongPass) {
  struct Case {
    const char* name;
    std::uint32_t period;
    int actionDelay;
    std::uint32_t passTime;
    std::uint32_t spacing;
  };
  const Case cases[] = {
      {"200 ms period, nothing to do", 200, 0, 0, 100},
      {"1000 ms period, nothing to do", 1000, 0, 0, 500},
      {"an odd period halves downwards", 1001, 0, 0, 500},
      {"200 ms period, a pass of 150 ms", 200, 0, 150, 150 + 200},
      {"1000 ms period, after a left click", 1000, 1200, 0, 1200 + 200},
      {"a pass of exactly half a period", 1000, 0, 500, 500 + 200},
      {"a pass just short of half a period", 1000, 0, 499, 500},
      {"a right click within half a period", 2000, 500, 20, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDesktop desktop;
    desktop.SetTickCount(kStart);
    HookedClock clock{desktop};
    AutoResetEvent stop;
    PassBoard board{desktop, clock, stop};
    board.m_playPeriod = c.period;
    board.m_nextActionDelay = c.actionDelay;
    board.m_passTime = c.passTime;
    board.StopAt("plan", 5);
    EXPECT_EQ(PlayWorker(board, clock, stop), 0);

    ASSERT_EQ(board.m_passStarts.size(), 5u);
    for (std::size_t pass = 1; pass < board.m_passStarts.size(); ++pass) {
      EXPECT_EQ(board.m_passStarts[pass] - board.m_passStarts[pass - 1], c.spacing)
          << "pass " << pass;
    }
    EXPECT_EQ(board.m_passCount, 4) << "the pass that was stopped is not counted";
  }
}

TEST(PlayWorkerTiming, ReadsTheBoardAgainAfterEachPassFromAPeriodOf30Seconds) {
  struct Case {
    std::uint32_t period;
    int secondReads;
  };
  for (const Case c : {Case{30000, 3}, Case{29999, 0}, Case{60000, 3}}) {
    SCOPED_TRACE(c.period);
    SimDesktop desktop;
    HookedClock clock{desktop};
    AutoResetEvent stop;
    PassBoard board{desktop, clock, stop};
    board.m_playPeriod = c.period;
    board.StopAt("plan", 4);
    EXPECT_EQ(PlayWorker(board, clock, stop), 0);
    EXPECT_EQ(board.m_secondReads, c.secondReads);
    EXPECT_EQ(board.m_passCount, 3);
  }
}

// A period of 30 s, a left click's delay of 1500 ms and 18 ms of clicking in every pass: the
// worker pauses 0 ms before the first pass and at the start of each pass, 18 ms while clicking,
// 1500 ms for the action delay and 15000 - 1518 = 13482 ms between passes.
TEST(PlayWorkerStop, IsSeenAtTheNextWaitWhereverThePassIs) {
  struct Case {
    const char* name;
    const char* point;
    int occurrence;
    std::uint32_t latency;  // virtual milliseconds from the request to the worker's end
    int passesCounted;
    std::size_t passesPlanned;
  };
  const Case cases[] = {
      {"before the first pass", "pause 0", 1, 0, 0, 0},
      {"between passes", "pause 13482", 1, 0, 1, 1},
      {"at the start of a pass", "pause 0", 3, 0, 1, 1},
      {"while planning and clicking", "plan", 2, 18, 1, 2},
      {"while clicking", "pause 18", 2, 18, 1, 2},
      {"while waiting out the action delay", "pause 1500", 2, 0, 1, 2},
      {"while reading the board again", "read", 2, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDesktop desktop;
    desktop.SetTickCount(kStart);
    HookedClock clock{desktop};
    AutoResetEvent stop;
    PassBoard board{desktop, clock, stop};
    board.m_playPeriod = 30000;
    board.m_nextActionDelay = 1500;
    board.m_passTime = 18;
    board.StopAt(c.point, c.occurrence);
    EXPECT_EQ(PlayWorker(board, clock, stop), 0);

    ASSERT_TRUE(board.m_stopRequestedAt.has_value());
    EXPECT_EQ(desktop.GetTickCount() - *board.m_stopRequestedAt, c.latency);
    EXPECT_EQ(board.m_passCount, c.passesCounted);
    EXPECT_EQ(board.m_passStarts.size(), c.passesPlanned);
    EXPECT_EQ(clock.WaitForSingleObject(stop, 0), WaitResult::TimedOut)
        << "the worker's wait consumed the signal";
  }
}

TEST_F(PlayWorkerTest, AnExceptionInAPassEndsTheWorkerQuietly) {
  board.m_throwInPass = 2;
  board.m_nextActionDelay = 1200;
  Run();
  ASSERT_EQ(board.m_passStarts.size(), 2u);
  EXPECT_EQ(board.m_passCount, 1);
  EXPECT_EQ(Now(), board.m_passStarts[1]) << "nothing more was waited after the exception";
}

TEST_F(PlayWorkerTest, ASignalSetBeforeTheWorkerBeginsEndsItAtOnce) {
  stop.Set();
  Run();
  EXPECT_TRUE(board.m_passStarts.empty());
  EXPECT_EQ(Now(), kStart);
}

}  // namespace
