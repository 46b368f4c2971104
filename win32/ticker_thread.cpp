#include "win32/ticker_thread.h"

#include <utility>

#include "extras/ticker_parse.h"

TickerThread::TickerThread(std::string address, TickerDownloadLimits limits, HWND mailbox,
                           UINT message)
    : m_stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (!m_stop) {
    // No thread without a way to stop it: the ticker hears at once that there is nothing.
    ::PostMessageW(mailbox, message, 0, 0);
    return;
  }
  m_thread = std::thread([this, address = std::move(address), limits, mailbox, message] {
    Run(address, limits, mailbox, message);
  });
}

TickerThread::~TickerThread() { Stop(); }

void TickerThread::Stop() {
  if (m_stop) ::SetEvent(m_stop.get());
  if (m_thread.joinable()) m_thread.join();
}

std::vector<TickerItem> TickerThread::TakeItems() {
  if (m_thread.joinable()) m_thread.join();
  return std::move(m_items);
}

void TickerThread::Run(const std::string& address, const TickerDownloadLimits& limits, HWND mailbox,
                       UINT message) {
  const std::optional<std::string> body = DownloadTickerFile(address, limits, m_stop.get());
  if (::WaitForSingleObject(m_stop.get(), 0) == WAIT_OBJECT_0) return;
  if (body) ParseTickerText(*body, m_items);
  ::PostMessageW(mailbox, message, 0, 0);
}
