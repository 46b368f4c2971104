// tessaro-gallery [FOLDER]: draws the shell's widgets off-screen and writes them as PNG files
// to FOLDER (build/gallery by default): the board view in each of its states, the main window
// expanded and collapsed with its buttons in each state, the main window with a board, the
// Program Options dialog and the tray icon's menu.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/main_window_layout.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "qt/fonts.h"
#include "qt/glimfield_dlg.h"
#include "qt/options_dialog.h"
#include "qt/qt_geometry.h"
#include "qt/system_tray.h"
#include "settings/portable_profile_file.h"
#include "tools/gallery/board_scenes.h"

namespace {

// Writes widgets as PNG files into one folder and remembers whether every one was written.
class Gallery {
 public:
  explicit Gallery(QString folder) : m_folder(std::move(folder)) {}

  // Settings for the windows the gallery makes: a file that does not exist, so every option
  // has its default.
  CConfig Settings() {
    return CConfig(m_profile, QDir(m_folder).filePath(QStringLiteral("none.ini")).toStdString());
  }

  bool Write(QWidget& widget, const QString& name) {
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    const bool saved = widget.grab().toImage().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    m_ok = m_ok && saved;
    return saved;
  }
  bool Ok() const { return m_ok; }

 private:
  QString m_folder;
  bool m_ok = true;
  PortableProfileFile m_profile;
};

// Shows the window and waits until it is the active one, as hover needs an active window.
bool Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QElapsedTimer timer;
  timer.start();
  while (QApplication::activeWindow() != &window && timer.elapsed() < 2000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return QApplication::activeWindow() == &window;
}

void WriteBoardScenes(Gallery& gallery) {
  for (const BoardScene& scene : BoardScenes()) {
    SimDesktop desktop;
    CGlimfieldBoard board{desktop.GetPlatform()};
    scene.setUp(board);
    BoardView view(board);
    view.resize(kBoardViewArea.Width(), kBoardViewArea.Height());
    gallery.Write(view, QStringLiteral("board-%1").arg(QLatin1String(scene.name)));
  }
}

struct NamedFace {
  ButtonFace face;
  const char* name;
};

constexpr NamedFace kFaces[] = {{ButtonFace::kNormal, "normal"},
                                {ButtonFace::kHover, "hover"},
                                {ButtonFace::kPressed, "pressed"},
                                {ButtonFace::kDisabled, "disabled"}};

// Brings the button into the state that shows this face: the pointer entering it, a press held
// down, or disabled.
void ShowFace(CBitmapBtn& button, ButtonFace face) {
  switch (face) {
    case ButtonFace::kNormal: break;
    case ButtonFace::kHover: {
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
      QApplication::sendEvent(&button, &enter);
      break;
    }
    case ButtonFace::kPressed: button.setDown(true); break;
    case ButtonFace::kDisabled: button.setEnabled(false); break;
  }
}

// The main window on a desktop without a game, expanded and collapsed, its buttons showing
// each face.
void WriteSkins(Gallery& gallery) {
  for (const bool expanded : {true, false}) {
    for (const NamedFace& face : kFaces) {
      SimDesktop desktop;
      CGlimfieldDlg window(desktop.GetPlatform(), gallery.Settings());
      if (!Activate(window)) std::printf("the window did not become active\n");
      if (!expanded) window.OnCollapseExpand();
      for (const ButtonPlace& place : kMainButtonPlaces) {
        ShowFace(*window.Button(place.id), face.face);
      }
      gallery.Write(window, QStringLiteral("skin-%1-%2")
                                .arg(QLatin1String(expanded ? "expanded" : "collapsed"),
                                     QLatin1String(face.name)));
    }
  }
}

// The main window with a board of planned moves, as it shows while monitoring a game.
void WriteWindow(Gallery& gallery) {
  SimDesktop desktop;
  CGlimfieldDlg window(desktop.GetPlatform(), gallery.Settings());
  window.show();
  SetUpHintScene(window.GetBoard());
  window.SetText(0, "Monitoring game", false);
  window.SetText(1, "", false);
  gallery.Write(window, QStringLiteral("window"));
}

// The Program Options dialog with the default options, and with the start-up sound on, a play
// time off the list and a fast pace.
void WriteOptionsDialog(Gallery& gallery) {
  const CConfig settings = gallery.Settings();
  ProgramOptions changed;
  changed.PlaySoundStartup2 = 1;
  changed.AlwaysPlayAgain = 0;
  changed.PlayTime = 9;
  changed.PlaySpeed = 500;
  changed.AdvancedPlanning = 1;
  for (const auto& [options, name] :
       {std::pair{ProgramOptions{}, "options-default"}, std::pair{changed, "options-changed"}}) {
    COptionsDlg dialog(options, settings, nullptr);
    dialog.show();
    gallery.Write(dialog, QLatin1String(name));
  }
}

// The tray icon's menu, its default item in bold.
void WriteTrayMenu(Gallery& gallery) {
  CSystemTray tray([](int) {});
  tray.SetDefaultCommand(61728, false);
  tray.Menu().adjustSize();
  gallery.Write(tray.Menu(), QStringLiteral("tray-menu"));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  const QString folder = arguments.size() > 1 ? arguments[1] : QStringLiteral("build/gallery");
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
    return EXIT_FAILURE;
  }
  if (!InstallFontSubstitutions()) {
    std::fprintf(stderr, "%s is not installed; text shows in another face\n",
                 qPrintable(kSubstituteFace));
  }
  Gallery gallery(folder);
  WriteBoardScenes(gallery);
  WriteSkins(gallery);
  WriteWindow(gallery);
  WriteOptionsDialog(gallery);
  WriteTrayMenu(gallery);
  return gallery.Ok() ? EXIT_SUCCESS : EXIT_FAILURE;
}
