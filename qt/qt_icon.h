#pragma once

#include <QIcon>

// The icon resource with this id at every size the program draws it in (16 to 256 pixels), so
// the window manager, the task bar and the tray each pick the one that fits; a null icon when
// the program has no such icon.
QIcon LoadIconResource(int id);
