// Where the window goes when it covers the play field: beside the game window where the work
// area has room, in the order right, left, below, else the corner farthest from the field.

#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect kWorkArea{0, 0, 1280, 1024};
constexpr Rect kWindow{0, 0, 233, 400};  // at the work area's top-left, as at start-up

struct Case {
  const char* name;
  Rect window;
  Rect gameWindow;
  Rect field;
  Point expected;
};

TEST(WindowPlacementTest, GoesBesideTheGameWhereTheWorkAreaHasRoom) {
  const Case cases[] = {
      {"right of a game on the left", kWindow, {0, 0, 900, 930}, {60, 150, 450, 530}, {900, 0}},
      {"right, its top kept inside the work area",
       {100, 900, 333, 1300},
       {0, 0, 900, 930},
       {60, 150, 450, 530},
       {900, 624}},
      {"left when the right has no room",
       kWindow,
       {310, 30, 1270, 960},
       {400, 170, 790, 550},
       {77, 0}},
      {"exactly as wide as the room on the right",
       kWindow,
       {0, 0, 1047, 600},
       {0, 0, 1, 1},
       {1047, 0}},
      {"below when neither side has room",
       {300, 100, 533, 500},
       {100, 0, 1200, 600},
       {200, 100, 590, 480},
       {300, 600}},
      {"below, its left kept inside the work area",
       {1200, 100, 1433, 500},
       {100, 0, 1200, 600},
       {200, 100, 590, 480},
       {1047, 600}},
      {"a maximised browser: the corner farthest from the field, bottom right",
       kWindow,
       kWorkArea,
       {100, 100, 490, 480},
       {1047, 624}},
      {"a maximised browser: the corner farthest from the field, top left",
       {900, 600, 1133, 1000},
       kWorkArea,
       {800, 600, 1190, 980},
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Point place = PlaceBesideGame(c.window, c.gameWindow, c.field, kWorkArea);
    EXPECT_EQ(place.x, c.expected.x);
    EXPECT_EQ(place.y, c.expected.y);
  }
}

TEST(WindowPlacementTest, AWorkAreaThatDoesNotStartAtTheOriginIsRespected) {
  // A panel on the left and one at the top; a second screen to the left of the first.
  const Rect workArea{-1600, 40, 1280, 1024};
  const Point place = PlaceBesideGame({-1600, 40, -1367, 440}, {-1600, 40, 1280, 1024},
                                      {0, 300, 390, 680}, workArea);
  EXPECT_EQ(place.x, -1600);
  EXPECT_EQ(place.y, 624);
}

}  // namespace
