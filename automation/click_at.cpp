// The single left click on a game button that the screen handler asks for.

#include <mutex>

#include "automation/click_sequence.h"
#include "automation/pointer_restorer.h"
#include "model/board.h"

void Board::ClickAt(Point game) {
  if (!m_mayAct) return;
  {
    // Every input sequence runs under the lock, so a repaint never shows a half-made click.
    std::lock_guard lock(m_lock);
    const PointerRestorer restorer(m_platform.input);
    const Point button = GameToScreen(game);
    ClickSequence(m_platform.input, m_platform.time).MoveTo(button).Pause(4).LeftClick(0).Pause(4);
  }
  m_showScreenPicture = false;
  // Only asks for a repaint: the caller may hold the lock that painting takes.
  if (m_invalidateView) m_invalidateView();
}
