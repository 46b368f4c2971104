#include "game/game.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/screen_times.h"
#include "game/tokens.h"

namespace glimfield {
namespace {

// An opening action that opens this many cells at once shows the banner for a moment.
constexpr int kBannerCells = 10;
constexpr std::uint32_t kBannerTime = 800;

constexpr int kDailyBonusEvery = 3;  // boards
constexpr int kBonusBoardEvery = 4;  // boards

bool IsBonusBoard(int boardNumber) { return boardNumber % kBonusBoardEvery == 0; }

std::uint32_t DurationOf(Screen screen) {
  switch (screen) {
    case Screen::Connecting: return kConnectingTime;
    case Screen::LevelIntro:
    case Screen::BonusIntro: return kIntroTime;
    case Screen::Dealing: return kDealingTime;
    default: return 0;
  }
}

struct ScreenButton {
  Screen screen;
  Box box;
};

// The one button of each screen outside play.
constexpr std::array<ScreenButton, 10> kScreenButtons{{
    {Screen::Start, kStartPlayButton},
    {Screen::News, kNewsCloseButton},
    {Screen::Tutorial, kTutorialOkButton},
    {Screen::DailyBonus, kDailyBonusOkButton},
    {Screen::PowerUpEarned, kPowerUpOkButton},
    {Screen::PickupFound, kPickupOkButton},
    {Screen::BoardCleared, kBoardClearedOkButton},
    {Screen::Result, kResultPlayButton},
    {Screen::PlayAgain, kPlayAgainYesButton},
    {Screen::GameOver, kGameOverPlayButton},
}};

bool HitsButtonOf(Screen screen, Point at) {
  for (const ScreenButton& button : kScreenButtons) {
    if (button.screen == screen) return button.box.Contains(at);
  }
  return false;
}

// The cell under a point of the field.
std::optional<int> CellAt(Point at) {
  int column = 0;
  int row = 0;
  if (!TileAt(at, column, row)) return std::nullopt;
  return CellIndex(column, row);
}

}  // namespace

Game::Game(std::uint32_t seed, Level level) : seed_(seed), level_(level), board_(level, 1, seed) {
  scene_.level = level;
  Show(Screen::Connecting);
  Refresh();
}

void Game::HandlePointer(const PointerEvent& event) {
  scene_.pointer = event.at;
  switch (event.kind) {
    case PointerEvent::Kind::Move: break;
    case PointerEvent::Kind::Down: OnPress(event); break;
    case PointerEvent::Kind::Up: OnRelease(event); break;
  }
  Refresh();
}

void Game::HandleKey(char key) {
  if ((key == 'p' || key == 'P') && scene_.screen == Screen::Play) scene_.paused = !scene_.paused;
  Refresh();
}

void Game::Advance(std::uint32_t milliseconds) {
  bannerTimeLeft_ -= std::min(bannerTimeLeft_, milliseconds);
  while (screenTimeLeft_ > 0) {
    if (milliseconds < screenTimeLeft_) {
      screenTimeLeft_ -= milliseconds;
      break;
    }
    milliseconds -= screenTimeLeft_;
    screenTimeLeft_ = 0;
    TimeOut();
  }
  Refresh();
}

const Scene& Game::GetScene() const { return scene_; }

std::optional<FinishedGame> Game::TakeFinishedGame() { return std::exchange(finished_, {}); }

void Game::OnPress(const PointerEvent& event) {
  buttons_.Press(event.button);
  if (event.button != Button::Secondary || scene_.screen != Screen::Play || scene_.paused) return;
  if (const auto cell = CellAt(event.at)) Apply(board_.SecondaryPress(*cell));
}

void Game::OnRelease(const PointerEvent& event) {
  switch (buttons_.ReleaseOf(event.button)) {
    case PointerButtons::Release::Single:
      if (event.button != Button::Primary) return;
      if (scene_.screen == Screen::Play) {
        OnPlayClick(event.at);
      } else if (HitsButtonOf(scene_.screen, event.at)) {
        OnButtonClick();
      }
      return;
    case PointerButtons::Release::Dual:
      if (scene_.screen != Screen::Play || scene_.paused) return;
      if (const auto cell = CellAt(event.at)) Apply(board_.Chord(*cell));
      return;
    case PointerButtons::Release::Swallowed: return;
  }
}

void Game::OnButtonClick() {
  switch (scene_.screen) {
    case Screen::Start: Show(Screen::News); break;
    case Screen::News: Show(Screen::Tutorial); break;
    case Screen::Tutorial: StartBoard(scene_.boardNumber); break;
    case Screen::DailyBonus: ShowIntro(); break;
    case Screen::PowerUpEarned:
    case Screen::PickupFound: ShowNextDialog(); break;
    case Screen::BoardCleared: EndBoard(true); break;
    case Screen::Result: Show(Screen::PlayAgain); break;
    case Screen::PlayAgain:
    case Screen::GameOver: StartBoard(scene_.boardNumber + 1); break;
    default: break;
  }
}

void Game::OnPlayClick(Point at) {
  if (scene_.paused) return;
  if (kHintButton.Contains(at)) {
    Apply(board_.UseHint());
  } else if (kScanButton.Contains(at)) {
    board_.ArmScan();
  } else if (const auto cell = CellAt(at)) {
    Apply(board_.PrimaryClick(*cell));
  }
}

void Game::Apply(const Outcome& outcome) {
  if (outcome.lost) return EndBoard(false);
  if (outcome.won) return Show(Screen::BoardCleared);
  if (outcome.opened >= kBannerCells) bannerTimeLeft_ = kBannerTime;
  if (outcome.pickupCollected) dialogsAhead_.push_back(Screen::PickupFound);
  for (int i = 0; i < outcome.powerUpsEarned; ++i) dialogsAhead_.push_back(Screen::PowerUpEarned);
  if (!dialogsAhead_.empty()) ShowNextDialog();
}

void Game::ShowNextDialog() {
  if (dialogsAhead_.empty()) return Show(Screen::Play);
  Show(dialogsAhead_.front());
  dialogsAhead_.erase(dialogsAhead_.begin());
}

void Game::StartBoard(int boardNumber) {
  scene_.boardNumber = boardNumber;
  scene_.tokensWon = 0;
  scene_.paused = false;
  board_ = Board(level_, boardNumber, seed_);
  bannerTimeLeft_ = 0;
  dialogsAhead_.clear();
  if (boardNumber % kDailyBonusEvery == 0) return Show(Screen::DailyBonus);
  ShowIntro();
}

void Game::ShowIntro() {
  Show(IsBonusBoard(scene_.boardNumber) ? Screen::BonusIntro : Screen::LevelIntro);
}

void Game::EndBoard(bool won) {
  const int tokens = won ? TokensForWin(board_.Opened(), board_.PickupsCollected(),
                                        IsBonusBoard(scene_.boardNumber))
                         : 0;
  scene_.tokensWon = tokens;
  scene_.totalTokens += tokens;
  const Screen screen = won ? Screen::Result : Screen::GameOver;
  finished_ = FinishedGame{seed_, level_, won, screen, tokens, board_.Opened(), scene_.boardNumber};
  Show(screen);
}

void Game::Show(Screen screen) {
  scene_.screen = screen;
  screenTimeLeft_ = DurationOf(screen);
}

void Game::TimeOut() {
  switch (scene_.screen) {
    case Screen::Connecting: Show(Screen::Start); break;
    case Screen::LevelIntro:
    case Screen::BonusIntro: Show(Screen::Dealing); break;
    case Screen::Dealing: Show(Screen::Play); break;
    default: break;
  }
}

void Game::Refresh() {
  for (int cell = 0; cell < kCellCount; ++cell) scene_.tiles[cell] = board_.TileOf(cell);
  const PowerUps& powerUps = board_.GetPowerUps();
  scene_.hintReady = powerUps.HintReady();
  scene_.scanReady = powerUps.ScanReady();
  scene_.scanArmed = powerUps.ScanArmed();
  scene_.bannerShown = scene_.screen == Screen::Play && bannerTimeLeft_ > 0;
}

}  // namespace glimfield
