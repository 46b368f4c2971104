// Measures, on the real clock, how long Board::StopAutoPlay takes to end the play worker. The
// worker is stopped at random moments of its passes; each pass spends 18 ms in a plain sleep, as
// a click sequence does, and then waits out the longest action delay, 1500 ms. Prints the
// worst, the 99th percentile, the median and the mean over all cycles, beside the same figures
// for a bare thread that only waits on an event; the worst must stay well inside 3000 ms.
// Usage: stop_latency [cycles], 200 by default.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Real time; the waits are ThreadsAndTime's own real-time ones.
class RealTime : public ThreadsAndTime {
 public:
  std::uint32_t GetTickCount() const override {
    const auto sinceStart =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceStart.count());
  }
  void Sleep(std::uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
};

// A board on an empty simulated desktop, so a pass finds no game, whose passes then click for
// 18 ms and ask for the longest action delay.
class SlowBoard : public CGlimfieldBoard {
 public:
  using CGlimfieldBoard::CGlimfieldBoard;
  // The worker calls the override below: stop it before this part of the object goes.
  ~SlowBoard() override { StopAutoPlay(false); }

  bool PlanAndPlay(bool readFirst) override {
    CGlimfieldBoard::PlanAndPlay(readFirst);
    m_platform.time.Sleep(18);
    m_actionDelay = 1500;
    return true;
  }
};

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

// Start/stop cycles of the play worker; the time each StopAutoPlay took.
std::vector<double> WorkerStopLatencies(int cycles, std::mt19937& random) {
  SimDesktop desktop;
  RealTime time;
  SlowBoard board(Platform{desktop, desktop, desktop, time});
  board.m_playPeriod = 1000;
  std::uniform_int_distribution<int> runFor(0, 400);
  std::vector<double> latencies;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    board.StartAutoPlay();
    std::this_thread::sleep_for(std::chrono::milliseconds(runFor(random)));
    const Clock::time_point stopAt = Clock::now();
    board.StopAutoPlay(false);
    latencies.push_back(Milliseconds(Clock::now() - stopAt).count());
  }
  return latencies;
}

// The same cycles with a bare thread that only waits on an event: what waking and joining a
// thread costs on this machine at this moment, the floor under the worker's figures.
std::vector<double> BareThreadLatencies(int cycles, std::mt19937& random) {
  std::uniform_int_distribution<int> runFor(0, 400);
  std::vector<double> latencies;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    AutoResetEvent stop;
    std::thread waiter([&] { stop.WaitFor(std::chrono::milliseconds(60000)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(runFor(random)));
    const Clock::time_point stopAt = Clock::now();
    stop.Set();
    waiter.join();
    latencies.push_back(Milliseconds(Clock::now() - stopAt).count());
  }
  return latencies;
}

void Report(const char* what, int cycles, const std::vector<double>& latencies) {
  double sum = 0;
  for (const double latency : latencies) sum += latency;
  const auto over = std::ranges::count_if(latencies, [](double latency) { return latency > 18.5; });
  std::printf("%s, %d cycles (ms): max %.3f  p99 %.3f  median %.3f  mean %.3f  over 18.5: %d\n",
              what, cycles, *std::ranges::max_element(latencies), Percentile(latencies, 0.99),
              Percentile(latencies, 0.5), sum / static_cast<double>(cycles),
              static_cast<int>(over));
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 200;
  if (cycles <= 0) return 1;
  std::mt19937 random(2024);
  Report("play worker stop", cycles, WorkerStopLatencies(cycles, random));
  Report("bare thread stop", cycles, BareThreadLatencies(cycles, random));
  return 0;
}
