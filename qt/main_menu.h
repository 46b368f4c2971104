#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

class MenuCommands;

// The main window's menu bar (menu 128): Options, Rooms and Help. Each entry sends its command
// id to commands when chosen; the id is also the entry's data, for FindMenuAction. The Rooms menu
// starts with one placeholder entry, which the rooms from the settings file replace.
void BuildMainMenu(QMenuBar& bar, const MenuCommands& commands);

// The entry with this command id anywhere in the bar's menus; null when there is none.
QAction* FindMenuAction(const QMenuBar& bar, int id);

// The bar's popup whose title is this text (with its '&'); null when there is none.
QMenu* FindMenu(const QMenuBar& bar, const QString& title);
