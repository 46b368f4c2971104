#pragma once

#include <QList>
#include <QSslCertificate>
#include <QThread>
#include <QUrl>
#include <functional>
#include <vector>

#include "extras/ticker_item.h"
#include "qt/ticker_download.h"

// The ticker's own thread: downloads the ticker file with an event loop of its own, reads its
// items and hands them over. Nothing else runs on it and it shares nothing after its start.
class TickerThread : public QThread {
  Q_OBJECT

 public:
  // Called once on this thread with the file's items, none after any failure; it must pass
  // them on to where they are used (a queued call) rather than use them here.
  using Delivery = std::function<void(std::vector<TickerItem> items)>;

  TickerThread(QUrl address, TickerDownloadLimits limits, QList<QSslCertificate> authorities,
               Delivery deliver);
  // Ends the thread as Stop does.
  ~TickerThread() override;
  TickerThread(const TickerThread&) = delete;
  TickerThread& operator=(const TickerThread&) = delete;

  // Aborts a download under way and waits for the thread to end; nothing is delivered after.
  void Stop();

 protected:
  void run() override;

 private:
  QUrl m_address;
  TickerDownloadLimits m_limits;
  QList<QSslCertificate> m_authorities;
  Delivery m_deliver;
};
