#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <memory>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_images.h"

// A screen-format image in a shared memory segment that the X server writes into directly,
// which saves copying the pixels through the connection. Made, used and destroyed within
// sessions of the connection.
class X11ShmImage {
 public:
  // Nothing when the server cannot share memory with this program (no MIT-SHM, another
  // machine, no rights to the segment); the trap tells whether attaching failed.
  static std::unique_ptr<X11ShmImage> Create(Display* display, int screen, int width, int height,
                                             X11ErrorTrap& trap);
  ~X11ShmImage();
  X11ShmImage(const X11ShmImage&) = delete;
  X11ShmImage& operator=(const X11ShmImage&) = delete;

  int Width() const { return m_image->width; }
  int Height() const { return m_image->height; }
  // Reads the screen from (x, y) of the drawable into the image; false when the server
  // refused.
  bool Read(Drawable drawable, int x, int y);
  XImage& Image() { return *m_image; }

 private:
  // The segment, detached from this process on destruction. It is marked for removal as soon
  // as the server has attached it, so it goes away with the last attachment even if this
  // program dies.
  class Segment {
   public:
    Segment(int id, void* address) : m_id(id), m_address(address) {}
    ~Segment();
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
    static std::unique_ptr<Segment> Create(std::size_t bytes);
    int Id() const { return m_id; }
    char* Address() const { return static_cast<char*>(m_address); }
    void MarkForRemoval() const;

   private:
    int m_id;
    void* m_address;
  };

  explicit X11ShmImage(Display* display) : m_display(display) {}
  bool Attach(int screen, int width, int height, X11ErrorTrap& trap);

  Display* m_display;
  std::unique_ptr<Segment> m_segment;
  // The image refers to this record, so it lives as long as the image.
  XShmSegmentInfo m_info{};
  bool m_attached = false;
  X11ImagePtr m_image;
};
