#pragma once

#include <QSoundEffect>
#include <memory>
#include <string>

// Plays wave files for the program: the start-up sound and the options dialog's test button.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing the file once and returns at once; a missing or unplayable file, or a
  // machine without a sound device, plays nothing and reports nothing.
  virtual void Play(const std::string& path) = 0;
};

// SoundPlayer through Qt Multimedia. The sound device is opened at the first sound, so a
// program that plays none never touches it.
class QtSoundPlayer : public SoundPlayer {
 public:
  void Play(const std::string& path) override;

 private:
  std::unique_ptr<QSoundEffect> m_effect;
};
