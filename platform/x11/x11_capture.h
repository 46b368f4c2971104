#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/capture.h"
#include "platform/threads_and_time.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_shm_image.h"

// Makes a shared image of a size for the connection's screen; nothing when it cannot.
using X11SharedImageMaker = std::function<std::unique_ptr<X11ShmImage>(
    X11Connection& connection, Size size, X11ErrorTrap& trap)>;

// Reads the screen of an X display: through shared memory (MIT-SHM) while the server offers
// it, else, or when shared memory fails, with XGetImage. A shared image that cannot be made
// is not tried again at that size for a while (the platform clock's kSharedMemoryRetryDelay);
// another size tries at once. Pixels are decoded to 32 bits whatever the screen's depth (see
// X11PixelDecoder); the depth reported is the screen's. Where the root window cannot be read
// (rootless XWayland, found on the first capture) the screen is put together from the windows
// themselves (ComposeFromWindows). Thread-safe through the connection's sessions.
class X11Capture : public Capture {
 public:
  static constexpr std::uint32_t kSharedMemoryRetryDelay = 5000;  // milliseconds

  // The maker is X11ShmImage's own unless a test puts a failing one in between.
  X11Capture(X11Connection& connection, bool useSharedMemory, const ThreadsAndTime& clock,
             X11SharedImageMaker makeSharedImage = MakeSharedImage);
  ~X11Capture() override;
  X11Capture(const X11Capture&) = delete;
  X11Capture& operator=(const X11Capture&) = delete;

  bool CaptureScreenRect(const Rect& rect, std::span<std::byte> bits, int& bitsPerPixel) override;

  // Whether the last capture that read the screen went through shared memory.
  bool LastReadShared() const { return m_lastReadShared; }

 private:
  // Reads the part of the screen (on the screen, not empty) into bits; false when the server
  // refused both ways.
  bool ReadPart(X11Connection::Session& session, const Rect& part, const Rect& rect,
                std::span<std::byte> bits);
  // A shared image of the size, kept or made; nullptr when shared memory is off or failed at
  // this size a moment ago.
  X11ShmImage* SharedImageOfSize(X11Connection::Session& session, Size size);
  bool RecentlyFailed(Size size) const;
  static std::unique_ptr<X11ShmImage> MakeSharedImage(X11Connection& connection, Size size,
                                                      X11ErrorTrap& trap);

  // The last size whose shared image could not be made, and when.
  struct Failure {
    Size size;
    std::uint32_t tick;
  };

  X11Connection& m_connection;
  bool m_useSharedMemory;
  const ThreadsAndTime& m_clock;
  X11SharedImageMaker m_makeSharedImage;
  std::optional<Failure> m_lastFailure;
  // The shared images of the last few sizes read, the most recent first: one look at the game
  // reads the window, the board frame and the power-up bar, each at its own size.
  std::vector<std::unique_ptr<X11ShmImage>> m_shared;
  bool m_lastReadShared = false;
  // Whether the root window holds the screen's pixels; asked on the first capture.
  std::optional<bool> m_rootReadable;
};
