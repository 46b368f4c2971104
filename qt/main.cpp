// tessaro: the program's main window on the X11 desktop. It watches the Glimfield game in the
// browser, shows hints and plays it on request. Usage: tessaro [--help | --version].

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/x11/x11_platform.h"
#include "qt/fonts.h"
#include "qt/glimfield_dlg.h"
#include "qt/program_extensions.h"
#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "settings/settings_location.h"
// Last: Xlib's macros must not meet the headers above.
#include "platform/x11/x11_process_setup.h"

namespace {

constexpr int kNoDisplay = 1;
constexpr int kWrongCommandLine = 2;
// The project's version, from CMake.
constexpr std::string_view kVersionText = "tessaro " TESSARO_VERSION;

void PrintUsage() {
  const SettingsPlace place = ThisProgramsSettingsPlace();
  std::printf(
      "Usage: tessaro [--help | --version]\n"
      "\n"
      "Tessaro watches the Glimfield game in your web browser, shows the safe moves on its\n"
      "board view and plays the game on request. It runs on the X11 display that DISPLAY\n"
      "names.\n"
      "\n"
      "On a Wayland desktop Tessaro runs through XWayland and sees only windows of programs\n"
      "that run under X11 there: start the browser under X11, Chromium with\n"
      "--ozone-platform=x11, Firefox with the environment variable MOZ_ENABLE_WAYLAND=0.\n"
      "\n"
      "  --help      show this help and exit\n"
      "  --version   show the version and exit\n"
      "\n"
      "Settings file: %s\n",
      place.file.empty() ? "none (HOME is not set): the settings are not saved"
                         : place.file.string().c_str());
  if (!place.ReadFrom().empty() && place.ReadFrom() != place.file) {
    std::printf("  (until the first save, the settings are read from %s)\n",
                place.ReadFrom().string().c_str());
  }
}

// What the command line asks for: nothing (run), help or the version; exits with status 2 for
// anything else.
enum class Request { kRun, kHelp, kVersion, kWrong };

Request ParseCommandLine(int argc, char** argv) {
  if (argc == 1) return Request::kRun;
  const std::string_view argument = argv[1];
  if (argc == 2 && (argument == "--help" || argument == "-h")) return Request::kHelp;
  if (argc == 2 && argument == "--version") return Request::kVersion;
  if (argc == 2) {
    std::fprintf(stderr, "tessaro: unknown argument '%s'", argv[1]);
  } else {
    std::fprintf(stderr, "tessaro: one argument at most");
  }
  std::fprintf(stderr, " (tessaro --help shows the usage)\n");
  return Request::kWrong;
}

}  // namespace

int main(int argc, char** argv) {
  switch (ParseCommandLine(argc, argv)) {
    case Request::kHelp: PrintUsage(); return 0;
    case Request::kVersion: std::printf("%s\n", kVersionText.data()); return 0;
    case Request::kWrong: return kWrongCommandLine;
    case Request::kRun: break;
  }

  // Both this program's connection and Qt's talk to the display from more than one thread.
  PrepareXlibForThisProcess();
  // The display is opened before Qt's, which would end the process without a word of its own
  // when there is none.
  std::string error;
  const std::unique_ptr<X11Platform> x11 = X11Platform::Open({}, error);
  if (!x11) {
    std::fprintf(stderr, "tessaro: cannot open the X display: %s\n", error.c_str());
    return kNoDisplay;
  }

  // The main window must be an X11 window on the display read above, also on a Wayland
  // desktop where Qt would otherwise choose its Wayland plugin: only there can discovery leave
  // it out and the window manager keep it on top.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  // The program ends when its main window does (close box, Esc, Exit), not when its last window
  // is hidden: minimised to the tray, it shows none, yet dialogs may open and close from there.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutions();
  PortableProfileFile profile;
  {
    CGlimfieldDlg window(x11->GetPlatform(), CConfig(profile));
    InstallProgramExtensions(window);
    QObject::connect(&window, &QDialog::finished, &application, &QApplication::quit);
    window.show();
    QApplication::exec();
  }
  return 0;
}
