#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "model/grid_text.h"
#include "model/move_finder.h"

namespace {

enum class Kind { Open, Mine, Question, Scan, HintButton, Dual };

// A planned move reduced to what the planning order decides: its kind and its cell.
struct Planned {
  Kind kind;
  int column;
  int row;
  friend bool operator==(const Planned&, const Planned&) = default;
};

std::ostream& operator<<(std::ostream& out, const Planned& planned) {
  static constexpr const char* kNames[] = {"open", "mine", "question", "scan", "hint", "dual"};
  return out << kNames[static_cast<int>(planned.kind)] << "(" << planned.column << ","
             << planned.row << ")";
}

Kind KindOf(const Move& move) {
  if (move.buttonMove) return Kind::HintButton;
  if (move.viaScan) return Kind::Scan;
  if (move.deducedMine) return Kind::Mine;
  if (move.rightClick) return Kind::Question;
  return Kind::Open;
}

std::vector<Planned> Describe(const MoveList& moves, bool dual) {
  std::vector<Planned> planned;
  for (const Move& move : moves) {
    planned.push_back({dual ? Kind::Dual : KindOf(move), move.column, move.row});
  }
  return planned;
}

Planned Open(int c, int r) { return {Kind::Open, c, r}; }
Planned Mine(int c, int r) { return {Kind::Mine, c, r}; }
Planned Question(int c, int r) { return {Kind::Question, c, r}; }
Planned Scan(int c, int r) { return {Kind::Scan, c, r}; }
Planned Dual(int c, int r) { return {Kind::Dual, c, r}; }
// A flag is taken back with a plain right click, as a question mark is cleared.
Planned TakeBack(int c, int r) { return Question(c, r); }
const Planned kHint{Kind::HintButton, -1, 0};

const std::vector<std::string_view> kAllCovered(16, "################");

struct Case {
  const char* name;
  std::vector<std::string_view> rows;  // cells not given are open
  PlanningFlags flags;
  std::vector<Planned> moves;
  std::vector<Planned> dualMoves = {};
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr PlanningFlags kUntouched{.untouched = true};
constexpr PlanningFlags kDualClicks{.useDualClick = true};
constexpr PlanningFlags kHintReady{.useHint = true, .hintReady = true};
constexpr PlanningFlags kScanReady{.useScan = true, .scanReady = true};
constexpr PlanningFlags kBothPowerUps{
    .useHint = true, .hintReady = true, .useScan = true, .scanReady = true};

const Case kCases[] = {
    {"an untouched board gets one first click at (7, 7)", kAllCovered, kUntouched, {Open(7, 7)}},
    {"the first click takes the first covered cell of the lower-right quarter, by column",
     {"################", "################", "################", "################",
      "################", "################", "################", "#######---------",
      "#######---------", "#######-#-------", "#######---------", "#######---------",
      "#######---------", "#######---------", "#######---------", "#######---------"},
     kUntouched,
     {Open(8, 9)}},
    {"without a covered cell in the lower-right quarter the first click falls to guesses",
     {"#-", "-#"},
     kUntouched,
     {Open(0, 0), Open(1, 1)}},
    {"a board with every cell open or off the field plans nothing", {"----", "..1."}, {}, {}},
    {"a mine marked by one number counts for the next; then a safe cell opens",
     {"1#1#"},
     {},
     {Mine(1, 0), Open(3, 0)}},
    {"a 2 with one flag and two covered neighbours is undecided, so guesses follow",
     {"#2#", ".F."},
     {},
     {Open(0, 0), Open(2, 0)}},
    {"a number with more flags than its value has them taken back, and nothing else is planned",
     {"F1F", "###"},
     kDualClicks,
     {TakeBack(0, 0), TakeBack(2, 0)}},
    {"a number with as many flags as its value contradicts none of them",
     {"F2F", "###"},
     {},
     {Open(1, 1), Open(2, 1), Open(0, 1)}},
    {"only the flags around the number they contradict are taken back",
     {"F1F..1F", "#######"},
     {},
     {TakeBack(0, 0), TakeBack(2, 0)}},
    {"question marks are cleared before flags are taken back",
     {"?...", "....", "F1F."},
     {},
     {Question(0, 0), TakeBack(0, 2), TakeBack(2, 2)}},
    {"a flag another number proves stays; the one it does not prove is taken back",
     {"1F1F", "....", "...#"},
     {},
     {TakeBack(3, 0)}},
    {"with no covered cell left, the flags no number proves are taken back",
     {"FF-", "FF-", "22-"},
     {},
     {TakeBack(0, 0), TakeBack(1, 0)}},
    {"while a covered cell is left, a flag no number proves stays",
     {"FF-", "FF-", "22-", "..#"},
     {},
     {Open(2, 3)}},
    {"a question mark left counts as covered: the flags no number proves stay",
     {"FF-", "FF-", "22-", "..?"},
     {},
     {Question(2, 3)}},
    {"with every cell open or flagged and every flag proven, nothing is planned",
     {"1F1", "111"},
     {},
     {}},
    {"a number with fewer covered neighbours than its value marks them all",
     {"#3#", "..."},
     {},
     {Mine(0, 0), Mine(2, 0)}},
    {"a complete 1 opens its covered neighbours in neighbour order and leaves '?' alone",
     {"?F.", "#1#", ".#."},
     {},
     {Question(0, 0), Open(0, 1), Open(2, 1), Open(1, 2)}},
    {"dual clicks are planned beside the safe cells, not instead of them",
     {"?F.", "#1#", ".#."},
     kDualClicks,
     {Question(0, 0), Open(0, 1), Open(2, 1), Open(1, 2)},
     {Dual(1, 1)}},
    {"dual clicks need covered neighbours and complete flags",
     {"F1.", "...", ".1#", "F2#"},
     kDualClicks,
     {Open(2, 2), Open(2, 3)},
     {Dual(1, 2)}},
    {"a question mark deduced as a mine is listed twice", {"1?"}, {}, {Question(1, 0), Mine(1, 0)}},
    {"question marks are listed column by column before every deduction",
     {"..?", "?..", "...", ".1#"},
     {},
     {Question(0, 1), Question(2, 0), Mine(2, 3)}},
    {"cells opened by one number are not opened again by the next",
     {"F11F", "####"},
     {},
     {Open(1, 1), Open(2, 1), Open(0, 1), Open(3, 1)}},
    {"with no certain move the Hint power-up is the only move",
     {"##", "##"},
     kBothPowerUps,
     {kHint}},
    {"the Hint power-up waits while a certain move exists", {"1#"}, kBothPowerUps, {Mine(1, 0)}},
    {"a Hint that is not ready falls through to guesses", {"#"}, {.useHint = true}, {Open(0, 0)}},
    {"a ready Hint that may not be used falls through to guesses",
     {"#"},
     {.hintReady = true},
     {Open(0, 0)}},
    {"the Scan goes to the centre of a fully covered top-left block",
     {"###", "###", "###"},
     kScanReady,
     {Scan(1, 1)}},
    {"the Scan goes to the block with the most covered cells",
     {"##.........###", "##.........###", "...........###"},
     kScanReady,
     {Scan(12, 1)}},
    {"the Scan takes the leftmost block among equals",
     {"..........###", "..........###", "..........###", "", "", "", "", "", "", "", "###", "###",
      "###"},
     kScanReady,
     {Scan(1, 11)}},
    {"the Scan takes the topmost block among equals in a column",
     {"", "", "###", "###", "###", "", "", "", "", "", "###", "###", "###"},
     kScanReady,
     {Scan(1, 3)}},
    {"the Scan reaches the corner cells of the grid",
     {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "...............#"},
     kScanReady,
     {Scan(14, 13)}},
    {"with no certain move and no power-up every covered cell is a guess, by column",
     {"#.#", "..#", "#.."},
     {},
     {Open(0, 0), Open(0, 2), Open(2, 0), Open(2, 1)}},
};

class MoveFinderOrder : public ::testing::TestWithParam<Case> {};

TEST_P(MoveFinderOrder, PlansTheExpectedMovesInOrder) {
  const Case& c = GetParam();
  const std::optional<Grid> grid = GridFromText(c.rows);
  ASSERT_TRUE(grid) << "malformed fixture";
  MoveList moves{CellMove(9, 9)};  // lists are rebuilt, not appended to
  MoveList dualMoves{CellMove(9, 9)};
  FindMoves(*grid, c.flags, moves, dualMoves);
  EXPECT_EQ(Describe(moves, false), c.moves);
  EXPECT_EQ(Describe(dualMoves, true), c.dualMoves);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveFinderOrder, ::testing::ValuesIn(kCases));

TEST(MoveFinder, MovesCarryTheirPositionsAndFlags) {
  const std::vector<std::string_view> rows{"1#", "", "", "", "", "", "", "",
                                           "",   "", "", "", "", "", "", "...............#"};
  MoveList moves;
  MoveList dualMoves;
  FindMoves(*GridFromText(rows), {}, moves, dualMoves);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], (Move{.viewX = 52,
                            .viewY = 18,
                            .gameX = 211,
                            .gameY = 124,
                            .column = 1,
                            .row = 0,
                            .rightClick = true,
                            .deducedMine = true}));

  FindMoves(*GridFromText(std::vector<std::string_view>{"#"}), kHintReady, moves, dualMoves);
  EXPECT_EQ(moves, (MoveList{Move{.viewX = 18,
                                  .viewY = 154,
                                  .gameX = 42,
                                  .gameY = 500,
                                  .column = -1,
                                  .row = 0,
                                  .buttonMove = true}}));

  FindMoves(*GridFromText(std::vector<std::string_view>{"#"}), kScanReady, moves, dualMoves);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].gameX, CellMove(1, 1).gameX);
  EXPECT_TRUE(moves[0].rightClick && moves[0].viaScan && !moves[0].deducedMine);
}

}  // namespace
