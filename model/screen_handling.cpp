// The game's screens other than the play field: each frame is judged alone, in the order of
// the recognition table; buttons are pressed when input is allowed, finished games counted
// once, and the play cycle told how long to wait.

#include <algorithm>

#include "model/glimfield_board.h"
#include "res/string_table.h"

namespace {

constexpr int kButtonDelay = 1000;
constexpr int kPlayDelay = 1500;
constexpr int kWaitOutDelay = 1500;

// Pictures of the buttons the system presses, shown in the board view.
constexpr int kRedPlayPicture = 5055;
constexpr int kOkPicture = 5056;
constexpr int kYesPicture = 5058;
constexpr int kGreenPlayPicture = 5101;
constexpr int kClosePicture = 614;

// Where the tokens won are written on the result screen, in frame space.
constexpr Point kScorePosition{109, 104};

struct ButtonScreen {
  ScreenRow row;
  Point click;  // game space
  int delay;
  int picture;
};

constexpr ButtonScreen kButtonScreens[] = {
    {ScreenRow::OkAt267x348, {267, 348}, kButtonDelay, kOkPicture},
    {ScreenRow::YesAt199x294, {199, 294}, kButtonDelay, kYesPicture},
    {ScreenRow::OkAt221x336, {221, 336}, kButtonDelay, kOkPicture},
    {ScreenRow::OkAt269x307, {269, 307}, kButtonDelay, kOkPicture},
    {ScreenRow::OkAt280x295, {280, 295}, kButtonDelay, kOkPicture},
    {ScreenRow::CloseAt384x165, {384, 165}, kButtonDelay, kClosePicture},
    {ScreenRow::OkAt266x329, {266, 329}, kButtonDelay, kOkPicture},
    {ScreenRow::GreenPlay, {180, 464}, kPlayDelay, kGreenPlayPicture},
};

}  // namespace

bool CGlimfieldBoard::HandleScreen(const CExtBitmap& frame) {
  m_showScreenPicture = false;
  const ScreenRow row = RecogniseScreen(m_screenTemplates, frame);
  m_topLeftHidden =
      row == ScreenRow::PlayField && !PlayFieldTopLeftInSight(m_screenTemplates, frame);
  for (const ButtonScreen& screen : kButtonScreens) {
    if (screen.row == row) return HandleButtonScreen(screen.click, screen.delay, screen.picture);
  }
  switch (row) {
    case ScreenRow::GameEnd: return HandleGameEnd(frame, false, {235, 293});
    case ScreenRow::Result: return HandleGameEnd(frame, true, {235, 288});
    case ScreenRow::WaitMonitoring: return HandleScreenToWaitOut(IDS_MONITORING_GAME_BUSY, true);
    case ScreenRow::WaitWaiting: return HandleScreenToWaitOut(IDS_WAITING, true);
    case ScreenRow::WaitOut: return HandleScreenToWaitOut(IDS_WAITING, false);
    case ScreenRow::PlayField:
      m_gameCounted = false;
      SetStatusText(
          LoadResourceString(m_autoPlay && !m_gameEnded ? IDS_PLAYING : IDS_MONITORING_GAME));
      m_inGame = true;
      m_boardShown = true;
      return false;
    default:
      m_gameCounted = false;
      SetStatusText(LoadResourceString(IDS_WAITING));
      ++m_missCount;
      m_inGame = false;
      return false;
  }
}

bool CGlimfieldBoard::HandleButtonScreen(Point click, int delay, int pictureId) {
  SetStatusText(LoadResourceString(IDS_MONITORING_GAME_BUSY));
  ClickAt(click);
  m_boardShown = false;
  m_actionDelay = delay;
  m_gameCounted = false;
  ShowScreenPicture(pictureId);
  return true;
}

bool CGlimfieldBoard::HandleScreenToWaitOut(int statusId, bool clearsCounted) {
  SetStatusText(LoadResourceString(statusId));
  m_actionDelay = kWaitOutDelay;
  if (clearsCounted) m_gameCounted = false;
  return true;
}

bool CGlimfieldBoard::HandleGameEnd(const CExtBitmap& frame, bool resultScreen, Point click) {
  SetStatusText(LoadResourceString(IDS_MONITORING_GAME_BUSY));
  ShowScreenPicture(kRedPlayPicture);
  if (!m_gameCounted) {
    ++m_games;
    if (resultScreen) {
      const int tokens = ReadScore(m_screenTemplates, frame, kScorePosition.x, kScorePosition.y);
      m_tokens += tokens;
      m_best = std::max(m_best.load(), tokens);
    }
    m_gameCounted = true;
  }
  if (resultScreen && m_mayAct) m_gameEnded = true;
  m_boardShown = false;
  m_actionDelay = kPlayDelay;
  if (!m_playAgain) {
    SetStatusText(LoadResourceString(IDS_MONITORING_GAME));
    return true;
  }
  ClickAt(click);
  ResetBoard();
  m_gameEnded = false;
  return true;
}

// The picture is set before it is shown, so the view never draws a half-loaded one.
void CGlimfieldBoard::ShowScreenPicture(int pictureId) {
  std::lock_guard lock(m_lock);
  m_screenPicture.DeleteObject();
  m_screenPicture.LoadFromResource(pictureId);
  m_showScreenPicture = true;
}
