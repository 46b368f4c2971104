#pragma once

#include <QFont>
#include <QRect>

// Dialog units, the measure the program's dialogs are laid out in: a horizontal unit is a quarter
// of the dialog font's average character width and a vertical unit an eighth of its height, so a
// layout keeps its proportions whatever font and resolution it meets.
class DialogUnits {
 public:
  // The units of a dialog in this font.
  explicit DialogUnits(const QFont& font);

  int X(int units) const;
  int Y(int units) const;
  // A control's rectangle given in dialog units, in pixels.
  QRect ToPixels(int x, int y, int width, int height) const;

 private:
  int m_baseX;
  int m_baseY;
};

// The font the program's dialogs are designed in, "MS Sans Serif" at 8 points (its substitute
// where it is not installed).
QFont DialogFont();
