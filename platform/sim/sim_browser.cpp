#include "platform/sim/sim_browser.h"

#include "platform/sim/sim_browser_tab.h"

namespace {

// A window whose callbacks hold the tab: a paint or event already under way when the window
// goes finishes on a tab that is still alive.
WindowHandle CreateBrowserWindow(SimDesktop& desktop, const SimBrowserParams& params,
                                 const std::shared_ptr<SimBrowserTab>& tab) {
  const WindowHandle window = desktop.CreateTopLevelWindow(
      {.className = params.className, .title = params.title, .rect = params.rect});
  desktop.SetContentPainter(window, [tab](const Rect& area, std::span<std::uint32_t> pixels,
                                          int stride) { tab->Paint(area, pixels, stride); });
  desktop.SetMouseHandler(window, [tab](const SimMouseEvent& event) { tab->HandleMouse(event); });
  desktop.SetKeyHandler(window, [tab](VirtualKey key, bool down, const SimKeyState& modifiers) {
    tab->HandleKey(key, down, modifiers);
  });
  return window;
}

}  // namespace

SimBrowser::SimBrowser(SimDesktop& desktop, const SimBrowserParams& params)
    : m_desktop(desktop),
      m_pageOffset(params.pageOffset),
      m_tab(std::make_shared<SimBrowserTab>(desktop, params)),
      m_window(CreateBrowserWindow(desktop, params, m_tab)) {}

SimBrowser::~SimBrowser() { m_desktop.DestroyWindow(m_window); }

Point SimBrowser::GameOrigin() const {
  Rect rect;
  m_desktop.GetWindowRect(m_window, rect);
  return {rect.left + m_pageOffset.x, rect.top + m_pageOffset.y};
}

int SimBrowser::Zoom() const { return m_tab->Zoom(); }

void SimBrowser::SetZoom(int zoomPercent) { m_tab->SetZoom(zoomPercent); }

int SimBrowser::DeviceScale() const { return m_tab->DeviceScale(); }

int SimBrowser::ZoomResetCount() const { return m_tab->ZoomResetCount(); }

glimfield::Scene SimBrowser::SceneNow() const { return m_tab->SceneNow(); }

void SimBrowser::WithGame(const std::function<void(const glimfield::Game&)>& inspect) const {
  m_tab->WithGame(inspect);
}

std::vector<glimfield::FinishedGame> SimBrowser::FinishedGames() const {
  return m_tab->FinishedGames();
}
