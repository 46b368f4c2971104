#pragma once

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "extras/ticker_item.h"
#include "win32/owned_handles.h"
#include "win32/ticker_download.h"

// The ticker's own thread: downloads the ticker file, reads its items and tells the window that
// waits for them by posting it the message, once; it calls nothing of that window's. The items
// (none after any failure) stay here for TakeItems.
class TickerThread {
 public:
  TickerThread(std::string address, TickerDownloadLimits limits, HWND mailbox, UINT message);
  // Ends the thread as Stop does.
  ~TickerThread();
  TickerThread(const TickerThread&) = delete;
  TickerThread& operator=(const TickerThread&) = delete;

  // Ends a download under way and waits for the thread to end; no message follows.
  void Stop();
  // After the message: waits for the thread, which ends right after posting it, and gives the
  // items.
  std::vector<TickerItem> TakeItems();

 private:
  void Run(const std::string& address, const TickerDownloadLimits& limits, HWND mailbox,
           UINT message);

  OwnedHandle m_stop;
  std::vector<TickerItem> m_items;
  // Last: the thread starts once everything it uses exists.
  std::thread m_thread;
};
