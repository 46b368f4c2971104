#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "platform/sim/sim_desktop.h"
#include "qt/glimfield_dlg.h"
#include "qt/options_dialog.h"
#include "settings/options_controls.h"
#include "settings/portable_profile_file.h"
#include "settings/program_paths.h"

namespace {

using namespace options_controls;

// Remembers what it was asked to play instead of playing it.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  explicit RecordingSoundPlayer(std::vector<std::string>& played) : m_played(played) {}
  void Play(const std::string& path) override { m_played.push_back(path); }

 private:
  std::vector<std::string>& m_played;
};

class OptionsDialogTest : public ::testing::Test {
 protected:
  void WriteSettings(const char* text) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QString Path() const { return dir.filePath(QStringLiteral("Glimfield.ini")); }
  CConfig Config() { return CConfig(profile, Path().toStdString()); }
  QByteArray FileBytes() const {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A dialog on these options, shown.
  std::unique_ptr<COptionsDlg> Dialog(const ProgramOptions& options) {
    config = std::make_unique<CConfig>(Config());
    auto dialog = std::make_unique<COptionsDlg>(
        options, *config, [this](const std::string& path) { played.push_back(path); });
    dialog->show();
    return dialog;
  }

  template <typename Control>
  static Control& Get(const COptionsDlg& dialog, int id) {
    auto* control = qobject_cast<Control*>(dialog.Control(id));
    if (control == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return *control;
  }
  static void Click(const COptionsDlg& dialog, int id) {
    QWidget* control = dialog.Control(id);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
  }

  QTemporaryDir dir;
  PortableProfileFile profile;
  std::unique_ptr<CConfig> config;
  std::vector<std::string> played;
};

TEST_F(OptionsDialogTest, TheSliderShowsPlaySpeedInStepsOfPlaySpeedMin) {
  const struct {
    int playSpeed;
    const char* playSpeedMin;
    int thumb;
    const char* title;
    int moveTo;  // 0: left alone
    int stored;
  } cases[] = {
      {1000, "500", 2, "Play Speed      2", 7, 3500},
      {1400, "500", 2, "Play Speed      2", 0, 1000},
      {200, "500", 1, "Play Speed      0", 0, 500},
      {1000, "250", 4, "Play Speed      4", 10, 2500},
      {1000, "0", 2, "Play Speed      2", 1, 500},  // a step of 0 serves as 500
      {9000, "500", 10, "Play Speed      18", 0, 5000},
  };
  for (const auto& c : cases) {
    WriteSettings((std::string("[OPTIONS]\nPlaySpeedMin=") + c.playSpeedMin + "\n").c_str());
    ProgramOptions options;
    options.PlaySpeed = c.playSpeed;
    const auto dialog = Dialog(options);
    auto& slider = Get<QSlider>(*dialog, kPlaySpeed);
    EXPECT_EQ(slider.value(), c.thumb) << c.playSpeed;
    EXPECT_EQ(Get<QGroupBox>(*dialog, kPlaySpeedGroup).title(), c.title);
    if (c.moveTo != 0) {
      slider.setValue(c.moveTo);
      EXPECT_EQ(Get<QGroupBox>(*dialog, kPlaySpeedGroup).title(),
                QStringLiteral("Play Speed      %1").arg(c.moveTo));
    }
    Click(*dialog, kOk);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Options().PlaySpeed, c.stored) << c.playSpeed << " " << c.playSpeedMin;
  }
}

TEST_F(OptionsDialogTest, SoundControlsFollowTheStartupBoxAndPlayTimeFollowsPlayAgain) {
  ProgramOptions options;
  options.PlaySoundStartup2 = 1;
  const auto dialog = Dialog(options);
  const auto soundControlsEnabled = [&] {
    return std::vector<bool>{dialog->Control(kSoundFile)->isEnabled(),
                             dialog->Control(kTestSound)->isEnabled(),
                             dialog->Control(kBrowse)->isEnabled()};
  };
  EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, true));
  Click(*dialog, kPlaySoundOnStartup);
  EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, false));
  Click(*dialog, kPlaySoundOnStartup);
  EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, true));

  EXPECT_TRUE(dialog->Control(kPlayTime)->isEnabled());
  Click(*dialog, kAlwaysPlayAgain);
  EXPECT_FALSE(dialog->Control(kPlayTime)->isEnabled());

  // Default checks Always play again (the list comes back) and clears the sound box.
  Click(*dialog, kDefault);
  EXPECT_TRUE(Get<QCheckBox>(*dialog, kAlwaysPlayAgain).isChecked());
  EXPECT_TRUE(dialog->Control(kPlayTime)->isEnabled());
  EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, false));
}

TEST_F(OptionsDialogTest, APlayTimeOffTheListShowsNoneAndIsStoredAsNone) {
  ProgramOptions options;
  options.PlayTime = 9;
  const auto dialog = Dialog(options);
  EXPECT_EQ(Get<QComboBox>(*dialog, kPlayTime).currentIndex(), -1);
  EXPECT_EQ(Get<QComboBox>(*dialog, kPlayTime).count(), 7);
  Click(*dialog, kOk);
  EXPECT_EQ(dialog->Options().PlayTime, -1);
}

TEST_F(OptionsDialogTest, TestPlaysTheFileBesideTheProgramAndBrowsePutsTheChoiceInTheBox) {
  ProgramOptions options;
  options.PlaySoundStartup2 = 1;
  const auto dialog = Dialog(options);
  Click(*dialog, kTestSound);
  EXPECT_EQ(played, std::vector<std::string>{ProgramDirectory() + "/Lumotek.wav"});

  dialog->SetChooseSoundFile([] { return std::optional<std::string>("/sounds/bell.wav"); });
  Click(*dialog, kBrowse);
  EXPECT_EQ(Get<QLineEdit>(*dialog, kSoundFile).text(), QStringLiteral("/sounds/bell.wav"));
  dialog->SetChooseSoundFile([] { return std::optional<std::string>(); });
  Click(*dialog, kBrowse);
  EXPECT_EQ(Get<QLineEdit>(*dialog, kSoundFile).text(), QStringLiteral("/sounds/bell.wav"));
  Click(*dialog, kOk);
  EXPECT_EQ(dialog->Options().SoundFile, "/sounds/bell.wav");
}

// Browse shows the desktop's file dialog as the options dialog's own window, so the window
// manager keeps it in front of the options dialog, which may itself sit above other windows
// kept on top. The dialog really runs: a timer looks at it while it is open and cancels it.
TEST_F(OptionsDialogTest, BrowseShowsTheFileDialogAsTheOptionsDialogsChild) {
  ProgramOptions options;
  options.PlaySoundStartup2 = 1;
  options.SoundFile = "Lumotek.wav";
  const auto dialog = Dialog(options);
  bool shown = false;
  bool fileDialog = false;
  QWidget* parent = nullptr;
  QWindow* transientParent = nullptr;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == dialog.get()) return;
    look.stop();
    shown = true;
    fileDialog = qobject_cast<QFileDialog*>(modal) != nullptr;
    parent = modal->parentWidget();
    transientParent = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
    QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
  });
  look.start(0);
  Click(*dialog, kBrowse);
  look.stop();

  ASSERT_TRUE(shown) << "a dialog showed";
  EXPECT_TRUE(fileDialog);
  EXPECT_EQ(parent, dialog.get());
  EXPECT_EQ(transientParent, dialog->windowHandle());
  EXPECT_EQ(Get<QLineEdit>(*dialog, kSoundFile).text(), QStringLiteral("Lumotek.wav"))
      << "cancelled, nothing changes";
}

// The main window runs the dialog from its Options command.
class OptionsCommandTest : public OptionsDialogTest {
 protected:
  void Open(const char* settings) {
    WriteSettings(settings);
    window = std::make_unique<CGlimfieldDlg>(desktop.GetPlatform(), Config());
    window->SetSoundPlayer(std::make_unique<RecordingSoundPlayer>(played));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Runs the Options command, doing this with the dialog while it is open.
  void RunOptions(const std::function<void(COptionsDlg&)>& withDialog) {
    bool seen = false;
    QTimer::singleShot(0, window.get(), [&] {
      auto* dialog = qobject_cast<COptionsDlg*>(QApplication::activeModalWidget());
      seen = dialog != nullptr;
      if (dialog != nullptr) {
        withDialog(*dialog);
      } else if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
      }
    });
    window->Commands().Run(kOptionsCommand);
    EXPECT_TRUE(seen) << "the options dialog did not open";
  }

  SimDesktop desktop;
  std::unique_ptr<CGlimfieldDlg> window;
};

TEST_F(OptionsCommandTest, DefaultThenCancelChangesNothing) {
  const char* settings = "[OPTIONS]\nPlaySpeed=3000\nAlwaysPlayAgain=0\nUseWildCard=1\n";
  Open(settings);
  const ProgramOptions before = window->Options();
  RunOptions([](COptionsDlg& dialog) {
    Click(dialog, kDefault);
    Click(dialog, kCancel);
  });
  EXPECT_EQ(window->Options(), before);
  EXPECT_EQ(FileBytes(), QByteArray(settings));
}

TEST_F(OptionsCommandTest, OkSavesEveryOptionAndAppliesThemAtOnce) {
  Open("[OPTIONS]\nAlwaysOnTop=1\nAlwaysHint=1\n[PogoRooms]\nLobby=https://a.test/\n");
  ASSERT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_TRUE(window->GetBoard().m_showHints);
  RunOptions([](COptionsDlg& dialog) {
    Click(dialog, kAlwaysOnTop);
    Click(dialog, kAlwaysHint);
    Click(dialog, kUseDualClicks);
    Click(dialog, kOk);
  });
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(window->GetBoard().m_showHints);
  EXPECT_EQ(window->Options().bUseDualClick, 0);

  const QString saved = QString::fromLatin1(FileBytes());
  for (const char* key :
       {"nPredict=0", "bTreasureChests=0", "bUseDualClick=0", "bSaveGoldCards=0", "AlwaysOnTop=0",
        "AlwaysHint=0", "MinimizeToTray=0", "AlwaysPlayAgain=1", "PlayTime=0",
        "PlaySoundStartup2=0", "SoundFile=Lumotek.wav", "PlaySpeed=1000", "WildBingosOnly=1",
        "UseWildCard=0", "AdvancedPlanning=0", "Lobby=https://a.test/"}) {
    EXPECT_TRUE(saved.contains(QString::fromLatin1(key))) << key << " in\n" << saved.toStdString();
  }
  EXPECT_EQ(LoadOptions(Config()), window->Options());
}

TEST_F(OptionsCommandTest, TheStartupSoundPlaysTheFileBesideTheProgramWhenAsked) {
  const struct {
    const char* settings;
    std::vector<std::string> played;
  } cases[] = {
      {"[OPTIONS]\nPlaySoundStartup2=1\n", {ProgramDirectory() + "/Lumotek.wav"}},
      {"[OPTIONS]\nPlaySoundStartup2=1\nSoundFile=sounds\\bell.wav\n",
       {ProgramDirectory() + "/sounds/bell.wav"}},
      {"[OPTIONS]\nPlaySoundStartup2=0\n", {}},
      {"[OPTIONS]\nPlaySoundStartup2=1\nSoundFile=\n", {}},
  };
  for (const auto& c : cases) {
    played.clear();
    Open(c.settings);
    EXPECT_EQ(played, c.played) << c.settings;
    // Applying the options again later plays nothing.
    window->Logic().ApplyOptions(false);
    EXPECT_EQ(played, c.played) << c.settings;
  }
}

// The real player with a missing file, a file that is no sound, and the program's own sound on
// a machine without a sound device: nothing plays, nothing is reported, nothing breaks.
TEST(QtSoundPlayer, PlaysWhatItCanAndIgnoresTheRest) {
  QTemporaryDir dir;
  QFile notASound(dir.filePath(QStringLiteral("noise.wav")));
  ASSERT_TRUE(notASound.open(QIODevice::WriteOnly));
  notASound.write("not a wave file");
  notASound.close();
  QtSoundPlayer player;
  for (const std::string& path : {dir.filePath(QStringLiteral("missing.wav")).toStdString(),
                                  notASound.fileName().toStdString(),
                                  ProgramDirectory() + "/../../app/Lumotek.wav", std::string()}) {
    player.Play(path);
    QTest::qWait(50);
  }
}

}  // namespace
