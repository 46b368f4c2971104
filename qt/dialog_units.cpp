#include "qt/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace {

// The average character width as the dialog manager measures it: the width of the 52 letters
// divided by 52, rounded.
int AverageCharacterWidth(const QFontMetrics& metrics) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  m_baseX = AverageCharacterWidth(metrics);
  m_baseY = metrics.height();
}

int DialogUnits::X(int units) const { return (units * m_baseX + 2) / 4; }

int DialogUnits::Y(int units) const { return (units * m_baseY + 4) / 8; }

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

QFont DialogFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  // 8 points at the design's 96 dots an inch, as pixels of character height, so the dialogs
  // keep their size whatever resolution the screen reports.
  font.setPixelSize(11);
  return font;
}
