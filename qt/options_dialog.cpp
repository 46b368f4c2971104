#include "qt/options_dialog.h"

#include <QFileDialog>
#include <QLabel>
#include <QStringList>
#include <array>

#include "qt/dialog_units.h"
#include "qt/qt_icon.h"
#include "settings/options_controls.h"
#include "settings/play_speed.h"
#include "settings/program_paths.h"

namespace {

using namespace options_controls;

constexpr int kBrowseIcon = 137;
constexpr int kTestSoundIcon = 138;

const QStringList kPlayTimes = {QStringLiteral("never stop"), QStringLiteral("1 hour"),
                                QStringLiteral("2 hours"),    QStringLiteral("4 hours"),
                                QStringLiteral("8 hours"),    QStringLiteral("16 hours"),
                                QStringLiteral("24 hours")};

// A rectangle in dialog units.
struct Place {
  int x, y, width, height;
};

int Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

COptionsDlg::COptionsDlg(const ProgramOptions& options, const CConfig& config, PlaySound playSound,
                         QWidget* parent)
    : QDialog(parent), m_options(options), m_config(config), m_playSound(std::move(playSound)) {
  setWindowTitle(QStringLiteral("Program Options"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(DialogFont());
  // Group titles sit on the frame's top line, as the dialog was designed, so that the controls
  // placed inside a group stay clear of its frame.
  setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 5px;"
      " padding: 0 2px; }"));
  MakeControls();
  ConnectControls();
  ShowMembers();
}

// The controls at their places, in the order of the Tab key.
void COptionsDlg::MakeControls() {
  const DialogUnits units(font());
  setFixedSize(units.X(207), units.Y(224));
  const auto place = [&](QWidget* control, int id, Place at) {
    if (id != 0) control->setObjectName(QString::number(id));
    control->setGeometry(units.ToPixels(at.x, at.y, at.width, at.height));
    return control;
  };
  const auto group = [&](const QString& title, int id, Place at) {
    return static_cast<QGroupBox*>(place(new QGroupBox(title, this), id, at));
  };
  const auto check = [&](const QString& text, int id, Place at) {
    return static_cast<QCheckBox*>(place(new QCheckBox(text, this), id, at));
  };
  const auto label = [&](const QString& text, Place at) { place(new QLabel(text, this), 0, at); };
  const auto iconButton = [&](int iconId, const QString& tip, int id, Place at) {
    auto* button = new QPushButton(this);
    button->setIcon(LoadIconResource(iconId));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return static_cast<QPushButton*>(place(button, id, at));
  };

  group(QStringLiteral("Game"), 0, {7, 7, 86, 47});
  m_alwaysOnTop = check(QStringLiteral("Always on top"), kAlwaysOnTop, {12, 16, 60, 10});
  m_alwaysHint = check(QStringLiteral("Always hint"), kAlwaysHint, {12, 27, 51, 10});
  m_minimizeToTray = check(QStringLiteral("Minimize to tray"), kMinimizeToTray, {12, 38, 64, 10});

  group(QStringLiteral("Auto Play"), 0, {96, 7, 104, 47});
  m_alwaysPlayAgain =
      check(QStringLiteral("Always play again"), kAlwaysPlayAgain, {102, 16, 72, 8});
  label(QStringLiteral("Play Time:"), {102, 27, 34, 8});
  m_playTime = new QComboBox(this);
  m_playTime->addItems(kPlayTimes);
  place(m_playTime, kPlayTime, {140, 25, 57, 12});

  group(QStringLiteral("Sound"), 0, {8, 57, 192, 38});
  m_playSoundOnStartup =
      check(QStringLiteral("Play sound on startup"), kPlaySoundOnStartup, {14, 65, 84, 10});
  m_soundFile = new QLineEdit(this);
  place(m_soundFile, kSoundFile, {14, 78, 143, 12});
  m_testSound =
      iconButton(kTestSoundIcon, QStringLiteral("Play the sound"), kTestSound, {161, 78, 16, 13});
  m_browse =
      iconButton(kBrowseIcon, QStringLiteral("Choose a sound file"), kBrowse, {182, 78, 15, 13});

  m_playSpeedGroup = group(QStringLiteral("Play Speed"), kPlaySpeedGroup, {8, 99, 191, 30});
  label(QStringLiteral("fast"), {14, 110, 12, 8});
  m_playSpeed = new QSlider(Qt::Horizontal, this);
  m_playSpeed->setRange(1, kPlaySpeedSliderLast);
  m_playSpeed->setTickPosition(QSlider::TicksBelow);
  m_playSpeed->setTickInterval(1);
  m_playSpeed->setSingleStep(1);
  m_playSpeed->setPageStep(1);
  place(m_playSpeed, kPlaySpeed, {33, 109, 140, 15});
  label(QStringLiteral("slow"), {176, 110, 15, 8});

  group(QStringLiteral("Power Up"), 0, {8, 131, 191, 37});
  m_useHint = check(QStringLiteral("Use Hint"), kUseHint, {14, 140, 43, 10});
  m_useScan = check(QStringLiteral("Use Scan"), kUseScan, {14, 154, 47, 10});

  group(QString(), 0, {8, 169, 191, 24});
  // Narrower than its text needs at most, so that the planning box beside it stays clear.
  m_useDualClicks = check(QStringLiteral("Use dual clicks"), kUseDualClicks, {14, 179, 80, 10});
  m_advancedPlanning =
      check(QStringLiteral("Advanced planning"), kAdvancedPlanning, {102, 179, 90, 10});

  const auto push = [&](const QString& text, int id, Place at) {
    auto* button = new QPushButton(text, this);
    return static_cast<QPushButton*>(place(button, id, at));
  };
  push(QStringLiteral("OK"), kOk, {15, 200, 58, 16})->setDefault(true);
  push(QStringLiteral("Cancel"), kCancel, {77, 200, 58, 16})->setAutoDefault(false);
  push(QStringLiteral("Default"), kDefault, {139, 200, 58, 16})->setAutoDefault(false);
}

void COptionsDlg::ConnectControls() {
  connect(m_alwaysPlayAgain, &QCheckBox::clicked, this, [this] { ApplyEnablingRules(); });
  connect(m_playSoundOnStartup, &QCheckBox::clicked, this, [this] { ApplyEnablingRules(); });
  connect(m_playSpeed, &QSlider::valueChanged, this, [this](int step) { ShowSliderStep(step); });
  connect(m_testSound, &QPushButton::clicked, this, [this] { OnTestSound(); });
  connect(m_browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
  connect(static_cast<QPushButton*>(Control(kOk)), &QPushButton::clicked, this,
          &COptionsDlg::accept);
  connect(static_cast<QPushButton*>(Control(kCancel)), &QPushButton::clicked, this,
          &COptionsDlg::reject);
  connect(static_cast<QPushButton*>(Control(kDefault)), &QPushButton::clicked, this,
          [this] { OnDefault(); });
}

QWidget* COptionsDlg::Control(int id) const {
  return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// The members into the controls, the slider at the step PlaySpeed stands for, and the enabling
// rules.
void COptionsDlg::ShowMembers() {
  m_alwaysOnTop->setChecked(m_options.AlwaysOnTop != 0);
  m_alwaysHint->setChecked(m_options.AlwaysHint != 0);
  m_minimizeToTray->setChecked(m_options.MinimizeToTray != 0);
  m_alwaysPlayAgain->setChecked(m_options.AlwaysPlayAgain != 0);
  const bool listed = m_options.PlayTime >= 0 && m_options.PlayTime < kPlayTimes.size();
  m_playTime->setCurrentIndex(listed ? m_options.PlayTime : -1);
  m_playSoundOnStartup->setChecked(m_options.PlaySoundStartup2 != 0);
  m_soundFile->setText(QString::fromStdString(m_options.SoundFile));
  m_useHint->setChecked(m_options.UseWildCard != 0);
  m_useScan->setChecked(m_options.WildBingosOnly != 0);
  m_useDualClicks->setChecked(m_options.bUseDualClick != 0);
  m_advancedPlanning->setChecked(m_options.AdvancedPlanning != 0);

  // The slider keeps its step within its range; the group's title shows the quotient itself.
  const int step = PlaySpeedSliderStep(m_options.PlaySpeed, ReadPlaySpeedMin(m_config));
  m_playSpeed->setValue(step);
  ShowSliderStep(step);
  ApplyEnablingRules();
}

// The controls into the members; PlaySpeed is left to OK, which takes it from the slider.
void COptionsDlg::ReadMembers() {
  m_options.AlwaysOnTop = Flag(m_alwaysOnTop);
  m_options.AlwaysHint = Flag(m_alwaysHint);
  m_options.MinimizeToTray = Flag(m_minimizeToTray);
  m_options.AlwaysPlayAgain = Flag(m_alwaysPlayAgain);
  m_options.PlayTime = m_playTime->currentIndex();
  m_options.PlaySoundStartup2 = Flag(m_playSoundOnStartup);
  m_options.SoundFile = m_soundFile->text().toStdString();
  m_options.UseWildCard = Flag(m_useHint);
  m_options.WildBingosOnly = Flag(m_useScan);
  m_options.bUseDualClick = Flag(m_useDualClicks);
  m_options.AdvancedPlanning = Flag(m_advancedPlanning);
}

// The Play Time list only matters when play starts again by itself, the sound file only when it
// is played.
void COptionsDlg::ApplyEnablingRules() {
  ReadMembers();
  m_playTime->setEnabled(m_options.AlwaysPlayAgain != 0);
  const bool sound = m_options.PlaySoundStartup2 != 0;
  for (QWidget* control : std::array<QWidget*, 3>{m_soundFile, m_testSound, m_browse}) {
    control->setEnabled(sound);
  }
}

void COptionsDlg::ShowSliderStep(int step) {
  m_playSpeedGroup->setTitle(QStringLiteral("Play Speed      %1").arg(step));
}

// Every member at its default except nPredict, shown; nothing is saved before OK.
void COptionsDlg::OnDefault() {
  m_options = DefaultsKeepingPrediction(m_options);
  ShowMembers();
}

void COptionsDlg::OnTestSound() {
  ReadMembers();
  if (!m_options.SoundFile.empty() && m_playSound) {
    m_playSound(FindProgramFile(ProgramDirectory(), m_options.SoundFile));
  }
}

void COptionsDlg::OnBrowse() {
  std::optional<std::string> chosen;
  if (m_chooseSoundFile) {
    chosen = m_chooseSoundFile();
  } else {
    // The options dialog's own: the window manager keeps it in front of the options dialog,
    // which may itself be kept above other windows.
    QFileDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Choose a sound file"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.setNameFilters({QStringLiteral("Wave sounds (*.wav)"), QStringLiteral("All files (*)")});
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      chosen = dialog.selectedFiles().front().toStdString();
    }
  }
  if (!chosen) return;
  m_options.SoundFile = *chosen;
  m_soundFile->setText(QString::fromStdString(*chosen));
}

// PlaySpeed is the slider's step times PlaySpeedMin as the settings give it now.
void COptionsDlg::accept() {
  m_options.PlaySpeed = PlaySpeedForSliderStep(m_playSpeed->value(), ReadPlaySpeedMin(m_config));
  ReadMembers();
  QDialog::accept();
}
