#include "tests/browser/play_script.h"

#include <array>

#include "tests/browser/x_input.h"

namespace browser_test {

namespace {

using glimfield::Box;
using glimfield::Point;
using glimfield::Scene;
using glimfield::Screen;
using glimfield::TileLook;

// Longer than any screen that is waited out, and than the banner.
constexpr std::uint32_t kSettleTime = 10000;

struct ScreenButton {
  Screen screen;
  Box box;
};

constexpr std::array<ScreenButton, 8> kButtons{{
    {Screen::Start, glimfield::kStartPlayButton},
    {Screen::News, glimfield::kNewsCloseButton},
    {Screen::Tutorial, glimfield::kTutorialOkButton},
    {Screen::DailyBonus, glimfield::kDailyBonusOkButton},
    {Screen::PowerUpEarned, glimfield::kPowerUpOkButton},
    {Screen::PickupFound, glimfield::kPickupOkButton},
    {Screen::BoardCleared, glimfield::kBoardClearedOkButton},
    {Screen::PlayAgain, glimfield::kPlayAgainYesButton},
}};

Point Centre(const Box& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

// The centre of the first tile in raster order that looks like this.
std::optional<Point> FirstTile(const Scene& scene, TileLook look) {
  for (int row = 0; row < glimfield::kRows; ++row) {
    for (int column = 0; column < glimfield::kColumns; ++column) {
      if (scene.At(column, row).look == look) return Centre(glimfield::TileBox(column, row));
    }
  }
  return std::nullopt;
}

bool AnyOpened(const Scene& scene) {
  return FirstTile(scene, TileLook::Open) || FirstTile(scene, TileLook::Number);
}

void Press(glimfield::Game& game, glimfield::PointerEvent::Kind kind, glimfield::Button button,
           Point at) {
  game.HandlePointer({kind, button, at});
}

}  // namespace

std::optional<PlayStep> PlayScript::Next(const Scene& scene) {
  if (scene.screen == Screen::Play) return NextInPlay(scene);
  for (const ScreenButton& button : kButtons) {
    if (button.screen == scene.screen) return PlayStep{PlayStep::Kind::Click, Centre(button.box)};
  }
  return std::nullopt;
}

std::optional<PlayStep> PlayScript::NextInPlay(const Scene& scene) {
  using Kind = PlayStep::Kind;
  if (!AnyOpened(scene)) {
    return PlayStep{Kind::Click, Centre(glimfield::TileBox(8, 8))};
  }
  if (!m_flagged) {
    m_flagged = true;
    if (const auto covered = FirstTile(scene, TileLook::Covered)) {
      return PlayStep{Kind::RightClick, *covered};
    }
  }
  if (m_pauseKeys < 2) {
    ++m_pauseKeys;
    return PlayStep{Kind::PauseKey, {}};
  }
  if (!m_chorded) {
    m_chorded = true;
    if (const auto number = FirstTile(scene, TileLook::Number))
      return PlayStep{Kind::Chord, *number};
  }
  if (const auto covered = FirstTile(scene, TileLook::Covered)) {
    return PlayStep{Kind::Click, *covered};
  }
  return std::nullopt;
}

void ApplyInPage(const XDisplay& display, ::Point area, const PlayStep& step) {
  const int x = area.x + step.at.x;
  const int y = area.y + step.at.y;
  switch (step.kind) {
    case PlayStep::Kind::Click: Click(display, x, y); break;
    case PlayStep::Kind::RightClick: Click(display, x, y, kSecondaryButton); break;
    case PlayStep::Kind::Chord:
      MovePointer(display, x, y);
      PressButton(display, kPrimaryButton);
      PressButton(display, kSecondaryButton);
      ReleaseButton(display, kPrimaryButton);
      ReleaseButton(display, kSecondaryButton);
      break;
    case PlayStep::Kind::PauseKey: PressKeys(display, {"p"}); break;
  }
  MovePointer(display, display.Width() - 1, display.Height() - 1);
}

void ApplyNatively(glimfield::Game& game, const PlayStep& step) {
  using Event = glimfield::PointerEvent::Kind;
  using glimfield::Button;
  switch (step.kind) {
    case PlayStep::Kind::Click:
    case PlayStep::Kind::RightClick: {
      const Button button =
          step.kind == PlayStep::Kind::Click ? Button::Primary : Button::Secondary;
      Press(game, Event::Move, Button::Primary, step.at);
      Press(game, Event::Down, button, step.at);
      Press(game, Event::Up, button, step.at);
      break;
    }
    case PlayStep::Kind::Chord:
      Press(game, Event::Move, Button::Primary, step.at);
      Press(game, Event::Down, Button::Primary, step.at);
      Press(game, Event::Down, Button::Secondary, step.at);
      Press(game, Event::Up, Button::Primary, step.at);
      Press(game, Event::Up, Button::Secondary, step.at);
      break;
    case PlayStep::Kind::PauseKey: game.HandleKey('p'); break;
  }
  game.Advance(kSettleTime);
  Press(game, Event::Move, Button::Primary, {-1, -1});
}

}  // namespace browser_test
