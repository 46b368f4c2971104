#include "qt/sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Whether the file is a readable wave file: a RIFF container of the WAVE form.
bool IsWaveFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = file.read(12);
  return header.size() == 12 && header.startsWith("RIFF") && header.endsWith("WAVE");
}

}  // namespace

void QtSoundPlayer::Play(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (!IsWaveFile(file)) return;
  if (!m_effect) m_effect = std::make_unique<QSoundEffect>();
  m_effect->stop();
  // A sound that is still loading plays as soon as it has loaded; one that cannot be decoded
  // ends in the error state without a sound.
  m_effect->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
  m_effect->play();
}
