// Ids of the program's Windows resources, shared by the resource script and the shell's code.
// Only #define lines: the resource compiler reads this file as well. The controls' and commands'
// ids are the main window's own (app/control_ids.h) and the options dialog's
// (settings/options_controls.h); their numbers are repeated here for the script.
#pragma once

// Dialogs.
#define IDD_ABOUTBOX 100
#define IDD_MAIN_WINDOW 103
#define IDD_PROGRAM_OPTIONS 132

// Menus: the main window's menu bar and the tray icon's menu.
#define IDR_MAIN_MENU 128
#define IDR_TRAY_MENU 129

// Icons: the program's own, and the options dialog's browse and test-sound buttons.
#define IDI_MAIN_ICON 128
#define IDI_BROWSE 137
#define IDI_TEST_SOUND 138

// The About box's controls: the two link areas and the two paragraphs under them.
#define IDC_TRADEMARK_NOTICE 999
#define IDC_LEGAL_WARNING 1037
#define IDC_WEBSITE_LINK 1039
#define IDC_CONTACT_LINK 1040

// The main window's controls.
#define IDC_BOARD_VIEW 1000
#define IDC_START_STOP 1004
#define IDC_SHOW_HINT 1011
#define IDC_PLAY_HINT 1012
#define IDC_COLLAPSE 1013
#define IDC_TICKER_PLACEHOLDER 1038

// Menu commands.
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_WEBSITE 32839
#define ID_INSTRUCTIONS 32840
#define ID_BUG_REPORT 32842
#define ID_ROOMS_PLACEHOLDER 50000
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_RESTORE 61728

