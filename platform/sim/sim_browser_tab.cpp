#include "platform/sim/sim_browser_tab.h"

#include <cstddef>
#include <optional>

#include "game/renderer.h"

namespace {

constexpr std::size_t kFramePixels =
    static_cast<std::size_t>(glimfield::kAreaWidth) * glimfield::kAreaHeight;
constexpr int kNaturalZoom = 100;

bool IsZoomReset(VirtualKey key, bool down, const SimKeyState& modifiers) {
  return key == VirtualKey::Digit0 && down && modifiers.control;
}

}  // namespace

SimBrowserTab::SimBrowserTab(const ThreadsAndTime& clock, const SimBrowserParams& params)
    : m_clock(clock),
      m_game(params.seed, params.level),
      m_lastTick(clock.GetTickCount()),
      m_page(params.pageOffset, params.toolbarHeight, params.zoomPercent,
             params.deviceScalePercent),
      m_frame(kFramePixels) {}

void SimBrowserTab::Paint(const Rect& area, std::span<std::uint32_t> pixels, int stride) {
  std::lock_guard lock(m_mutex);
  CatchUpLocked();
  m_page.Paint(FrameLocked(), area, pixels, stride);
}

void SimBrowserTab::HandleMouse(const SimMouseEvent& event) {
  std::lock_guard lock(m_mutex);
  CatchUpLocked();
  const glimfield::Point at = m_page.GamePointAt(event.position);
  for (const glimfield::PointerEvent& forwarded :
       m_pointer.Translate(event, at, m_page.ShowsGameAt(event.position))) {
    ForwardLocked(forwarded);
  }
}

void SimBrowserTab::HandleKey(VirtualKey key, bool down, const SimKeyState& modifiers) {
  std::lock_guard lock(m_mutex);
  CatchUpLocked();
  if (!IsZoomReset(key, down, modifiers)) return;
  m_page.SetZoom(kNaturalZoom);
  ++m_zoomResets;
}

int SimBrowserTab::Zoom() const {
  std::lock_guard lock(m_mutex);
  return m_page.Zoom();
}

void SimBrowserTab::SetZoom(int zoomPercent) {
  std::lock_guard lock(m_mutex);
  m_page.SetZoom(zoomPercent);
}

int SimBrowserTab::DeviceScale() const {
  std::lock_guard lock(m_mutex);
  return m_page.DeviceScale();
}

int SimBrowserTab::ZoomResetCount() const {
  std::lock_guard lock(m_mutex);
  return m_zoomResets;
}

glimfield::Scene SimBrowserTab::SceneNow() {
  std::lock_guard lock(m_mutex);
  CatchUpLocked();
  return m_game.GetScene();
}

void SimBrowserTab::WithGame(const std::function<void(const glimfield::Game&)>& inspect) {
  std::lock_guard lock(m_mutex);
  CatchUpLocked();
  inspect(m_game);
}

std::vector<glimfield::FinishedGame> SimBrowserTab::FinishedGames() const {
  std::lock_guard lock(m_mutex);
  return m_finished;
}

// Tick counts wrap, so the time passed is their unsigned difference.
void SimBrowserTab::CatchUpLocked() {
  const std::uint32_t now = m_clock.GetTickCount();
  const std::uint32_t elapsed = now - m_lastTick;
  m_lastTick = now;
  if (elapsed == 0) return;
  m_game.Advance(elapsed);
  GameChangedLocked();
}

void SimBrowserTab::ForwardLocked(const glimfield::PointerEvent& event) {
  m_game.HandlePointer(event);
  GameChangedLocked();
}

void SimBrowserTab::GameChangedLocked() {
  m_frameStale = true;
  if (std::optional<glimfield::FinishedGame> finished = m_game.TakeFinishedGame()) {
    m_finished.push_back(*finished);
  }
}

std::span<const std::uint32_t> SimBrowserTab::FrameLocked() {
  if (m_frameStale) {
    glimfield::Render(m_game.GetScene(), m_frame);
    m_frameStale = false;
  }
  return m_frame;
}
