#include "tools/tessaro_play/console_surface.h"

#include <ostream>

void ConsoleSurface::SetText(int line, const std::string& text) {
  if (line != 0 || text == m_shown) return;
  m_out << text << std::endl;
  m_shown = text;
}
