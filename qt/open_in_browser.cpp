#include "qt/open_in_browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>

void OpenWithDesktop(const QUrl& url) {
  if (QDesktopServices::openUrl(url)) return;
  // The platform plugin may lack the service, or the desktop found no program: xdg-open
  // decides on its own then, and a failure of it is silent.
  const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
  QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{target});
}

PageOpener QtPageOpener(const std::function<void(const QUrl& url)>& opener) {
  return {
      .openAddress =
          [opener](const std::string& address) {
            const QUrl url(QString::fromStdString(address));
            if (url.isValid()) opener(url);
          },
      .openDocument =
          [opener](const std::filesystem::path& file) {
            opener(QUrl::fromLocalFile(QString::fromStdString(file.string())));
          },
  };
}
