#include "qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

bool InstallFontSubstitutions() {
  for (const QString& face : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
    if (!QFont::substitutes(face).contains(kSubstituteFace)) {
      QFont::insertSubstitution(face, kSubstituteFace);
    }
  }
  return QFontDatabase::hasFamily(kSubstituteFace);
}

QFont ToQFont(const ViewFont& font) {
  QFont qfont(QString::fromStdString(font.face));
  if (font.height != 0) qfont.setPixelSize(std::abs(font.height));
  // Qt's weights use the same 100..900 scale as the view's.
  qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  qfont.setItalic(font.italic);
  qfont.setHintingPreference(QFont::PreferFullHinting);
  // Whole pixels of the text colour, as the design's small screen fonts show.
  qfont.setStyleStrategy(QFont::NoAntialias);
  return qfont;
}
