#include <QPointer>
#include <cstdint>
#include <string>

#include "app/control_ids.h"
#include "extras/maker_site.h"
#include "qt/glimfield_dlg.h"
#include "qt/program_extensions.h"
#include "qt/status_bar_ticker.h"
#include "settings/section_names.h"

namespace {

constexpr std::uint32_t kTickerTextColour = 0xFFFFFF;
constexpr std::uint32_t kTickerBackgroundColour = 0x0000FF;

}  // namespace

// The ticker belongs to the window: it goes with it, ending a download still under way. Its
// address is the setting TickerUrl, read only, the maker's file when there is none.
void InstallTicker(CGlimfieldDlg& window) {
  QPointer<StatusBarTicker> ticker = new StatusBarTicker(&window);
  CGlimfieldDlg::Extensions& extensions = window.GetExtensions();
  extensions.configureTicker = [ticker, &window](QWidget& /*placeholder*/,
                                                 const std::vector<std::string>& categories) {
    if (ticker == nullptr) return;
    const std::string address = window.Config().GetString(kOptionsSection, "TickerUrl",
                                                          std::string(maker_site::kTickerAddress));
    ticker->Configure(&window, kTickerPlaceholder, address, categories, kTickerTextColour,
                      kTickerBackgroundColour);
  };
  extensions.startTicker = [ticker] {
    if (ticker != nullptr) ticker->Start();
  };
}
