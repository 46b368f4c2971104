#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>
#include <chrono>

class QNetworkReply;

// What one download of the ticker file may take.
struct TickerDownloadLimits {
  // The largest file accepted; a longer one is refused as a whole.
  qint64 maxBytes = 64 * 1024;
  // From the request to the last byte, and the longest time without any progress.
  std::chrono::milliseconds timeLimit{20000};
  int maxRedirects = 5;
};

// One fetch of an https address into memory, on the event loop of the thread the object lives
// on. Only https is fetched, with Qt's certificate and host-name checks: any other address, a
// redirect to anything but https, a failed check, an HTTP error, a file over the size cap and
// a download over the time limit all end without a body.
//
// extraAuthorities are trusted beside the system's certificate authorities.
class TickerDownload : public QObject {
  Q_OBJECT

 public:
  explicit TickerDownload(TickerDownloadLimits limits,
                          QList<QSslCertificate> extraAuthorities = {});
  // Aborts a fetch still under way; Finished does not follow.
  ~TickerDownload() override;
  TickerDownload(const TickerDownload&) = delete;
  TickerDownload& operator=(const TickerDownload&) = delete;

  // Starts the fetch. Finished follows exactly once, always from the event loop.
  void Fetch(const QUrl& address);

 signals:
  void Finished(bool ok, const QByteArray& body);

 private:
  QNetworkRequest MakeRequest(const QUrl& address) const;
  void OnRedirected(const QUrl& target);
  void CheckAnnouncedSize();
  void ReadArrived();
  void OnReplyFinished();
  // Ends the fetch without a body.
  void Refuse();
  void Finish(bool ok);

  TickerDownloadLimits m_limits;
  QList<QSslCertificate> m_extraAuthorities;
  QNetworkAccessManager m_manager;
  QTimer m_deadline;
  // Owned by the manager; null when no reply is under way.
  QNetworkReply* m_reply = nullptr;
  QByteArray m_body;
  bool m_refused = false;
  bool m_finished = false;
};
