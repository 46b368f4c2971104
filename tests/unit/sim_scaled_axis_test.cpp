#include "platform/sim/sim_scaled_axis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// Names the instances of a table after its cases.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

// Pixels read off screenshots of Chromium showing a pixelated 600 x 540 canvas at a display
// scale (--force-device-scale-factor), the window at the screen's top-left. Each device pixel
// here has its centre exactly on the edge between two canvas pixels; which one it shows depends
// on single-precision rounding, in both directions.
struct MeasuredCase {
  std::string name;
  int scale;  // ten-thousandths
  int origin;
  int sourceExtent;
  int device;
  int shown;
};

void PrintTo(const MeasuredCase& c, std::ostream* out) { *out << c.name; }

class SimScaledAxisMeasured : public ::testing::TestWithParam<MeasuredCase> {};

TEST_P(SimScaledAxisMeasured, ShowsTheSourcePixelChromiumShows) {
  const MeasuredCase& c = GetParam();
  const SimScaledAxis axis(c.origin, c.sourceExtent, c.scale);
  EXPECT_EQ(axis.SourceShownAt(c.device), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Chromium, SimScaledAxisMeasured,
    ::testing::Values(MeasuredCase{"Columns125EdgeShowsTheLeft", 12500, 45, 600, 47, 1},
                      MeasuredCase{"Columns125FarEdgeShowsTheLeft", 12500, 45, 600, 792, 597},
                      MeasuredCase{"Columns150EdgeShowsTheLeft", 15000, 54, 600, 952, 598},
                      MeasuredCase{"Rows150EdgeShowsTheTop", 15000, 167, 540, 171, 2},
                      MeasuredCase{"Rows150EdgeShowsTheBottom", 15000, 167, 540, 192, 17},
                      MeasuredCase{"Columns175EdgeShowsTheLeft", 17500, 63, 600, 73, 5},
                      MeasuredCase{"Columns175EdgeShowsTheRight", 17500, 63, 600, 80, 10},
                      MeasuredCase{"Rows175EdgeShowsTheTop", 17500, 194, 540, 1135, 537},
                      MeasuredCase{"Rows175EdgeShowsTheBottom", 17500, 194, 540, 771, 330},
                      MeasuredCase{"Columns200", 20000, 72, 600, 73, 0},
                      // 540 rows at 133 % cover 718 device rows, and the rows are sampled at
                      // 718 / 540, not at 1.33.
                      MeasuredCase{"Rows133AtTheRoundedScale", 13300, 148, 540, 210, 47},
                      MeasuredCase{"Rows133Last", 13300, 148, 540, 863, 538}),
    CaseName<MeasuredCase>);

struct ExtentCase {
  std::string name;
  int scale;
  int sourceExtent;
  int extent;
};

void PrintTo(const ExtentCase& c, std::ostream* out) { *out << c.name; }

class SimScaledAxisExtent : public ::testing::TestWithParam<ExtentCase> {};

// At scales of 1 or more the first and last device pixels show the first and last source pixels.
TEST_P(SimScaledAxisExtent, CoversTheScaledExtentInWholePixels) {
  const ExtentCase& c = GetParam();
  const SimScaledAxis axis(10, c.sourceExtent, c.scale);
  EXPECT_EQ(axis.Extent(), c.extent);
  EXPECT_EQ(axis.SourceShownAt(10), 0);
  EXPECT_EQ(axis.SourceShownAt(10 + c.extent - 1), c.sourceExtent - 1);
}

// Extents measured on Chromium: a fractional one rounds to the nearest pixel, a half up.
INSTANTIATE_TEST_SUITE_P(
    Scales, SimScaledAxisExtent,
    ::testing::Values(ExtentCase{"Unscaled", 10000, 600, 600},

                      ExtentCase{"Scale125", 12500, 600, 750},
                      ExtentCase{"Scale133", 13300, 540, 718},
                      ExtentCase{"Scale200", 20000, 540, 1080},
                      ExtentCase{"Zoom110Scale125HalfRowRoundsUp", 13750, 540, 743},
                      ExtentCase{"Zoom125Scale150HalfRowRoundsUp", 18750, 540, 1013}),
    CaseName<ExtentCase>);

// The pointer takes floor((device - origin) / scale), with no rounding of the extent: at 125 %
// the device pixel 311 from the origin shows source 249 but the pointer there is on 248, as in
// Chromium.
TEST(SimScaledAxis, ThePointerTakesTheFloorOfTheDevicePixelOverTheScale) {
  const SimScaledAxis axis(45, 600, 12500);
  EXPECT_EQ(axis.SourceShownAt(45 + 311), 249);
  EXPECT_EQ(axis.SourceUnder(45 + 311), 248);
  EXPECT_EQ(axis.SourceUnder(45 + 312), 249);
  EXPECT_EQ(axis.SourceUnder(45), 0);
  EXPECT_EQ(axis.SourceUnder(44), -1);
  EXPECT_EQ(axis.SourceUnder(45 + 750), 600);
}

TEST(SimScaledAxis, RefusesANonPositiveScaleOrANegativeExtent) {
  EXPECT_THROW(SimScaledAxis(0, 600, 0), std::invalid_argument);
  EXPECT_THROW(SimScaledAxis(0, -1, 10000), std::invalid_argument);
}

}  // namespace
