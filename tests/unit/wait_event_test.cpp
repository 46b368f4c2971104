#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/sim/sim_desktop.h"
#include "platform/threads_and_time.h"

namespace {

TEST(SimWait, ASetEventIsConsumedAtOnceAndAnUnsetOneTimesOutAdvancingTheClock) {
  SimDesktop desktop;
  desktop.SetTickCount(1000);
  ThreadsAndTime& time = desktop.GetPlatform().time;
  AutoResetEvent event;

  EXPECT_EQ(time.WaitForSingleObject(event, 250), WaitResult::TimedOut);
  EXPECT_EQ(time.GetTickCount(), 1250u);

  event.Set();
  event.Set();  // a second Set does not count twice
  EXPECT_EQ(time.WaitForSingleObject(event, 1500), WaitResult::Signalled);
  EXPECT_EQ(time.GetTickCount(), 1250u);
  EXPECT_EQ(time.WaitForSingleObject(event, 0), WaitResult::TimedOut);

  event.Set();
  event.Reset();
  EXPECT_EQ(time.WaitForSingleObject(event, 10), WaitResult::TimedOut);
  EXPECT_EQ(time.GetTickCount(), 1260u);
}

// A clock whose waits are the default real-time ones.
class RealTime : public ThreadsAndTime {
 public:
  std::uint32_t GetTickCount() const override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }
  void Sleep(std::uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
};

TEST(RealTimeWait, ReturnsOnTheSignalAndConsumesIt) {
  RealTime time;
  AutoResetEvent event;
  EXPECT_EQ(time.WaitForSingleObject(event, 0), WaitResult::TimedOut);
  EXPECT_EQ(time.WaitForSingleObject(event, 1), WaitResult::TimedOut);

  event.Set();
  EXPECT_EQ(time.WaitForSingleObject(event, 0), WaitResult::Signalled);
  EXPECT_EQ(time.WaitForSingleObject(event, 0), WaitResult::TimedOut);

  // Set from another thread while the wait is under way; the long timeout is never reached.
  std::jthread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    event.Set();
  });
  EXPECT_EQ(time.WaitForSingleObject(event, 600000), WaitResult::Signalled);
}

}  // namespace
