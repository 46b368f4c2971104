#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "extras/ticker_item.h"
#include "extras/ticker_news.h"
#include "qt/ticker_band.h"
#include "qt/ticker_download.h"

class TickerThread;

// The news ticker. Start downloads the ticker file once on a thread of its own, which reads the
// items and hands them to this object on the user-interface thread. There a band takes the
// place of the parent's control with the given id, shown when the line composed at the start
// is not empty; the line is composed afresh every second with the tick count, which grows by
// one after each composition, and the band goes for good once the line is empty.
//
// Every failure (download, no items, no such control) ends the ticker with no band; nothing
// waits for it. Destroying the object (with the window it belongs to) aborts a download under
// way and ends the thread.
class StatusBarTicker : public QObject {
  Q_OBJECT

 public:
  explicit StatusBarTicker(QObject* owner = nullptr);
  ~StatusBarTicker() override;
  StatusBarTicker(const StatusBarTicker&) = delete;
  StatusBarTicker& operator=(const StatusBarTicker&) = delete;

  // Colours are 0x00BBGGRR.
  void Configure(QWidget* parent, int controlId, std::string address,
                 std::vector<std::string> categories, std::uint32_t textColour,
                 std::uint32_t backgroundColour);
  // Starts the download, once; the certificate authorities of the environment are trusted
  // beside the system's.
  void Start();
  void SetDownloadLimits(const TickerDownloadLimits& limits) { m_limits = limits; }

  // What the download hands over: the band comes up when there is an item, else the ticker
  // ends.
  void ShowItems(std::vector<TickerItem> items);

  // The band while it exists.
  TickerBand* Band() const { return m_band; }
  bool HasEnded() const { return m_ended; }

 signals:
  // The ticker is over: a failure, or the line became empty.
  void Ended();

 private:
  TickerBand* MakeBand();
  void OnSecond();
  void End();

  QPointer<QWidget> m_parent;
  int m_controlId = 0;
  std::string m_address;
  std::uint32_t m_textColour = 0xFFFFFF;
  std::uint32_t m_backgroundColour = 0x0000FF;
  TickerDownloadLimits m_limits;

  std::unique_ptr<TickerThread> m_thread;
  TickerNews m_news;
  QPointer<TickerBand> m_band;
  QTimer m_second;
  bool m_ended = false;
};
