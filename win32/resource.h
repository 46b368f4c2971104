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

// The options dialog's controls.
#define IDC_OPTIONS_DEFAULT 1014
#define IDC_ALWAYS_ON_TOP 1015
#define IDC_ALWAYS_HINT 1016
#define IDC_MINIMIZE_TO_TRAY 1017
#define IDC_ALWAYS_PLAY_AGAIN 1018
#define IDC_PLAY_SOUND_ON_STARTUP 1020
#define IDC_SOUND_FILE 1021
#define IDC_TEST_SOUND 1022
#define IDC_BROWSE_SOUND 1023
#define IDC_PLAY_TIME 1024
#define IDC_PLAY_SPEED 1025
#define IDC_PLAY_SPEED_GROUP 1034
#define IDC_USE_HINT 1035
#define IDC_USE_SCAN 1036
#define IDC_USE_DUAL_CLICKS 1037
#define IDC_ADVANCED_PLANNING 1041

// Controls that nothing refers to: labels and group frames (the system's usual name, which its
// headers leave undefined).
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Strings: the title of the play-speed group, with the slider's step.
#define IDS_PLAY_SPEED_TITLE 57665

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
