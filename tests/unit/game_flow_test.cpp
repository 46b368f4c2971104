#include <gtest/gtest.h>

#include <set>
#include <variant>
#include <vector>

#include "game/screen_times.h"
#include "game_test_support.h"

namespace glimfield {
namespace {

using testing::CellPoint;
using testing::Centre;
using testing::Click;
using testing::ClickCell;
using testing::GameInPlay;
using testing::MiddleCell;
using testing::MinesOf;
using testing::OpenCount;
using testing::TileOf;

bool SameScene(const Scene& a, const Scene& b) {
  return a.screen == b.screen && a.level == b.level && a.tiles == b.tiles &&
         a.pointer == b.pointer && a.paused == b.paused && a.bannerShown == b.bannerShown &&
         a.hintReady == b.hintReady && a.scanReady == b.scanReady && a.scanArmed == b.scanArmed &&
         a.boardNumber == b.boardNumber && a.tokensWon == b.tokensWon &&
         a.totalTokens == b.totalTokens;
}

std::optional<Box> ButtonOf(Screen screen) {
  switch (screen) {
    case Screen::Start: return kStartPlayButton;
    case Screen::News: return kNewsCloseButton;
    case Screen::Tutorial: return kTutorialOkButton;
    case Screen::DailyBonus: return kDailyBonusOkButton;
    case Screen::PowerUpEarned: return kPowerUpOkButton;
    case Screen::PickupFound: return kPickupOkButton;
    case Screen::BoardCleared: return kBoardClearedOkButton;
    case Screen::Result: return kResultPlayButton;
    case Screen::PlayAgain: return kPlayAgainYesButton;
    case Screen::GameOver: return kGameOverPlayButton;
    default: return std::nullopt;
  }
}

// A game driven step by step, noting every input, every scene and what was seen on the way.
class Session {
 public:
  using Input = std::variant<PointerEvent, char, std::uint32_t>;

  Session(std::uint32_t seed, Level level) : game_(seed, level) { Note(); }

  void Send(const Input& input) {
    inputs_.push_back(input);
    Feed(game_, input);
    Note();
    if (auto finished = game_.TakeFinishedGame()) finished_.push_back(*finished);
  }
  void Pointer(PointerEvent::Kind kind, Point at, Button button = Button::Primary) {
    Send(PointerEvent{kind, button, at});
  }
  void Click(Point at, Button button = Button::Primary) {
    Pointer(PointerEvent::Kind::Move, at);
    Pointer(PointerEvent::Kind::Down, at, button);
    Pointer(PointerEvent::Kind::Up, at, button);
  }
  void ClickCell(int cell, Button button = Button::Primary) { Click(CellPoint(cell), button); }
  void Wait(std::uint32_t ms) { Send(ms); }
  void Key(char key) { Send(key); }
  // Clicks the one button of the screen shown.
  void PressButton() {
    const std::optional<Box> box = ButtonOf(Screen());
    ASSERT_TRUE(box) << static_cast<int>(Screen());
    Click(Centre(*box));
  }

  static void Feed(Game& game, const Input& input) {
    if (const auto* event = std::get_if<PointerEvent>(&input)) game.HandlePointer(*event);
    if (const auto* key = std::get_if<char>(&input)) game.HandleKey(*key);
    if (const auto* ms = std::get_if<std::uint32_t>(&input)) game.Advance(*ms);
  }

  const Game& game() const { return game_; }
  const Scene& scene() const { return game_.GetScene(); }
  glimfield::Screen Screen() const { return scene().screen; }
  const std::vector<Input>& inputs() const { return inputs_; }
  const std::vector<Scene>& scenes() const { return scenes_; }
  const std::vector<FinishedGame>& finished() const { return finished_; }
  const std::set<glimfield::Screen>& seen() const { return seen_; }
  bool sawBanner() const { return sawBanner_; }
  bool sawPause() const { return sawPause_; }

 private:
  void Note() {
    scenes_.push_back(scene());
    seen_.insert(Screen());
    sawBanner_ = sawBanner_ || scene().bannerShown;
    sawPause_ = sawPause_ || scene().paused;
  }

  Game game_;
  std::vector<Input> inputs_;
  std::vector<Scene> scenes_;
  std::vector<FinishedGame> finished_;
  std::set<glimfield::Screen> seen_;
  bool sawBanner_ = false;
  bool sawPause_ = false;
};

bool IsDialogOfPlay(Screen screen) {
  return screen == Screen::PowerUpEarned || screen == Screen::PickupFound;
}

void CloseDialogs(Session& session) {
  while (IsDialogOfPlay(session.Screen())) session.PressButton();
}

// From the start of a board (its first screen) to its play field.
void DealBoard(Session& session) {
  if (session.Screen() == Screen::DailyBonus) session.PressButton();
  ASSERT_TRUE(session.Screen() == Screen::LevelIntro || session.Screen() == Screen::BonusIntro);
  session.Wait(kIntroTime);
  ASSERT_EQ(session.Screen(), Screen::Dealing);
  session.Wait(kDealingTime);
  ASSERT_EQ(session.Screen(), Screen::Play);
}

int MinesAround(int cell, const std::array<bool, kCellCount>& mines) {
  int count = 0;
  for (const int near : NeighboursOf(cell)) count += mines[near] ? 1 : 0;
  return count;
}

// A covered safe cell to open: one with no mine around if there is one, to open many at once.
std::optional<int> NextSafeCell(const Scene& scene, const std::array<bool, kCellCount>& mines) {
  std::optional<int> any;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (scene.tiles[cell].look != TileLook::Covered || mines[cell]) continue;
    if (MinesAround(cell, mines) == 0) return cell;
    if (!any) any = cell;
  }
  return any;
}

std::optional<int> PickupCell(const Scene& scene) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (scene.tiles[cell].pickup != Pickup::None) return cell;
  }
  return std::nullopt;
}

// One move of a player who knows the mines: power-ups first, then pickups, then a safe cell.
void PlayOneMove(Session& session, const std::array<bool, kCellCount>& mines) {
  const Scene& scene = session.scene();
  if (scene.hintReady) return session.Click(Centre(kHintButton));
  if (scene.scanReady && !scene.scanArmed) return session.Click(Centre(kScanButton));
  if (scene.scanArmed) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (mines[cell] && scene.tiles[cell].look == TileLook::Covered) {
        return session.ClickCell(cell);  // a mine: scanned, not opened
      }
    }
  }
  if (const auto cell = PickupCell(scene)) {
    const bool right = scene.tiles[*cell].pickup == Pickup::RightClick;
    return session.ClickCell(*cell, right ? Button::Secondary : Button::Primary);
  }
  const auto cell = NextSafeCell(scene, mines);
  ASSERT_TRUE(cell);
  session.ClickCell(*cell);
}

// Plays the board in play to its end; `lose` opens a mine after the first opening.
void PlayBoard(Session& session, bool lose) {
  session.ClickCell(MiddleCell(session.scene().level));
  CloseDialogs(session);
  ASSERT_EQ(session.Screen(), Screen::Play) << "the first opening ended the board";
  const auto mines = MinesOf(session.game());
  if (lose) {
    for (int cell = 0; cell < kCellCount && session.Screen() == Screen::Play; ++cell) {
      if (mines[cell]) session.ClickCell(cell);
    }
    return;
  }
  for (int moves = 0; session.Screen() != Screen::BoardCleared; ++moves) {
    ASSERT_LT(moves, 1000);
    CloseDialogs(session);
    ASSERT_EQ(session.Screen(), Screen::Play);
    PlayOneMove(session, mines);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

int Count(const std::vector<Scene>& scenes, std::size_t from, Screen screen) {
  int count = 0;
  for (std::size_t i = from + 1; i < scenes.size(); ++i) {
    count += scenes[i].screen == screen && scenes[i - 1].screen != screen ? 1 : 0;
  }
  return count;
}

// Wins the board in play and checks what the win pays.
void WinBoard(Session& session) {
  const std::size_t from = session.scenes().size() - 1;
  const int total = session.scene().totalTokens;
  PlayBoard(session, false);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(session.Screen(), Screen::BoardCleared);
  const int opened = OpenCount(session.game());
  const int pickups = Count(session.scenes(), from, Screen::PickupFound);
  const bool bonus = session.scene().boardNumber % 4 == 0;
  session.PressButton();
  ASSERT_EQ(session.Screen(), Screen::Result);
  const int tokens = 5 + opened / 4 + 5 * pickups + (bonus ? 10 : 0);
  EXPECT_EQ(session.scene().tokensWon, tokens);
  EXPECT_EQ(session.scene().totalTokens, total + tokens);
  ASSERT_FALSE(session.finished().empty());
  const FinishedGame& finished = session.finished().back();
  EXPECT_TRUE(finished.won);
  EXPECT_EQ(finished.screen, Screen::Result);
  EXPECT_EQ(finished.tokens, tokens);
  EXPECT_EQ(finished.opened, opened);
}

void StartSession(Session& session) {
  session.Wait(kConnectingTime - 1);
  ASSERT_EQ(session.Screen(), Screen::Connecting);
  session.Wait(1);
  ASSERT_EQ(session.Screen(), Screen::Start);
  // Hovering the PLAY button.
  session.Pointer(PointerEvent::Kind::Move, Centre(kStartPlayButton));
  EXPECT_TRUE(kStartPlayButton.Contains(session.scene().pointer));
  session.PressButton();
  ASSERT_EQ(session.Screen(), Screen::News);
  session.PressButton();
  ASSERT_EQ(session.Screen(), Screen::Tutorial);
  session.PressButton();
  DealBoard(session);
}

// Four boards: won, lost, won after the daily bonus, won as the bonus board; pausing on the way.
void WalkFourBoards(Session& session) {
  StartSession(session);
  if (::testing::Test::HasFatalFailure()) return;
  session.Key('p');
  session.ClickCell(MiddleCell(session.scene().level));
  EXPECT_EQ(OpenCount(session.game()), 0) << "clicks on a paused field do nothing";
  session.Key('p');
  for (int board = 1; board <= 4; ++board) {
    SCOPED_TRACE(::testing::Message() << "board " << board);
    EXPECT_EQ(session.scene().boardNumber, board);
    if (board == 2) {
      PlayBoard(session, true);
      ASSERT_EQ(session.Screen(), Screen::GameOver);
      session.PressButton();
    } else {
      WinBoard(session);
      if (::testing::Test::HasFatalFailure()) return;
      session.PressButton();
      ASSERT_EQ(session.Screen(), Screen::PlayAgain);
      session.PressButton();
    }
    EXPECT_EQ(session.Screen(), board == 2   ? Screen::DailyBonus
                                : board == 3 ? Screen::BonusIntro
                                             : Screen::LevelIntro);
    DealBoard(session);
  }
}

TEST(GlimfieldFlow, EveryScreenIsReachedInNormalPlay) {
  for (const Level level : {Level::Small, Level::Normal}) {
    SCOPED_TRACE(LevelName(level));
    Session session(21, level);
    WalkFourBoards(session);
    const std::set<Screen> all = {Screen::Connecting,    Screen::Start,       Screen::News,
                                  Screen::Tutorial,      Screen::DailyBonus,  Screen::LevelIntro,
                                  Screen::BonusIntro,    Screen::Dealing,     Screen::Play,
                                  Screen::PowerUpEarned, Screen::PickupFound, Screen::BoardCleared,
                                  Screen::Result,        Screen::PlayAgain,   Screen::GameOver};
    EXPECT_EQ(session.seen(), all);
    EXPECT_TRUE(session.sawBanner());
    EXPECT_TRUE(session.sawPause());
    ASSERT_EQ(session.finished().size(), 4u);
    EXPECT_FALSE(session.finished()[1].won);
    EXPECT_EQ(session.finished()[1].screen, Screen::GameOver);
    EXPECT_EQ(session.finished()[1].tokens, 0);
    int board = 0;
    for (const FinishedGame& finished : session.finished()) {
      EXPECT_EQ(finished.seed, 21u);
      EXPECT_EQ(finished.level, level);
      EXPECT_EQ(finished.board, ++board);
    }
  }
}

TEST(GlimfieldFlow, SameSeedAndInputsGiveTheSameGame) {
  Session played(77, Level::Small);
  WalkFourBoards(played);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  Game replay(77, Level::Small);
  ASSERT_TRUE(SameScene(replay.GetScene(), played.scenes()[0]));
  for (std::size_t i = 0; i < played.inputs().size(); ++i) {
    Session::Feed(replay, played.inputs()[i]);
    ASSERT_TRUE(SameScene(replay.GetScene(), played.scenes()[i + 1])) << "input " << i;
  }
  // Another seed deals other mines to the same first click.
  Game first = GameInPlay(77, Level::Small);
  Game second = GameInPlay(78, Level::Small);
  ClickCell(first, MiddleCell(Level::Small));
  ClickCell(second, MiddleCell(Level::Small));
  EXPECT_NE(first.GetScene().tiles, second.GetScene().tiles);
}

// The mines of one seed, pinned: the same on every build, the web page's included.
TEST(GlimfieldFlow, ASeedAlwaysDealsTheSameMines) {
  Game game = GameInPlay(2024, Level::Quick);
  ClickCell(game, MiddleCell(Level::Quick));
  testing::CloseDialogs(game);
  ASSERT_EQ(game.GetScene().screen, Screen::Play);
  std::vector<int> mines;
  const auto map = MinesOf(game);
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (map[cell]) mines.push_back(cell);
  }
  EXPECT_EQ(mines, (std::vector<int>{CellIndex(7, 9), CellIndex(8, 9), CellIndex(7, 10)}));
}

TEST(GlimfieldFlow, WaitedScreensLastTheirTimeAndChainInOneAdvance) {
  Game game(1, Level::Quick);
  EXPECT_EQ(game.GetScene().screen, Screen::Connecting);
  game.Advance(5000);
  EXPECT_EQ(game.GetScene().screen, Screen::Start);
  Click(game, Centre(kStartPlayButton));
  Click(game, Centre(kNewsCloseButton));
  Click(game, Centre(kTutorialOkButton));
  EXPECT_EQ(game.GetScene().screen, Screen::LevelIntro);
  game.Advance(kIntroTime - 1);
  EXPECT_EQ(game.GetScene().screen, Screen::LevelIntro);
  game.Advance(kDealingTime);
  EXPECT_EQ(game.GetScene().screen, Screen::Dealing);
  game.Advance(1);
  EXPECT_EQ(game.GetScene().screen, Screen::Play);
  game.Advance(100000);
  EXPECT_EQ(game.GetScene().screen, Screen::Play);

  Game chained(1, Level::Quick);
  chained.Advance(kConnectingTime);
  Click(chained, Centre(kStartPlayButton));
  Click(chained, Centre(kNewsCloseButton));
  Click(chained, Centre(kTutorialOkButton));
  chained.Advance(kIntroTime + kDealingTime - 1);
  EXPECT_EQ(chained.GetScene().screen, Screen::Dealing);
  chained.Advance(1);
  EXPECT_EQ(chained.GetScene().screen, Screen::Play);
}

TEST(GlimfieldFlow, ButtonsActOnAPrimaryReleaseInsideTheirBox) {
  Game game(1, Level::Quick);
  game.Advance(kConnectingTime);
  const Point inside = Centre(kStartPlayButton);
  const Point outside{kStartPlayButton.right + 5, inside.y};
  Click(game, outside);
  Click(game, inside, Button::Secondary);
  testing::Down(game, inside);
  testing::Up(game, outside);
  EXPECT_EQ(game.GetScene().screen, Screen::Start);
  testing::Down(game, inside);
  EXPECT_EQ(game.GetScene().screen, Screen::Start);
  testing::Up(game, inside);
  EXPECT_EQ(game.GetScene().screen, Screen::News);
  Click(game, Centre(kStartPlayButton));  // a place of another screen's button
  EXPECT_EQ(game.GetScene().screen, Screen::News);
}

TEST(GlimfieldFlow, ThePointerIsFollowedOnEveryEvent) {
  Game game(1, Level::Quick);
  for (const auto kind :
       {PointerEvent::Kind::Move, PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
    const Point at{10 + static_cast<int>(kind), 20};
    game.HandlePointer({kind, Button::Secondary, at});
    EXPECT_EQ(game.GetScene().pointer, at);
  }
}

// Board starts of a session whose boards are all lost at once.
TEST(GlimfieldFlow, DailyBonusComesEveryThirdBoardAndTheBonusIntroEveryFourth) {
  Session session(9, Level::Small);
  StartSession(session);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (int board = 1; board <= 12; ++board) {
    SCOPED_TRACE(::testing::Message() << "board " << board);
    PlayBoard(session, true);
    ASSERT_EQ(session.Screen(), Screen::GameOver);
    EXPECT_EQ(session.scene().tokensWon, 0);
    session.PressButton();
    const int next = board + 1;
    EXPECT_EQ(session.scene().boardNumber, next);
    if (next % 3 == 0) {
      ASSERT_EQ(session.Screen(), Screen::DailyBonus);
      session.PressButton();
    }
    EXPECT_EQ(session.Screen(), next % 4 == 0 ? Screen::BonusIntro : Screen::LevelIntro);
    DealBoard(session);
  }
  EXPECT_EQ(session.finished().size(), 12u);
  EXPECT_EQ(session.scene().totalTokens, 0);
}

TEST(GlimfieldFlow, AFinishedGameIsTakenOnce) {
  Game game = GameInPlay(4, Level::Small);
  EXPECT_FALSE(game.TakeFinishedGame());
  ClickCell(game, MiddleCell(Level::Small));
  testing::CloseDialogs(game);
  ASSERT_EQ(game.GetScene().screen, Screen::Play);
  const int opened = OpenCount(game);
  const auto mines = MinesOf(game);
  int mine = 0;
  while (!mines[mine]) ++mine;
  ClickCell(game, mine);
  ASSERT_EQ(game.GetScene().screen, Screen::GameOver);
  const std::optional<FinishedGame> finished = game.TakeFinishedGame();
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->seed, 4u);
  EXPECT_EQ(finished->level, Level::Small);
  EXPECT_FALSE(finished->won);
  EXPECT_EQ(finished->screen, Screen::GameOver);
  EXPECT_EQ(finished->tokens, 0);
  EXPECT_EQ(finished->opened, opened);
  EXPECT_FALSE(game.TakeFinishedGame());
}

TEST(GlimfieldFlow, PauseIgnoresTheFieldAndThePowerUpsOnlyInPlay) {
  Game game = GameInPlay(6, Level::Small);
  game.HandleKey('p');
  EXPECT_TRUE(game.GetScene().paused);
  ClickCell(game, MiddleCell(Level::Small));
  ClickCell(game, MiddleCell(Level::Small), Button::Secondary);
  EXPECT_EQ(TileOf(game, MiddleCell(Level::Small)).look, TileLook::Covered);
  game.HandleKey('x');
  EXPECT_TRUE(game.GetScene().paused);
  game.HandleKey('p');
  EXPECT_FALSE(game.GetScene().paused);
  ClickCell(game, MiddleCell(Level::Small));
  EXPECT_GT(OpenCount(game), 0);
  testing::CloseDialogs(game);

  // Open cells one by one until Hint is ready, then try it paused.
  const auto mines = MinesOf(game);
  while (game.GetScene().screen == Screen::Play && !game.GetScene().hintReady) {
    int cell = 0;
    while (mines[cell] || TileOf(game, cell).look != TileLook::Covered) ++cell;
    ClickCell(game, cell);
    testing::CloseDialogs(game);
  }
  ASSERT_EQ(game.GetScene().screen, Screen::Play);
  game.HandleKey('p');
  const int opened = OpenCount(game);
  Click(game, Centre(kHintButton));
  EXPECT_EQ(OpenCount(game), opened);
  EXPECT_TRUE(game.GetScene().hintReady);
  game.HandleKey('p');
  Click(game, Centre(kHintButton));
  EXPECT_GT(OpenCount(game), opened);
  EXPECT_FALSE(game.GetScene().hintReady);
}

TEST(GlimfieldFlow, PauseOnlyExistsInPlay) {
  Game game(6, Level::Small);
  game.Advance(kConnectingTime);
  game.HandleKey('p');
  EXPECT_FALSE(game.GetScene().paused);
  Click(game, Centre(kStartPlayButton));
  EXPECT_EQ(game.GetScene().screen, Screen::News);
}

TEST(GlimfieldFlow, AnOpeningOfTenCellsShowsTheBannerFor800Ms) {
  // First openings all over the field of a few deals: the banner follows the count exactly.
  std::set<int> counts;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const Game dealt = GameInPlay(seed, Level::Small);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (TileOf(dealt, cell).look != TileLook::Covered) continue;
      Game game = dealt;
      ClickCell(game, cell);
      const int opened = OpenCount(game);
      testing::CloseDialogs(game);
      if (game.GetScene().screen != Screen::Play) continue;
      ASSERT_EQ(game.GetScene().bannerShown, opened >= 10) << seed << " " << cell;
      counts.insert(opened);
    }
  }
  EXPECT_TRUE(counts.count(9) && counts.count(10)) << "both sides of the edge were tried";

  Game game = GameInPlay(1, Level::Small);
  ClickCell(game, MiddleCell(Level::Small));
  testing::CloseDialogs(game);
  ASSERT_TRUE(game.GetScene().bannerShown);
  Click(game, Centre(kScanButton));  // input still works
  game.Advance(799);
  EXPECT_TRUE(game.GetScene().bannerShown);
  game.Advance(1);
  EXPECT_FALSE(game.GetScene().bannerShown);
}

}  // namespace
}  // namespace glimfield
