#include "platform/x11/x11_platform.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/x11/x11_clock.h"

namespace x11_test {
namespace {

TEST(X11PlatformTest, OpeningADisplayThatIsNotThereFailsWithTheReason) {
  std::string error;
  const std::unique_ptr<X11Platform> platform = X11Platform::Open({.displayName = ":4095"}, error);
  EXPECT_EQ(platform, nullptr);
  EXPECT_NE(error.find(":4095"), std::string::npos) << error;
}

TEST(X11ClockTest, TicksAdvanceAcrossASleep) {
  X11Clock clock;
  const std::uint32_t before = clock.GetTickCount();
  clock.Sleep(20);
  // Unsigned differences, as the logic compares ticks.
  EXPECT_GE(static_cast<std::uint32_t>(clock.GetTickCount() - before), 20U);
}

}  // namespace
}  // namespace x11_test
