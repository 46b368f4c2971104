#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/capture.h"
#include "platform/x11/x11_connection.h"

class X11ShmImage;

// Reads the screen of an X display: through shared memory (MIT-SHM) while the server offers
// it, else, or when shared memory fails, with XGetImage. Pixels are decoded to 32 bits
// whatever the screen's depth (see X11PixelDecoder); the depth reported is the screen's.
// Thread-safe through the connection's sessions.
class X11Capture : public Capture {
 public:
  X11Capture(X11Connection& connection, bool useSharedMemory);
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
  // A shared image of the size, kept or made; nullptr when shared memory is unusable.
  X11ShmImage* SharedImageOfSize(X11Connection::Session& session, Size size);

  X11Connection& m_connection;
  bool m_useSharedMemory;
  // The shared images of the last few sizes read, the most recent first: one look at the game
  // reads the window, the board frame and the power-up bar, each at its own size.
  std::vector<std::unique_ptr<X11ShmImage>> m_shared;
  bool m_lastReadShared = false;
};
