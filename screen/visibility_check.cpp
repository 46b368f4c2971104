#include "screen/visibility_check.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/window_text.h"

WindowHandle s_hRememberedWnd = kNoWindow;
std::atomic<WindowHandle> s_hOwnMainWnd{kNoWindow};

namespace {

// Class names of shell, tool, overlay and utility windows; a class containing any of them is
// never the game window.
constexpr std::array<std::string_view, 40> kExcludedClasses{
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

constexpr std::string_view kExcludedTitle = "Microsoft Store";
constexpr int kMinimumWidth = 450;   // candidates are wider than this
constexpr int kMinimumHeight = 400;  // and taller than this

constexpr std::size_t kTitleBuffer = 250;

bool HasExcludedClass(std::string_view className) {
  for (std::string_view excluded : kExcludedClasses) {
    if (className.find(excluded) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool IsCandidateWindow(const WindowQueries& windows, WindowHandle window) {
  if (!windows.IsWindowVisible(window) || windows.IsIconic(window)) return false;
  const std::string title = TitleOf(windows, window, kTitleBuffer);
  if (title.empty()) return false;
  if (HasExcludedClass(ClassNameOf(windows, window))) return false;
  if (title.find(kExcludedTitle) != std::string::npos) return false;
  Rect rect;
  if (!windows.GetWindowRect(window, rect)) return false;
  return rect.Width() > kMinimumWidth && rect.Height() > kMinimumHeight;
}

int EnumCandidateWindows(const WindowQueries& windows, std::vector<WindowHandle>& list) {
  list.clear();
  for (WindowHandle window : windows.EnumWindows()) {
    if (IsCandidateWindow(windows, window)) list.push_back(window);
  }
  return static_cast<int>(list.size());
}

WindowHandle GetTopLevelWindow(const WindowQueries& windows, WindowHandle window) {
  const WindowHandle desktop = windows.GetDesktopWindow();
  if (window == kNoWindow || window == desktop) return window;
  // Window trees are shallow; the bound keeps a looping chain of owners from hanging us.
  constexpr int kDeepest = 64;
  WindowHandle current = window;
  for (int depth = 0; depth < kDeepest; ++depth) {
    const WindowHandle parent = windows.GetParent(current);
    if (parent == kNoWindow || parent == desktop) return current;
    current = parent;
  }
  return current;
}

Point WindowToScreen(const WindowQueries& windows, WindowHandle window, Point point) {
  Rect rect;
  windows.GetWindowRect(window, rect);
  return {point.x + rect.left, point.y + rect.top};
}

bool OwnWindowCovers(const WindowQueries& windows, WindowHandle gameWindow, const Rect& area) {
  const WindowHandle own = s_hOwnMainWnd;
  if (own == kNoWindow) return false;
  // The rectangle first: asked on every look, it is the one question that usually settles it.
  Rect ownRect;
  if (!windows.GetWindowRect(own, ownRect) || ownRect.Intersect(area).IsEmpty()) return false;
  if (!windows.IsWindowVisible(own) || windows.IsIconic(own)) return false;
  // The list runs from the topmost window down: whichever of the two comes first is in front.
  const WindowHandle game = GetTopLevelWindow(windows, gameWindow);
  for (const WindowHandle window : windows.EnumWindows()) {
    if (window == own) return true;
    if (window == game) return false;
  }
  return false;
}
