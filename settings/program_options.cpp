#include "settings/program_options.h"

#include "settings/config.h"
#include "settings/section_names.h"

ProgramOptions LoadOptions(const CConfig& config) {
  const ProgramOptions defaults;
  const auto read = [&](const char* key, int defaultValue) {
    return config.GetInt(kOptionsSection, key, defaultValue);
  };
  ProgramOptions options;
  options.nPredict = read("nPredict", defaults.nPredict);
  options.bUseDualClick = read("bUseDualClick", defaults.bUseDualClick);
  options.bSaveGoldCards = read("bSaveGoldCards", defaults.bSaveGoldCards);
  options.bTreasureChests = read("bTreasureChests", defaults.bTreasureChests);
  options.AlwaysOnTop = read("AlwaysOnTop", defaults.AlwaysOnTop);
  options.AlwaysHint = read("AlwaysHint", defaults.AlwaysHint);
  options.MinimizeToTray = read("MinimizeToTray", defaults.MinimizeToTray);
  options.AlwaysPlayAgain = read("AlwaysPlayAgain", defaults.AlwaysPlayAgain);
  options.PlayTime = read("PlayTime", defaults.PlayTime);
  options.PlaySoundStartup2 = read("PlaySoundStartup2", defaults.PlaySoundStartup2);
  options.SoundFile = config.GetString(kOptionsSection, "SoundFile", defaults.SoundFile);
  options.PlaySpeed = read("PlaySpeed", defaults.PlaySpeed);
  options.WildBingosOnly = read("WildBingosOnly", defaults.WildBingosOnly);
  options.UseWildCard = read("UseWildCard", defaults.UseWildCard);
  options.AdvancedPlanning = read("AdvancedPlanning", defaults.AdvancedPlanning);
  return options;
}

void SaveOptions(const ProgramOptions& options, CConfig& config) {
  const auto write = [&](const char* key, int value) {
    config.WriteInt(kOptionsSection, key, value);
  };
  write("nPredict", options.nPredict);
  write("bTreasureChests", options.bTreasureChests);
  write("bUseDualClick", options.bUseDualClick);
  write("bSaveGoldCards", options.bSaveGoldCards);
  write("AlwaysOnTop", options.AlwaysOnTop);
  write("AlwaysHint", options.AlwaysHint);
  write("MinimizeToTray", options.MinimizeToTray);
  write("AlwaysPlayAgain", options.AlwaysPlayAgain);
  write("PlayTime", options.PlayTime);
  write("PlaySoundStartup2", options.PlaySoundStartup2);
  config.WriteString(kOptionsSection, "SoundFile", options.SoundFile);
  write("PlaySpeed", options.PlaySpeed);
  write("WildBingosOnly", options.WildBingosOnly);
  write("UseWildCard", options.UseWildCard);
  write("AdvancedPlanning", options.AdvancedPlanning);
}

ProgramOptions DefaultsKeepingPrediction(const ProgramOptions& current) {
  ProgramOptions defaults;
  defaults.nPredict = current.nPredict;
  return defaults;
}
