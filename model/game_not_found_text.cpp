#include "model/game_not_found_text.h"

#include "res/string_table.h"
#include "screen/game_screen.h"

namespace {

bool AnyBrowserWindow(const WindowQueries& windows) {
  for (const WindowHandle window : windows.EnumWindows()) {
    if (IsRecognisedBrowser(windows, window)) return true;
  }
  return false;
}

}  // namespace

std::string GameNotFoundText(const Platform& platform) {
  const bool browserUnseen = platform.waylandSession && !AnyBrowserWindow(platform.windows);
  return LoadResourceString(browserUnseen ? IDS_BROWSER_NOT_ON_X11 : IDS_GAME_NOT_FOUND);
}
