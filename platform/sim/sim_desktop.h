#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_compositor.h"
#include "platform/sim/sim_input_state.h"
#include "platform/sim/sim_window_callbacks.h"
#include "platform/sim/sim_window_params.h"
#include "platform/sim/sim_window_tree.h"

// A desktop held in memory: windows, a screen composed from their contents, a pointer and
// keyboard whose events reach the windows, and a clock that moves only when asked. It answers
// every platform interface, so tests, benchmarks and tools run the logic without a display;
// the methods outside the interfaces let them arrange the desktop and act as the user.
//
// Thread-safe: one lock guards the state. Painters and input handlers run without it, so they
// may call back into the desktop. Event delivery is serialised by a second, recursive lock held
// while handlers run; a handler may send input itself, but must not wait for another thread
// that is sending input.
class SimDesktop : public WindowQueries, public Input, public Capture, public ThreadsAndTime {
 public:
  static constexpr Size kDefaultScreenSize{1280, 1024};
  static constexpr int kDefaultDisplayDepth = 24;
  static constexpr int kUnscaledDpi = 96;

  // The pointer starts at the screen's centre.
  explicit SimDesktop(Size screenSize = kDefaultScreenSize);
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  Platform GetPlatform();

  // The screen. Sizes must be positive and depths 8, 16, 24 or 32 (std::invalid_argument
  // otherwise). A smaller screen pulls the pointer onto it.
  void SetScreenSize(Size size);
  Size GetScreenSize() const;
  void SetDisplayDepth(int bitsPerPixel);
  int GetDisplayDepth() const;
  // The dots per inch every window reports (96, unscaled, by default); positive.
  void SetDisplayDpi(int dpi);
  void SetBackgroundColour(std::uint32_t colour);

  // Windows. Creation answers kNoWindow when the owner or parent names no window; the other
  // calls answer false for a handle that names no window.
  WindowHandle CreateTopLevelWindow(const SimWindowParams& params);
  WindowHandle CreateChildWindow(const SimChildParams& params);
  bool SetTitle(WindowHandle window, std::string title);
  // Screen coordinates; a window's children move with it.
  bool SetRect(WindowHandle window, const Rect& rect);
  bool SetVisible(WindowHandle window, bool visible);
  bool SetMinimised(WindowHandle window, bool minimised);
  // Its children and the windows it owns go with it; the handle is never handed out again.
  bool DestroyWindow(WindowHandle window);

  // Top-level windows only; an empty function removes the callback.
  bool SetContentPainter(WindowHandle window, SimContentPainter painter);
  bool SetMouseHandler(WindowHandle window, SimMouseHandler handler);
  bool SetKeyHandler(WindowHandle window, SimKeyHandler handler);

  // What the screen shows in rect as 0x00RRGGBB, top row first: the same pixels a capture
  // delivers, display depth included. Empty for an empty rect.
  std::vector<std::uint32_t> ComposeRect(const Rect& rect) const;

  // The user's hands, routed like synthesised input but not recorded as such.
  void MovePointer(Point point);
  void PressButton(SimPhysicalButton button);
  void ReleaseButton(SimPhysicalButton button);
  void PressKey(VirtualKey key);
  void ReleaseKey(VirtualKey key);
  void SetButtonsSwapped(bool swapped);

  // Every event SendInput received, oldest first, and the thread that sent each.
  std::vector<InputEvent> GetSentInput() const;
  std::vector<std::thread::id> GetSendingThreads() const;
  void ClearSentInput();

  // The virtual clock.
  void SetTickCount(std::uint32_t now);
  void AdvanceClock(std::uint32_t milliseconds);

  // WindowQueries.
  std::vector<WindowHandle> EnumWindows() const override;
  std::vector<WindowHandle> EnumChildWindows(WindowHandle parent) const override;
  bool IsWindow(WindowHandle window) const override;
  bool IsWindowVisible(WindowHandle window) const override;
  bool IsIconic(WindowHandle window) const override;
  std::string GetWindowTextA(WindowHandle window) const override;
  std::string GetClassNameA(WindowHandle window) const override;
  bool GetWindowRect(WindowHandle window, Rect& rect) const override;
  WindowHandle GetDesktopWindow() const override;
  WindowHandle GetParent(WindowHandle window) const override;
  WindowHandle WindowFromPoint(Point point) const override;
  WindowHandle GetForegroundWindow() const override;
  int GetDpiForWindow(WindowHandle window) const override;
  bool BringWindowToTop(WindowHandle window) override;
  bool SetForegroundWindow(WindowHandle window) override;

  // Input. Mouse events go to the top-level window under the pointer, key events to the
  // foreground window.
  bool SendInput(const InputEvent& event) override;
  bool GetAsyncKeyState(VirtualKey key) const override;
  int GetSystemMetrics(SystemMetric metric) const override;
  bool GetCursorPos(Point& point) const override;

  // Capture.
  bool CaptureScreenRect(const Rect& rect, std::span<std::byte> bits, int& bitsPerPixel) override;

  // ThreadsAndTime. Sleep advances the virtual clock and returns at once. A wait returns at
  // once too: a set event is consumed and reported, otherwise the clock advances by the whole
  // timeout and the wait times out.
  std::uint32_t GetTickCount() const override;
  void Sleep(std::uint32_t milliseconds) override;
  std::int64_t GetSystemTimeSeconds() const override;
  WaitResult WaitForSingleObject(AutoResetEvent& event, std::uint32_t milliseconds) override;

 private:
  // Handler calls gathered under the lock, to be made once it is released.
  using Deliveries = std::vector<std::function<void()>>;

  // Runs update under the state lock, then makes the calls it gathered, in order.
  void UpdateAndDeliver(const std::function<Deliveries()>& update);
  Deliveries ApplyMouseLocked(std::optional<Point> moveTo, std::uint32_t buttonFlags);
  Deliveries ApplyKeyLocked(VirtualKey key, bool down);
  Deliveries RouteMouseLocked(const std::vector<SimMouseEvent>& events) const;
  std::optional<Point> MoveTargetLocked(const InputEvent& event) const;
  Point ClampToScreenLocked(Point point) const;
  SimWindow* FindTopLevelLocked(WindowHandle window);
  SimScene SnapshotSceneLocked() const;
  // The composed and depth-reduced pixels of a non-empty rect, and the depth they were made at.
  std::vector<std::uint32_t> ComposeAtDepth(const Rect& rect, int& bitsPerPixel) const;

  mutable std::mutex m_mutex;
  std::recursive_mutex m_deliveryMutex;

  // Guarded by m_mutex.
  Size m_screenSize;
  int m_displayDepth = kDefaultDisplayDepth;
  int m_displayDpi = kUnscaledDpi;
  std::uint32_t m_background = 0x003A6EA5;
  SimWindowTree m_windows;
  WindowHandle m_foreground = kNoWindow;
  SimInputState m_input;
  std::vector<InputEvent> m_sentInput;
  std::vector<std::thread::id> m_sendingThreads;  // one per event of m_sentInput
  SimClock m_clock;
};
