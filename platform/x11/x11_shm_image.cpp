#include "platform/x11/x11_shm_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

std::unique_ptr<X11ShmImage::Segment> X11ShmImage::Segment::Create(std::size_t bytes) {
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return nullptr;
  }
  return std::make_unique<Segment>(id, address);
}

X11ShmImage::Segment::~Segment() {
  MarkForRemoval();
  shmdt(m_address);
}

void X11ShmImage::Segment::MarkForRemoval() const { shmctl(m_id, IPC_RMID, nullptr); }

std::unique_ptr<X11ShmImage> X11ShmImage::Create(Display* display, int screen, int width,
                                                 int height, X11ErrorTrap& trap) {
  if (XShmQueryExtension(display) == 0) return nullptr;
  std::unique_ptr<X11ShmImage> image(new X11ShmImage(display));
  if (!image->Attach(screen, width, height, trap)) return nullptr;
  return image;
}

bool X11ShmImage::Attach(int screen, int width, int height, X11ErrorTrap& trap) {
  m_image.reset(XShmCreateImage(m_display, DefaultVisual(m_display, screen),
                                static_cast<unsigned>(DefaultDepth(m_display, screen)), ZPixmap,
                                nullptr, &m_info, static_cast<unsigned>(width),
                                static_cast<unsigned>(height)));
  if (!m_image) return false;
  m_segment = Segment::Create(static_cast<std::size_t>(m_image->bytes_per_line) *
                              static_cast<std::size_t>(height));
  if (!m_segment) return false;
  m_info.shmid = m_segment->Id();
  m_info.shmaddr = m_segment->Address();
  m_info.readOnly = False;
  m_image->data = m_info.shmaddr;
  trap.SyncAndCheck();  // only the attachment's own errors count below
  m_attached = XShmAttach(m_display, &m_info) != 0 && trap.SyncAndCheck();
  m_segment->MarkForRemoval();
  return m_attached;
}

X11ShmImage::~X11ShmImage() {
  if (m_attached) XShmDetach(m_display, &m_info);
  // Xlib's destroyer of shared images frees the record only, never the segment's memory.
  m_image.reset();
}

bool X11ShmImage::Read(Drawable drawable, int x, int y) {
  return XShmGetImage(m_display, drawable, m_image.get(), x, y, AllPlanes) != 0;
}
