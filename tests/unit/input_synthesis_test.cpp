#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "automation/input_synthesis.h"
#include "platform/sim/sim_desktop.h"

namespace {

using ButtonCall = void (*)(Input&);

TEST(InputSynthesis, ButtonsFollowTheSwapAtEveryEvent) {
  struct Case {
    const char* name;
    ButtonCall call;
    std::uint32_t plain, swapped;
  };
  const Case cases[] = {
      {"primary down", PrimaryDown, kMouseLeftDown, kMouseRightDown},
      {"primary up", PrimaryUp, kMouseLeftUp, kMouseRightUp},
      {"secondary down", SecondaryDown, kMouseRightDown, kMouseLeftDown},
      {"secondary up", SecondaryUp, kMouseRightUp, kMouseLeftUp},
      {"both down", BothDown, kMouseLeftDown | kMouseRightDown, kMouseLeftDown | kMouseRightDown},
      {"both up", BothUp, kMouseLeftUp | kMouseRightUp, kMouseLeftUp | kMouseRightUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDesktop desktop;
    // The swap is asked anew at every event: flip it between two calls.
    c.call(desktop);
    desktop.SetButtonsSwapped(true);
    c.call(desktop);
    desktop.SetButtonsSwapped(false);
    c.call(desktop);
    const std::vector<InputEvent> sent = desktop.GetSentInput();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].flags, c.plain);
    EXPECT_EQ(sent[1].flags, c.swapped);
    EXPECT_EQ(sent[2].flags, c.plain);
    for (const InputEvent& event : sent) {
      EXPECT_EQ(event.type, InputEvent::Type::Mouse);
      EXPECT_EQ(event.dx, 0);
      EXPECT_EQ(event.dy, 0);
    }
  }
}

TEST(InputSynthesis, MoveCursorMapsOntoTheAbsoluteRangeOfTheScreenAskedAtEveryCall) {
  struct Case {
    Size screen;
    Point target;
    int dx, dy;
  };
  const Case cases[] = {
      {{1920, 1080}, {1919, 1079}, 65535, 65535},
      {{1920, 1080}, {960, 540}, 32784, 32797},
      {{1920, 1080}, {0, 0}, 0, 0},
      {{1280, 1024}, {1279, 1023}, 65535, 65535},
      {{1280, 1024}, {640, 512}, 32793, 32799},
      {{1280, 1024}, {-10, 5}, -512, 320},
  };
  SimDesktop desktop;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " to ("
                                    << c.target.x << ", " << c.target.y << ")");
    desktop.ClearSentInput();
    desktop.SetScreenSize(c.screen);
    MoveCursor(desktop, c.target);
    const std::vector<InputEvent> sent = desktop.GetSentInput();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, InputEvent::Type::Mouse);
    EXPECT_EQ(sent[0].flags, kMouseMove | kMouseAbsolute);
    EXPECT_EQ(sent[0].dx, c.dx);
    EXPECT_EQ(sent[0].dy, c.dy);
  }
}

TEST(InputSynthesis, MoveCursorLandsOnTheTargetPixel) {
  SimDesktop desktop({1920, 1080});
  for (const Point target : {Point{0, 0}, Point{960, 540}, Point{1919, 1079}, Point{1, 1078}}) {
    MoveCursor(desktop, target);
    Point pointer;
    ASSERT_TRUE(desktop.GetCursorPos(pointer));
    EXPECT_EQ(pointer, target);
  }
}

}  // namespace
