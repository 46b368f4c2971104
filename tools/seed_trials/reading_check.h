#pragma once

#include "game/scene.h"
#include "model/cell.h"

// The program's reading of the play field held against what the game itself showed at the
// moment of the look, cell by cell. The game draws its scene as it stands, without animation,
// so every tile of a plain play field is on the picture as the scene has it; the banner, the
// pause overlay and the dialogs cover part of the field, and looks at them are only counted.

struct ReadingTally {
  int looks = 0;         // looks at the play field compared cell by cell
  int skippedLooks = 0;  // looks read as the play field while the game showed something over it
  // Looks not read as the play field, or taken for the banner or a marker, while the game showed
  // the whole field with no pickup on it.
  int unreadLooks = 0;
  long long cells = 0;         // cells compared
  long long misreadCells = 0;  // ... that the reading got wrong
  int misreadLooks = 0;        // looks with at least one misread cell

  ReadingTally& operator+=(const ReadingTally& other);
};

// A look with a misread: what the program read and what the game showed.
struct MisreadLook {
  Grid read = kResetGrid;
  Grid shown = kResetGrid;
};

// Whether the scene shows the whole play field, nothing drawn over its cells.
bool ShowsWholeField(const glimfield::Scene& scene);

// Counts a look that read the play field into the tally: compared when the scene shows the whole
// field, skipped otherwise. Answers the number of misread cells.
int CheckLook(const Grid& read, const glimfield::Scene& shown, ReadingTally& tally);

// Counts a look that did not read the play field as unread when the scene shows the whole field
// with no pickup on it: nothing there kept the reading from it.
void CheckLookPassedOver(const glimfield::Scene& shown, ReadingTally& tally);
