#pragma once

#include <string>

class CConfig;

// The options of the OPTIONS section, as the main window keeps them. Flags are off when 0 and
// on for any other value; nothing is limited when read. Each member starts at its default.
struct ProgramOptions {
  int nPredict = 0;         // carried through unchanged
  int bUseDualClick = 1;    // automatic play uses dual (both-button) clicks
  int bTreasureChests = 0;  // handed to the board unchanged
  int bSaveGoldCards = 0;   // handed to the board unchanged
  int AlwaysOnTop = 1;
  int AlwaysHint = 1;
  int MinimizeToTray = 0;
  int AlwaysPlayAgain = 1;
  int PlayTime = 0;  // index of the play-time limit, see PlayTimeLimit
  int PlaySoundStartup2 = 0;
  std::string SoundFile = "Lumotek.wav";  // may be relative to the program's folder
  int PlaySpeed = 1000;                   // milliseconds; raised to 200 when applied
  int WildBingosOnly = 1;                 // use the Scan power-up
  int UseWildCard = 0;                    // use the Hint power-up
  int AdvancedPlanning = 0;               // plan with the advanced planner

  friend bool operator==(const ProgramOptions&, const ProgramOptions&) = default;
};

// Every option at its default but nPredict, which keeps its value: what the options dialog's
// Default button shows.
ProgramOptions DefaultsKeepingPrediction(const ProgramOptions& current);

// Reads every option, each with its default when the key or the file is missing.
ProgramOptions LoadOptions(const CConfig& config);

// Writes all fifteen options; the file's other keys and sections stay as they are.
void SaveOptions(const ProgramOptions& options, CConfig& config);
