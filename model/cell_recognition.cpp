#include "model/cell_recognition.h"

#include <initializer_list>

namespace {

constexpr int kFirstCellTemplate = 3000;
constexpr PackedColour kKey = kWhite;

struct Probe {
  std::initializer_list<int> ids;  // tried in this order
  int dx;
  int dy;
  double distance;
  Cell result;  // for numbers, the first id gives value 1 and so on
  bool countsUp;
};

// The classification table; the first match decides.
const Probe kProbes[] = {
    {{3000}, 0, 0, 18, {CELL_OFF_FIELD, 0}, false},
    {{3004, 3005, 3006, 3007, 3008, 3009, 3010}, 0, 0, 45, {CELL_NUMBER, 1}, true},
    {{3025}, 0, 0, 45, {CELL_NUMBER, 1}, false},
    {{3026}, 0, 0, 45, {CELL_NUMBER, 4}, false},
    {{3022}, 0, 0, 8, {CELL_OPEN, 0}, false},
    {{3002, 3003, 3012}, 0, 0, 70, {CELL_FLAGGED, 0}, false},
    {{3013}, 0, 7, 70, {CELL_FLAGGED, 0}, false},
    {{3015}, 0, 0, 40, {CELL_FLAGGED, 0}, false},
    {{3014}, 0, 0, 90, {CELL_QUESTION, 0}, false},
    {{3016}, 0, 5, 50, {CELL_FLAGGED, 0}, false},
    {{3017}, 0, 0, 90, {CELL_FLAGGED, 0}, false},
    {{3018}, 8, 5, 90, {CELL_FLAGGED, 0}, false},
    {{3019, 3023}, 0, 0, 70, {CELL_FLAGGED, 0}, false},
    {{3027, 3028, 3029, 3030, 3031, 3032}, 0, 5, 70, {CELL_FLAGGED, 0}, false},
    {{3033, 3034, 3035, 3036, 3038, 3037, 3039, 3040, 3041}, 0, 5, 90, {CELL_FLAGGED, 0}, false},
    {{3001}, -7, -5, 45, {CELL_COVERED, 0}, false},
    {{3020}, 8, 11, 45, {CELL_COVERED, 0}, false},
    {{3021}, -7, 7, 45, {CELL_COVERED, 0}, false},
    {{3024}, 12, 0, 45, {CELL_COVERED, 0}, false},
};

bool Load(CExtBitmap& bitmap, int id) { return bitmap.LoadFromResource(id); }

}  // namespace

bool LoadCellTemplates(CellTemplates& templates) {
  bool all = true;
  for (int index = 0; index < static_cast<int>(templates.cells.size()); ++index) {
    all = Load(templates.cells[index], kFirstCellTemplate + index) && all;
  }
  all = Load(templates.markerLine, 5095) && all;
  all = Load(templates.markerLeft, 5098) && all;
  all = Load(templates.markerRight, 5099) && all;
  all = Load(templates.hintProbe, 5096) && all;
  all = Load(templates.scanProbe, 5097) && all;
  return all;
}

Cell ClassifyCell(const CellTemplates& templates, const CExtBitmap& frame, int x, int y) {
  for (const Probe& probe : kProbes) {
    int value = probe.result.value;
    for (int id : probe.ids) {
      const CExtBitmap& pattern = templates.cells[id - kFirstCellTemplate];
      if (pattern.MatchTemplateAt(frame, x + probe.dx, y + probe.dy, kKey, probe.distance)) {
        return {probe.result.code, value};
      }
      if (probe.countsUp) ++value;
    }
  }
  return {CELL_OPEN, 0};
}

Marker DetectMarker(const CellTemplates& templates, const CExtBitmap& frame, int x, int y) {
  constexpr double kDistance = 30;
  constexpr int kPatchAbove = 19;
  if (!templates.markerLine.MatchTemplateAt(frame, x, y, kKey, kDistance)) return Marker::None;
  if (templates.markerLeft.MatchTemplateAt(frame, x, y - kPatchAbove, kKey, kDistance)) {
    return Marker::Left;
  }
  if (templates.markerRight.MatchTemplateAt(frame, x, y - kPatchAbove, kKey, kDistance)) {
    return Marker::Right;
  }
  return Marker::None;
}

PowerUps ReadPowerUpLights(const CellTemplates& templates, const CExtBitmap& bar) {
  constexpr double kDistance = 30;
  return {templates.hintProbe.MatchTemplateAt(bar, 49, 6, kKey, kDistance),
          templates.scanProbe.MatchTemplateAt(bar, 69, 6, kKey, kDistance)};
}
