#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/absolute_coordinates.h"
#include "platform/sim/sim_capture_layout.h"
#include "platform/sim/sim_display_depth.h"

namespace {

Size CheckedScreenSize(Size size) {
  if (size.width <= 0 || size.height <= 0) {
    throw std::invalid_argument("the screen needs a positive width and height");
  }
  return size;
}

Point Centre(Size size) { return {size.width / 2, size.height / 2}; }

std::uint32_t ButtonFlag(SimPhysicalButton button, bool down) {
  if (button == SimPhysicalButton::Left) return down ? kMouseLeftDown : kMouseLeftUp;
  return down ? kMouseRightDown : kMouseRightUp;
}

// Shares a callback with the copies taken for delivery; an empty function clears it.
template <typename Callback>
std::shared_ptr<const Callback> Shared(Callback callback) {
  if (!callback) return nullptr;
  return std::make_shared<const Callback>(std::move(callback));
}

}  // namespace

SimDesktop::SimDesktop(Size screenSize)
    : m_screenSize(CheckedScreenSize(screenSize)), m_input(Centre(screenSize)) {}

Platform SimDesktop::GetPlatform() { return {*this, *this, *this, *this}; }

// ---------------------------------------------------------------------------------------------
// The screen.

void SimDesktop::SetScreenSize(Size size) {
  CheckedScreenSize(size);
  std::lock_guard lock(m_mutex);
  m_screenSize = size;
  m_input.SetPointer(ClampToScreenLocked(m_input.Pointer()));
}

Size SimDesktop::GetScreenSize() const {
  std::lock_guard lock(m_mutex);
  return m_screenSize;
}

void SimDesktop::SetDisplayDepth(int bitsPerPixel) {
  if (!IsSupportedDisplayDepth(bitsPerPixel)) {
    throw std::invalid_argument("display depths are 8, 16, 24 or 32 bits per pixel");
  }
  std::lock_guard lock(m_mutex);
  m_displayDepth = bitsPerPixel;
}

int SimDesktop::GetDisplayDepth() const {
  std::lock_guard lock(m_mutex);
  return m_displayDepth;
}

void SimDesktop::SetDisplayDpi(int dpi) {
  if (dpi <= 0) throw std::invalid_argument("a display has a positive number of dots per inch");
  std::lock_guard lock(m_mutex);
  m_displayDpi = dpi;
}

void SimDesktop::SetBackgroundColour(std::uint32_t colour) {
  std::lock_guard lock(m_mutex);
  m_background = colour;
}

// ---------------------------------------------------------------------------------------------
// Arranging windows.

WindowHandle SimDesktop::CreateTopLevelWindow(const SimWindowParams& params) {
  std::lock_guard lock(m_mutex);
  return m_windows.AddTopLevel(params);
}

WindowHandle SimDesktop::CreateChildWindow(const SimChildParams& params) {
  std::lock_guard lock(m_mutex);
  return m_windows.AddChild(params);
}

bool SimDesktop::SetTitle(WindowHandle window, std::string title) {
  std::lock_guard lock(m_mutex);
  SimWindow* record = m_windows.Find(window);
  if (record == nullptr) return false;
  record->title = std::move(title);
  return true;
}

bool SimDesktop::SetRect(WindowHandle window, const Rect& rect) {
  std::lock_guard lock(m_mutex);
  return m_windows.SetScreenRect(window, rect);
}

bool SimDesktop::SetVisible(WindowHandle window, bool visible) {
  std::lock_guard lock(m_mutex);
  SimWindow* record = m_windows.Find(window);
  if (record == nullptr) return false;
  record->visible = visible;
  return true;
}

bool SimDesktop::SetMinimised(WindowHandle window, bool minimised) {
  std::lock_guard lock(m_mutex);
  SimWindow* record = m_windows.Find(window);
  if (record == nullptr) return false;
  record->minimised = minimised;
  return true;
}

bool SimDesktop::DestroyWindow(WindowHandle window) {
  std::lock_guard lock(m_mutex);
  const std::vector<WindowHandle> removed = m_windows.Remove(window);
  if (std::ranges::find(removed, m_foreground) != removed.end()) m_foreground = kNoWindow;
  return !removed.empty();
}

bool SimDesktop::SetContentPainter(WindowHandle window, SimContentPainter painter) {
  std::lock_guard lock(m_mutex);
  SimWindow* record = FindTopLevelLocked(window);
  if (record == nullptr) return false;
  record->painter = Shared(std::move(painter));
  return true;
}

bool SimDesktop::SetMouseHandler(WindowHandle window, SimMouseHandler handler) {
  std::lock_guard lock(m_mutex);
  SimWindow* record = FindTopLevelLocked(window);
  if (record == nullptr) return false;
  record->mouseHandler = Shared(std::move(handler));
  return true;
}

bool SimDesktop::SetKeyHandler(WindowHandle window, SimKeyHandler handler) {
  std::lock_guard lock(m_mutex);
  SimWindow* record = FindTopLevelLocked(window);
  if (record == nullptr) return false;
  record->keyHandler = Shared(std::move(handler));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Composing and capturing the screen.

std::vector<std::uint32_t> SimDesktop::ComposeRect(const Rect& rect) const {
  if (rect.IsEmpty()) return {};
  int bitsPerPixel = 0;
  return ComposeAtDepth(rect, bitsPerPixel);
}

bool SimDesktop::CaptureScreenRect(const Rect& rect, std::span<std::byte> bits, int& bitsPerPixel) {
  if (rect.IsEmpty()) return false;
  const std::size_t expectedBytes =
      static_cast<std::size_t>(rect.Width()) * static_cast<std::size_t>(rect.Height()) * 4;
  if (bits.size() != expectedBytes) return false;
  const std::vector<std::uint32_t> pixels = ComposeAtDepth(rect, bitsPerPixel);
  WriteBottomUpBgrx(pixels, rect.Width(), rect.Height(), bits);
  return true;
}

std::vector<std::uint32_t> SimDesktop::ComposeAtDepth(const Rect& rect, int& bitsPerPixel) const {
  SimScene scene;
  {
    std::lock_guard lock(m_mutex);
    scene = SnapshotSceneLocked();
    bitsPerPixel = m_displayDepth;
  }
  std::vector<std::uint32_t> pixels = ComposeScene(scene, rect);
  ReduceToDisplayDepth(pixels, bitsPerPixel);
  return pixels;
}

SimScene SimDesktop::SnapshotSceneLocked() const {
  SimScene scene{.screen = m_screenSize, .background = m_background};
  const std::vector<WindowHandle>& topmostFirst = m_windows.TopLevelZOrder();
  for (auto window = topmostFirst.rbegin(); window != topmostFirst.rend(); ++window) {
    const SimWindow& record = *m_windows.Find(*window);
    if (!record.visible || record.minimised) continue;
    scene.layers.push_back({record.rect, record.colour, record.painter});
  }
  return scene;
}

// ---------------------------------------------------------------------------------------------
// The user's hands and synthesised input.

void SimDesktop::MovePointer(Point point) {
  UpdateAndDeliver([&] { return ApplyMouseLocked(point, 0); });
}

void SimDesktop::PressButton(SimPhysicalButton button) {
  UpdateAndDeliver([&] { return ApplyMouseLocked(std::nullopt, ButtonFlag(button, true)); });
}

void SimDesktop::ReleaseButton(SimPhysicalButton button) {
  UpdateAndDeliver([&] { return ApplyMouseLocked(std::nullopt, ButtonFlag(button, false)); });
}

void SimDesktop::PressKey(VirtualKey key) {
  UpdateAndDeliver([&] { return ApplyKeyLocked(key, true); });
}

void SimDesktop::ReleaseKey(VirtualKey key) {
  UpdateAndDeliver([&] { return ApplyKeyLocked(key, false); });
}

void SimDesktop::SetButtonsSwapped(bool swapped) {
  std::lock_guard lock(m_mutex);
  m_input.SetButtonsSwapped(swapped);
}

std::vector<InputEvent> SimDesktop::GetSentInput() const {
  std::lock_guard lock(m_mutex);
  return m_sentInput;
}

std::vector<std::thread::id> SimDesktop::GetSendingThreads() const {
  std::lock_guard lock(m_mutex);
  return m_sendingThreads;
}

void SimDesktop::ClearSentInput() {
  std::lock_guard lock(m_mutex);
  m_sentInput.clear();
  m_sendingThreads.clear();
}

bool SimDesktop::SendInput(const InputEvent& event) {
  UpdateAndDeliver([&] {
    m_sentInput.push_back(event);
    m_sendingThreads.push_back(std::this_thread::get_id());
    if (event.type == InputEvent::Type::Keyboard) return ApplyKeyLocked(event.key, !event.keyUp);
    return ApplyMouseLocked(MoveTargetLocked(event), event.flags);
  });
  return true;
}

bool SimDesktop::GetAsyncKeyState(VirtualKey key) const {
  std::lock_guard lock(m_mutex);
  return m_input.IsDown(key);
}

int SimDesktop::GetSystemMetrics(SystemMetric metric) const {
  std::lock_guard lock(m_mutex);
  switch (metric) {
    case SystemMetric::ScreenWidth: return m_screenSize.width;
    case SystemMetric::ScreenHeight: return m_screenSize.height;
    case SystemMetric::SwapButton: return m_input.ButtonsSwapped() ? 1 : 0;
  }
  return 0;
}

bool SimDesktop::GetCursorPos(Point& point) const {
  std::lock_guard lock(m_mutex);
  point = m_input.Pointer();
  return true;
}

void SimDesktop::UpdateAndDeliver(const std::function<Deliveries()>& update) {
  std::lock_guard delivering(m_deliveryMutex);
  Deliveries deliveries;
  {
    std::lock_guard lock(m_mutex);
    deliveries = update();
  }
  for (const std::function<void()>& deliver : deliveries) deliver();
}

SimDesktop::Deliveries SimDesktop::ApplyMouseLocked(std::optional<Point> moveTo,
                                                    std::uint32_t buttonFlags) {
  std::vector<SimMouseEvent> events;
  if (moveTo) {
    m_input.SetPointer(ClampToScreenLocked(*moveTo));
    events.push_back(m_input.MoveEvent());
  }
  for (const SimMouseEvent& event : m_input.ApplyButtonFlags(buttonFlags)) {
    events.push_back(event);
  }
  return RouteMouseLocked(events);
}

SimDesktop::Deliveries SimDesktop::ApplyKeyLocked(VirtualKey key, bool down) {
  m_input.SetKey(key, down);
  const SimWindow* foreground = m_windows.Find(m_foreground);
  if (foreground == nullptr || !foreground->keyHandler) return {};
  return {[handler = foreground->keyHandler, key, down, modifiers = m_input.Modifiers()] {
    (*handler)(key, down, modifiers);
  }};
}

SimDesktop::Deliveries SimDesktop::RouteMouseLocked(
    const std::vector<SimMouseEvent>& events) const {
  const WindowHandle target = m_windows.TopLevelAncestor(m_windows.WindowAt(m_input.Pointer()));
  if (target == kNoWindow) return {};
  const SimWindow& record = *m_windows.Find(target);
  if (!record.mouseHandler) return {};
  Deliveries deliveries;
  for (SimMouseEvent event : events) {
    event.position = {event.position.x - record.rect.left, event.position.y - record.rect.top};
    deliveries.push_back([handler = record.mouseHandler, event] { (*handler)(event); });
  }
  return deliveries;
}

std::optional<Point> SimDesktop::MoveTargetLocked(const InputEvent& event) const {
  if ((event.flags & kMouseMove) == 0) return std::nullopt;
  if ((event.flags & kMouseAbsolute) != 0) {
    return Point{PixelFromAbsolute(event.dx, m_screenSize.width),
                 PixelFromAbsolute(event.dy, m_screenSize.height)};
  }
  const Point pointer = m_input.Pointer();
  return Point{pointer.x + event.dx, pointer.y + event.dy};
}

Point SimDesktop::ClampToScreenLocked(Point point) const {
  return {std::clamp(point.x, 0, m_screenSize.width - 1),
          std::clamp(point.y, 0, m_screenSize.height - 1)};
}

SimWindow* SimDesktop::FindTopLevelLocked(WindowHandle window) {
  SimWindow* record = m_windows.Find(window);
  return record != nullptr && !record->IsChild() ? record : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Window queries.

std::vector<WindowHandle> SimDesktop::EnumWindows() const {
  std::lock_guard lock(m_mutex);
  return m_windows.TopLevelZOrder();
}

std::vector<WindowHandle> SimDesktop::EnumChildWindows(WindowHandle parent) const {
  std::lock_guard lock(m_mutex);
  if (parent != SimWindowTree::kDesktopWindow) return m_windows.Descendants(parent);
  // Every window descends from the desktop.
  std::vector<WindowHandle> all;
  for (const WindowHandle window : m_windows.TopLevelZOrder()) {
    all.push_back(window);
    for (const WindowHandle child : m_windows.Descendants(window)) all.push_back(child);
  }
  return all;
}

bool SimDesktop::IsWindow(WindowHandle window) const {
  std::lock_guard lock(m_mutex);
  return window == SimWindowTree::kDesktopWindow || m_windows.Find(window) != nullptr;
}

bool SimDesktop::IsWindowVisible(WindowHandle window) const {
  std::lock_guard lock(m_mutex);
  return window == SimWindowTree::kDesktopWindow || m_windows.IsShown(window);
}

bool SimDesktop::IsIconic(WindowHandle window) const {
  std::lock_guard lock(m_mutex);
  const SimWindow* record = m_windows.Find(window);
  return record != nullptr && record->minimised;
}

std::string SimDesktop::GetWindowTextA(WindowHandle window) const {
  std::lock_guard lock(m_mutex);
  const SimWindow* record = m_windows.Find(window);
  return record == nullptr ? std::string() : record->title;
}

std::string SimDesktop::GetClassNameA(WindowHandle window) const {
  std::lock_guard lock(m_mutex);
  const SimWindow* record = m_windows.Find(window);
  return record == nullptr ? std::string() : record->className;
}

bool SimDesktop::GetWindowRect(WindowHandle window, Rect& rect) const {
  std::lock_guard lock(m_mutex);
  if (window == SimWindowTree::kDesktopWindow) {
    rect = {0, 0, m_screenSize.width, m_screenSize.height};
    return true;
  }
  if (m_windows.Find(window) == nullptr) return false;
  rect = m_windows.ScreenRect(window);
  return true;
}

WindowHandle SimDesktop::GetDesktopWindow() const { return SimWindowTree::kDesktopWindow; }

WindowHandle SimDesktop::GetParent(WindowHandle window) const {
  std::lock_guard lock(m_mutex);
  const SimWindow* record = m_windows.Find(window);
  if (record == nullptr) return kNoWindow;
  return record->IsChild() ? record->parent : record->owner;
}

WindowHandle SimDesktop::WindowFromPoint(Point point) const {
  std::lock_guard lock(m_mutex);
  const WindowHandle window = m_windows.WindowAt(point);
  return window == kNoWindow ? SimWindowTree::kDesktopWindow : window;
}

WindowHandle SimDesktop::GetForegroundWindow() const {
  std::lock_guard lock(m_mutex);
  return m_foreground;
}

int SimDesktop::GetDpiForWindow(WindowHandle) const {
  std::lock_guard lock(m_mutex);
  return m_displayDpi;
}

bool SimDesktop::BringWindowToTop(WindowHandle window) {
  std::lock_guard lock(m_mutex);
  return m_windows.Raise(window);
}

bool SimDesktop::SetForegroundWindow(WindowHandle window) {
  std::lock_guard lock(m_mutex);
  // Keyboard focus belongs to top-level windows; a child brings its own forward.
  const WindowHandle topLevel = m_windows.TopLevelAncestor(window);
  if (topLevel == kNoWindow) return false;
  m_windows.Raise(topLevel);
  m_foreground = topLevel;
  return true;
}

// ---------------------------------------------------------------------------------------------
// The virtual clock.

void SimDesktop::SetTickCount(std::uint32_t now) {
  std::lock_guard lock(m_mutex);
  m_clock.Set(now);
}

void SimDesktop::AdvanceClock(std::uint32_t milliseconds) {
  std::lock_guard lock(m_mutex);
  m_clock.Advance(milliseconds);
}

std::uint32_t SimDesktop::GetTickCount() const {
  std::lock_guard lock(m_mutex);
  return m_clock.Now();
}

void SimDesktop::Sleep(std::uint32_t milliseconds) { AdvanceClock(milliseconds); }

std::int64_t SimDesktop::GetSystemTimeSeconds() const {
  std::lock_guard lock(m_mutex);
  return m_clock.WallClockSeconds();
}

WaitResult SimDesktop::WaitForSingleObject(AutoResetEvent& event, std::uint32_t milliseconds) {
  if (event.TryConsume()) return WaitResult::Signalled;
  AdvanceClock(milliseconds);
  return WaitResult::TimedOut;
}
