#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <optional>
#include <string>

#include "settings/program_options.h"

class CConfig;

// The "Program Options" dialog: edits a copy of the options; only OK hands the edited record
// back (Options()), and the caller saves and applies it. PlaySpeedMin, one step of the
// play-speed slider, is read from the settings whenever it is needed and never written.
class COptionsDlg : public QDialog {
  Q_OBJECT

 public:
  // Plays a sound file once; asks the user for a wave file (nothing when cancelled).
  using PlaySound = std::function<void(const std::string& path)>;
  using ChooseSoundFile = std::function<std::optional<std::string>()>;

  COptionsDlg(const ProgramOptions& options, const CConfig& config, PlaySound playSound,
              QWidget* parent = nullptr);

  // The edited record; after OK, what the user confirmed.
  const ProgramOptions& Options() const { return m_options; }
  // Replaces the desktop's file dialog that Browse shows (as this dialog's child).
  void SetChooseSoundFile(ChooseSoundFile choose) { m_chooseSoundFile = std::move(choose); }

  // The control with this id (its object name), for the tests; null for another id.
  QWidget* Control(int id) const;

  void accept() override;

 private:
  void MakeControls();
  void ConnectControls();
  void ShowMembers();
  void ReadMembers();
  void ApplyEnablingRules();
  void ShowSliderStep(int step);
  void OnDefault();
  void OnTestSound();
  void OnBrowse();

  ProgramOptions m_options;
  const CConfig& m_config;
  PlaySound m_playSound;
  ChooseSoundFile m_chooseSoundFile;

  // Children of the dialog, which deletes them.
  QCheckBox* m_alwaysOnTop = nullptr;
  QCheckBox* m_alwaysHint = nullptr;
  QCheckBox* m_minimizeToTray = nullptr;
  QCheckBox* m_alwaysPlayAgain = nullptr;
  QComboBox* m_playTime = nullptr;
  QCheckBox* m_playSoundOnStartup = nullptr;
  QLineEdit* m_soundFile = nullptr;
  QPushButton* m_testSound = nullptr;
  QPushButton* m_browse = nullptr;
  QGroupBox* m_playSpeedGroup = nullptr;
  QSlider* m_playSpeed = nullptr;
  QCheckBox* m_useHint = nullptr;
  QCheckBox* m_useScan = nullptr;
  QCheckBox* m_useDualClicks = nullptr;
  QCheckBox* m_advancedPlanning = nullptr;
};
