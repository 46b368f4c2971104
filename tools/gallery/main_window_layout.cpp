#include "tools/gallery/main_window_layout.h"

namespace {

constexpr QSize kButtonSize{99, 33};

}  // namespace

void PlaceButtons(CSkinDialog& dialog, int offset) {
  struct Place {
    CBitmapBtn& button;
    QPoint at;
  };
  const Place places[] = {{dialog.ShowHintButton(), {11, 233}},
                          {dialog.PlayHintButton(), {11, 269}},
                          {dialog.StartButton(), {117, 233}},
                          {dialog.CollapseButton(), {117, 269}}};
  for (const Place& place : places) {
    place.button.setGeometry(QRect(place.at - QPoint(0, offset), kButtonSize));
  }
}
