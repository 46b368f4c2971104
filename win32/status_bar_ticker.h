#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "extras/ticker_item.h"
#include "extras/ticker_news.h"
#include "win32/owned_handles.h"
#include "win32/ticker_band.h"
#include "win32/ticker_download.h"

class TickerThread;

// The news ticker. Start downloads the ticker file once on a thread of its own, which reads the
// items and hands them to a window of the ticker's own on the thread that called Start (the
// user-interface thread). There a band takes the place of the parent's control with the given
// id, shown when the line composed at the start is not empty; the line is composed afresh every
// second with the tick count, which grows by one after each composition, and the band goes for
// good once the line is empty.
//
// Every failure (download, no items, no such control) ends the ticker with no band; nothing
// waits for it. Destroying the object (with the window it belongs to) ends a download under way
// and the thread; the parent's destruction takes the band with it.
class CStatusBarTicker {
 public:
  CStatusBarTicker();
  virtual ~CStatusBarTicker();
  CStatusBarTicker(const CStatusBarTicker&) = delete;
  CStatusBarTicker& operator=(const CStatusBarTicker&) = delete;

  // Colours are 0x00BBGGRR.
  void Configure(HWND parent, int controlId, std::string address,
                 std::vector<std::string> categories, std::uint32_t textColour,
                 std::uint32_t backgroundColour);
  // Starts the download, once.
  void Start();
  void SetDownloadLimits(const TickerDownloadLimits& limits) { m_limits = limits; }

  // The band while it exists.
  TickerBand* Band() const { return m_band.get(); }
  bool HasEnded() const { return m_ended; }

 private:
  static LRESULT CALLBACK MailboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool MakeMailbox();
  void ShowItems(std::vector<TickerItem> items);
  std::unique_ptr<TickerBand> MakeBand() const;
  void OnSecond();
  void End();

  HWND m_parent = nullptr;
  int m_controlId = 0;
  std::string m_address;
  std::uint32_t m_textColour = 0xFFFFFF;
  std::uint32_t m_backgroundColour = 0x0000FF;
  TickerDownloadLimits m_limits;

  // A message-only window on the user-interface thread: the thread's news arrives here, and
  // the one-second composition runs on its timer.
  OwnedWindow m_mailbox;
  std::unique_ptr<TickerBand> m_band;
  TickerNews m_news;
  bool m_started = false;
  bool m_ended = false;
  // Last: it goes first, before anything it could still post to.
  std::unique_ptr<TickerThread> m_thread;
};
