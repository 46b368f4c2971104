// tessaro.exe: the program's main window on the Windows desktop. It watches the Glimfield game
// in the browser, shows hints and plays it on request.

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "platform/win32/win32_platform.h"
#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "win32/main_window.h"
#include "win32/program_extensions.h"

namespace {

// The shell's calls made from this thread (opening pages, the file dialog) want a
// single-threaded apartment; a failure leaves them to do without.
class ComApartment {
 public:
  ComApartment()
      : m_initialised(SUCCEEDED(
            ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
  ~ComApartment() {
    if (m_initialised) ::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool m_initialised;
};

}  // namespace

// The whole life of the program is the main window's modal loop: the settings are read while
// the window is built, the worker of automatic play is stopped before the board goes, and the
// process ends when the window closes.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const ComApartment apartment;
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);
  Win32Platform win32;
  PortableProfileFile profile;
  CGlimfieldDlg window(win32.GetPlatform(), CConfig(profile));
  InstallProgramExtensions(window);
  window.DoModal(nullptr);
  return 0;
}
