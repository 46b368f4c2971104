#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "settings/program_options.h"
#include "win32/owned_handles.h"

class CConfig;

// The "Program Options" dialog (dialog 132 of the resource script): edits a copy of the
// options; only OK hands the edited record back (Options()), and the caller saves and applies
// it. PlaySpeedMin, one step of the play-speed slider, is read from the settings whenever it is
// needed and never written.
class COptionsDlg {
 public:
  // Plays a sound file once; asks the user for a wave file in a dialog owned by the given
  // window (nothing when cancelled).
  using PlaySound = std::function<void(const std::string& path)>;
  using ChooseSoundFile = std::function<std::optional<std::string>(HWND owner)>;

  COptionsDlg(const ProgramOptions& options, const CConfig& config, PlaySound playSound);
  COptionsDlg(const COptionsDlg&) = delete;
  COptionsDlg& operator=(const COptionsDlg&) = delete;

  // Shows the dialog owned by owner until OK (IDOK) or Cancel or the close box (IDCANCEL). A
  // dialog that cannot be shown counts as cancelled.
  INT_PTR DoModal(HWND owner);

  // The edited record; after OK, what the user confirmed.
  const ProgramOptions& Options() const { return m_options; }
  // Replaces the system's Open dialog that Browse shows (AskForSoundFile).
  void SetChooseSoundFile(ChooseSoundFile choose) { m_chooseSoundFile = std::move(choose); }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void OnInitDialog();
  void OnCommand(int id);
  void OnHScroll();
  void OnDefault();
  void OnTestSound();
  void OnBrowse();
  void OnOk();

  void FillPlayTimes();
  void SetUpSlider();
  void SetButtonIcons();
  void ShowMembers();
  void ReadMembers();
  void ApplyEnablingRules();
  void ShowSliderStep(int step);
  int SliderStep() const;

  ProgramOptions m_options;
  const CConfig& m_config;
  PlaySound m_playSound;
  ChooseSoundFile m_chooseSoundFile;

  HWND m_window = nullptr;  // while the dialog is shown
  OwnedIcon m_browseIcon;
  OwnedIcon m_testSoundIcon;
};
