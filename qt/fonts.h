#pragma once

#include <QFont>
#include <QString>

#include "model/view_font.h"

// The free face that stands for the design's faces: metric-compatible with Arial, and close
// enough to MS Sans Serif at the small sizes the view uses.
inline const QString kSubstituteFace = QStringLiteral("Liberation Sans");

// Makes "MS Sans Serif" and "Arial" resolve to the substitute face wherever they are not
// installed themselves. Call once after the application object exists and before anything is
// painted; true when the substitute face is installed.
bool InstallFontSubstitutions();

// The Qt font for a view font: its face; a negative height as that many pixels of character
// height, so the size is the same whatever the screen's resolution (a positive height, the
// whole cell, is taken as the pixel size too); weight 100 thin, 400 normal, 700 bold, others
// as near as Qt's scale allows; italic; fully hinted and drawn without anti-aliasing, so small
// text is crisp and in whole pixels of its colour.
QFont ToQFont(const ViewFont& font);
