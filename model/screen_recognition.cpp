#include "model/screen_recognition.h"

#include <optional>
#include <string>

namespace {

constexpr double kDistance = 28;
constexpr int kFirstDigit = 2000;

struct Probe {
  int index;  // into ScreenTemplates::screens
  int x;
  int y;
  double distance = kDistance;
};

bool Matches(const ScreenTemplates& templates, const CExtBitmap& frame, const Probe& probe) {
  return templates.screens[probe.index].MatchTemplateAt(frame, probe.x, probe.y, kWhite,
                                                        probe.distance);
}

// Rows that one probe, or either of two, decides.
struct Row {
  ScreenRow row;
  Probe probe;
  std::optional<Probe> alternative{};  // a second template that means the same screen
};

const Row kRows[] = {
    {ScreenRow::GameEnd, {0, 135, 95}},
    {ScreenRow::OkAt267x348, {1, 92, 231}},
    {ScreenRow::YesAt199x294, {2, 8, 171}},
    {ScreenRow::OkAt221x336, {3, 46, 218}},
    {ScreenRow::OkAt269x307, {4, 94, 189}},
    {ScreenRow::OkAt280x295, {5, 92, 175}},
    {ScreenRow::CloseAt384x165, {6, 209, 47}},
    {ScreenRow::OkAt266x329, {7, 91, 211}},
    {ScreenRow::WaitMonitoring, {8, 77, 267}},
    {ScreenRow::WaitWaiting, {9, 222, 1}},
    {ScreenRow::WaitOut, {10, 54, 132}, Probe{11, 22, 123}},
    {ScreenRow::GreenPlay, {12, 5, 346}, Probe{13, 5, 346}},
    {ScreenRow::Result, {14, 33, 173, 130}},
};

constexpr Probe kPlayFieldTopLeft{15, 0, 0};

bool IsPlayField(const ScreenTemplates& templates, const CExtBitmap& frame) {
  if (Matches(templates, frame, kPlayFieldTopLeft)) return true;
  return Matches(templates, frame, {16, 0, 350}) && !Matches(templates, frame, {17, 13, 110});
}

}  // namespace

bool LoadScreenTemplates(ScreenTemplates& templates) {
  bool all = true;
  for (std::size_t index = 0; index < kScreenTemplateIds.size(); ++index) {
    all = templates.screens[index].LoadFromResource(kScreenTemplateIds[index]) && all;
  }
  for (int digit = 0; digit < 10; ++digit) {
    all = templates.digits[digit].LoadFromResource(kFirstDigit + digit) && all;
  }
  return all;
}

ScreenRow RecogniseScreen(const ScreenTemplates& templates, const CExtBitmap& frame) {
  for (const Row& row : kRows) {
    if (Matches(templates, frame, row.probe)) return row.row;
    if (row.alternative && Matches(templates, frame, *row.alternative)) return row.row;
  }
  return IsPlayField(templates, frame) ? ScreenRow::PlayField : ScreenRow::None;
}

bool PlayFieldTopLeftInSight(const ScreenTemplates& templates, const CExtBitmap& frame) {
  return Matches(templates, frame, kPlayFieldTopLeft);
}

int ReadScore(const ScreenTemplates& templates, const CExtBitmap& frame, int x0, int y) {
  // Pure red: the digits do not contain it, so every pixel of a digit template counts.
  constexpr PackedColour kNoKey = 0x0000FF;
  constexpr double kDigitDistance = 75;
  std::string text;
  for (int x = x0; x < x0 + 36; ++x) {
    for (int digit = 0; digit < 10; ++digit) {
      if (templates.digits[digit].MatchTemplateAt(frame, x, y, kNoKey, kDigitDistance)) {
        text += static_cast<char>('0' + digit);
        x += 4;
        break;
      }
    }
  }
  return text.empty() ? 0 : std::stoi(text.substr(0, 9));
}
