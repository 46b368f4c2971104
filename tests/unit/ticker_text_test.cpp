#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "extras/ticker_compose.h"
#include "extras/ticker_parse.h"
#include "extras/ticker_scroll.h"
#include "tests/unit/time_zone_for_test.h"

namespace {

const std::vector<std::string> kCategories = {"ALL", "GLIMFIELD", "PUZZLE", "POGO"};

std::vector<TickerItem> Parse(const std::string& text) {
  std::vector<TickerItem> items;
  ParseTickerText(text, items);
  return items;
}

std::vector<std::string> Texts(const std::vector<TickerItem>& items) {
  std::vector<std::string> texts;
  for (const TickerItem& item : items) texts.push_back(item.text);
  return texts;
}

const std::string kFirst = "3/1/2019 10:00\n3/31/2019 11:00 PM\n30\nALL\nFirst news\n";
const std::string kSecond = "4/1/2019 - 9:30\n4/30/2019 - 9:30 PM\n15\nPOGO\nSecond news\n";

struct ItemsCase {
  const char* name;
  std::string text;
  std::vector<std::string> texts;
};

void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.name; }

class TickerParseItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(TickerParseItems, GivesTheCompleteGroups) {
  EXPECT_EQ(Texts(Parse(GetParam().text)), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TickerParseItems,
    ::testing::Values(
        ItemsCase{"TenLinesTwoItems", kFirst + kSecond, {"First news", "Second news"}},
        ItemsCase{"BlankLinesChangeNothing",
                  "\n\r\n3/1/2019 10:00\n\n3/31/2019 11:00 PM\r\n\r\n30\nALL\n\n\nFirst news\n\n" +
                      kSecond + "\n\n",
                  {"First news", "Second news"}},
        ItemsCase{"CarriageReturnsOnly",
                  "3/1/2019 10:00\r3/31/2019 11:00 PM\r30\rALL\rFirst news\r",
                  {"First news"}},
        ItemsCase{"ShortTailDropped",
                  kFirst + kSecond + "5/1/2019 1:00\n5/2/2019 1:00\n9\nALL\n",
                  {"First news", "Second news"}},
        ItemsCase{"DateWithoutGapEndsTheParse",
                  kFirst + "4/1/2019\n4/30/2019 9:30\n15\nPOGO\nLost\n" + kSecond,
                  {"First news"}},
        ItemsCase{"EndDateWithoutGapEndsTheParse",
                  kFirst + "4/1/2019 9:30\n4/30/2019\n15\nPOGO\nLost\n",
                  {"First news"}},
        ItemsCase{"TextEndsAtNul", kFirst + std::string(1, '\0') + kSecond, {"First news"}},
        ItemsCase{"LastLineWithoutLineFeed",
                  "3/1/2019 10:00\n3/2/2019 10:00\n5\nALL\nNo end",
                  {"No end"}},
        ItemsCase{"NoLineFeedInTheText",
                  "3/1/2019 10:00\r\n3/2/2019 10:00\r\n5\r\nALL\r\nEnd\r\n",
                  {"End"}},
        ItemsCase{"Empty", "", {}}, ItemsCase{"OnlyLineEnds", "\r\n\n\r", {}}),
    [](const auto& test) { return std::string(test.param.name); });

struct DateCase {
  const char* name;
  std::string line;
  TickerTime time;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class TickerParseDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(TickerParseDate, ReadsTheStartLine) {
  const std::vector<TickerItem> items = Parse(GetParam().line + "\n1/1/2030 0:00\n5\nALL\nText\n");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].start, GetParam().time);
}

// second, minute, hour, day, month index, years since 1900, then weekday, day of year and
// daylight saving, always 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, TickerParseDate,
    ::testing::Values(DateCase{"Pm", "3/9/2019 - 7:05 PM", {0, 5, 19, 9, 2, 119}},
                      DateCase{"NoMeridiem", "3/9/2019 7:05", {0, 5, 7, 9, 2, 119}},
                      DateCase{"Am", "3/9/2019 7:05 AM", {0, 5, 7, 9, 2, 119}},
                      DateCase{"DashOnly", "3/9/2019-7:05PM", {0, 5, 19, 9, 2, 119}},
                      DateCase{"ManyGaps", "12/31/1999 -- - 23:59", {0, 59, 23, 31, 11, 99}},
                      DateCase{"LowerCasePmIsNoPm", "3/9/2019 7:05 pm", {0, 5, 7, 9, 2, 119}},
                      DateCase{"NoNumbersReadAsZero", "news today", {0, 0, 0, 0, -1, -1900}},
                      DateCase{"PartialDate", "3/x 7", {0, 0, 7, 0, 2, -1900}},
                      DateCase{"HugeNumbersStopAtTheLimit",
                               "99999999999/1/2019 7:05",
                               {0, 5, 7, 1, 2147483646, 119}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ClockCase {
  const char* clock;
  std::int32_t hour;
  std::int32_t minute;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.clock; }

class TickerParseClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TickerParseClock, ReadsTheHourOfTheDay) {
  const std::vector<TickerItem> items =
      Parse("3/9/2019 " + std::string(GetParam().clock) + "\n1/1/2030 0:00\n5\nALL\nText\n");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].start, (TickerTime{0, GetParam().minute, GetParam().hour, 9, 2, 119}));
}

// 12 AM is the hour after midnight and 12 PM the hour after noon; hours the 12-hour clock does
// not have keep their 24-hour reading, AM or PM.
INSTANTIATE_TEST_SUITE_P(
    Times, TickerParseClock,
    ::testing::Values(ClockCase{"12:00 AM", 0, 0}, ClockCase{"12:30 AM", 0, 30},
                      ClockCase{"1:00 AM", 1, 0}, ClockCase{"11:59 AM", 11, 59},
                      ClockCase{"12:00 PM", 12, 0}, ClockCase{"12:30 PM", 12, 30},
                      ClockCase{"1:00 PM", 13, 0}, ClockCase{"11:59 PM", 23, 59},
                      ClockCase{"12:30PM", 12, 30}, ClockCase{"12:30", 12, 30},
                      ClockCase{"0:30", 0, 30}, ClockCase{"0:30 PM", 0, 30},
                      ClockCase{"13:00 PM", 13, 0}, ClockCase{"23:59 AM", 23, 59}));

struct SecondsCase {
  const char* line;
  std::int32_t seconds;
};

void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.line; }

class TickerParseSeconds : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(TickerParseSeconds, ReadsTheLeadingNumber) {
  const std::vector<TickerItem> items =
      Parse(std::string("1/1/2019 0:00\n1/1/2030 0:00\n") + GetParam().line + "\nALL\nText\n");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].seconds, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Lines, TickerParseSeconds,
                         ::testing::Values(SecondsCase{"30", 30}, SecondsCase{"  -4", -4},
                                           SecondsCase{"12abc", 12}, SecondsCase{"abc", 0},
                                           SecondsCase{"+7", 7}));

// An item valid from start to end, local time as the file gives it.
TickerItem Item(const std::string& text, const std::string& category, std::int32_t seconds,
                const TickerTime& start, const TickerTime& end) {
  return TickerItem{start, end, seconds, category, text};
}

constexpr TickerTime kLongAgo = {0, 0, 0, 1, 0, 100};   // 1 January 2000
constexpr TickerTime kNoon = {0, 0, 12, 15, 5, 124};    // 15 June 2024, 12:00
constexpr TickerTime kFarAhead = {0, 0, 0, 1, 0, 200};  // 1 January 2100
constexpr TickerTime kOneMinuteAfterNoon = {0, 1, 12, 15, 5, 124};

std::time_t AtNoon() {
  std::tm noon = kNoon.ToTm();
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

struct ComposeCase {
  const char* name;
  std::vector<TickerItem> items;
  std::int32_t tickCount;
  std::string line;
};

void PrintTo(const ComposeCase& c, std::ostream* os) { *os << c.name; }

class TickerCompose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(TickerCompose, ShowsTheDueItems) {
  std::string line;
  ComposeTickerText(GetParam().items, kCategories, GetParam().tickCount, line, AtNoon());
  EXPECT_EQ(line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Items, TickerCompose,
    ::testing::Values(
        ComposeCase{
            "TwoItems",
            {Item("A", "ALL", 5, kLongAgo, kFarAhead), Item("B", "POGO", 5, kLongAgo, kFarAhead)},
            0,
            "A ... B"},
        ComposeCase{"OtherCaseNeverShown",
                    {Item("A", "Puzzle", 5, kLongAgo, kFarAhead),
                     Item("B", "PUZZLE", 5, kLongAgo, kFarAhead),
                     Item("C", "NEWS", 5, kLongAgo, kFarAhead)},
                    0,
                    "B"},
        ComposeCase{
            "BoundsInclusive",
            {Item("Starts", "ALL", 5, kNoon, kFarAhead), Item("Ends", "ALL", 5, kLongAgo, kNoon)},
            0,
            "Starts ... Ends"},
        ComposeCase{"NotYetAndNoMore",
                    {Item("Later", "ALL", 5, kOneMinuteAfterNoon, kFarAhead),
                     Item("Over", "GLIMFIELD", 5, kLongAgo, kLongAgo)},
                    0,
                    ""},
        ComposeCase{
            "NegativeSecondsNeverShown", {Item("A", "ALL", -1, kLongAgo, kFarAhead)}, 0, ""},
        ComposeCase{"ItemsOverAtDifferentTicks",
                    {Item("Short", "ALL", 2, kLongAgo, kFarAhead),
                     Item("Long", "ALL", 9, kLongAgo, kFarAhead)},
                    2,
                    "Long"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TickerCompose, ItemOfThreeSecondsShowsAtTheFirstThreeTicks) {
  const std::vector<TickerItem> items = {Item("Three", "ALL", 3, kLongAgo, kFarAhead)};
  // The start composition and the one-second ticks after it.
  const std::vector<std::pair<std::int32_t, std::string>> ticks = {
      {0, "Three"}, {0, "Three"}, {1, "Three"}, {2, "Three"}, {3, ""}};
  for (const auto& [tickCount, expected] : ticks) {
    std::string line;
    ComposeTickerText(items, kCategories, tickCount, line, AtNoon());
    EXPECT_EQ(line, expected) << "tick count " << tickCount;
  }
}

TEST(TickerCompose, AppendsToTheLineGiven) {
  std::string line = "Earlier";
  ComposeTickerText({Item("A", "ALL", 5, kLongAgo, kFarAhead)}, kCategories, 0, line, AtNoon());
  EXPECT_EQ(line, "Earlier ... A");
}

TEST(TickerCompose, NowIsTheCurrentTime) {
  std::string line;
  ComposeTickerText({Item("A", "ALL", 5, kLongAgo, kFarAhead)}, kCategories, 0, line);
  EXPECT_EQ(line, "A");
}

struct DaylightCase {
  const char* name;
  std::time_t now;
  const char* line;
};

void PrintTo(const DaylightCase& c, std::ostream* os) { *os << c.name; }

class TickerDaylightSaving : public ::testing::TestWithParam<DaylightCase> {};

// In Berlin 2:00 PM is 12:00 UTC in summer (CEST, UTC+2) and 13:00 UTC in winter (CET, UTC+1).
TEST_P(TickerDaylightSaving, StartAndEndAreTheLocalClockOfTheirDay) {
  const std::string file =
      "6/15/2024 2:00 PM\n6/15/2024 2:30 PM\n5\nALL\nSummer\n"
      "1/15/2024 2:00 PM\n1/15/2024 2:30 PM\n5\nALL\nWinter\n";
  const TimeZoneForTest berlin(BerlinTimeZone());
  std::string line;
  ComposeTickerText(Parse(file), kCategories, 0, line, GetParam().now);
  EXPECT_EQ(line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Berlin, TickerDaylightSaving,
    ::testing::Values(DaylightCase{"SummerBeforeTheStart", UtcTime(2024, 6, 15, 11, 59, 59), ""},
                      DaylightCase{"SummerAtTheStart", UtcTime(2024, 6, 15, 12, 0, 0), "Summer"},
                      DaylightCase{"SummerAtTheEnd", UtcTime(2024, 6, 15, 12, 30, 0), "Summer"},
                      DaylightCase{"SummerAfterTheEnd", UtcTime(2024, 6, 15, 12, 30, 1), ""},
                      DaylightCase{"WinterBeforeTheStart", UtcTime(2024, 1, 15, 12, 59, 59), ""},
                      DaylightCase{"WinterAtTheStart", UtcTime(2024, 1, 15, 13, 0, 0), "Winter"},
                      DaylightCase{"WinterAtTheEnd", UtcTime(2024, 1, 15, 13, 30, 0), "Winter"},
                      DaylightCase{"WinterAfterTheEnd", UtcTime(2024, 1, 15, 13, 30, 1), ""}),
    [](const auto& test) { return std::string(test.param.name); });

struct ScrollCase {
  const char* name;
  std::string line;
  std::size_t fitting;
  std::size_t offset;
  std::string text;
  std::size_t nextOffset;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class TickerScrollStep : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(TickerScrollStep, DrawsAndMovesOn) {
  const ScrollCase& c = GetParam();
  const TickerScroll scroll = ScrollTickerLine(c.line, c.fitting, c.offset);
  EXPECT_EQ(scroll.text, c.text);
  EXPECT_EQ(scroll.nextOffset, c.nextOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Paints, TickerScrollStep,
    ::testing::Values(ScrollCase{"FitsStaysStill", "ABCDE", 5, 0, "ABCDE", 0},
                      ScrollCase{"FitsWithRoomToSpare", "ABC", 40, 2, "ABC", 2},
                      ScrollCase{"LongFromTheStart", "ABCDEFGHIJ", 4, 0, "ABCDEFGHIJ", 1},
                      ScrollCase{"OneCharacterOn", "ABCDEFGHIJ", 4, 1, "BCDEFGHIJ", 2},
                      ScrollCase{"RestAsLongAsWhatFits", "ABCDEFGHIJ", 4, 6, "GHIJ", 7},
                      ScrollCase{"WrapsThroughDots", "ABCDEFGHIJ", 4, 7, "HIJ ... ABCDEFGHIJ", 8},
                      ScrollCase{"LastCharacterBackToStart", "ABCDEFGHIJ", 4, 9, "J ... ABCDEFGHIJ",
                                 0},
                      ScrollCase{"ShrunkLineStartsAgain", "ABCDEFGHIJ", 4, 12, "ABCDEFGHIJ", 1},
                      ScrollCase{"OffsetAtTheEndStartsAgain", "ABCDEFGHIJ", 4, 10, "ABCDEFGHIJ", 1},
                      ScrollCase{"NothingFits", "AB", 0, 1, "B", 0},
                      ScrollCase{"EmptyLine", "", 3, 5, "", 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
