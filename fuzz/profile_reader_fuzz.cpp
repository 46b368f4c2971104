// Feeds arbitrary bytes to the settings reader as the settings file, reads every option and the
// Rooms section through CConfig, then writes one option and checks that it reads back as
// written while nothing else read from the file changed. The buffers of the profile calls are
// mostly shrunk to a size the input chooses, so that short inputs, which run fast, reach their
// limits as a 32767-character value would reach the real ones.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "settings/config.h"
#include "settings/play_speed.h"
#include "settings/profile_calls.h"
#include "settings/profile_edit.h"
#include "settings/profile_text.h"
#include "settings/program_options.h"
#include "settings/section_names.h"
#include "settings/start_expanded.h"

namespace {

// The profile calls over one text held in memory, with buffers of at most bufferSize.
class TextProfileFile : public ProfileFile {
 public:
  TextProfileFile(std::string text, std::size_t bufferSize)
      : m_text(std::move(text)), m_bufferSize(bufferSize) {}

  int GetPrivateProfileIntA(std::string_view section, std::string_view key, int defaultValue,
                            const std::filesystem::path&) const override {
    return ProfileIntFromText(m_text, section, key, defaultValue);
  }
  std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                       std::string_view defaultValue, std::size_t bufferSize,
                                       const std::filesystem::path&) const override {
    return ProfileStringFromText(m_text, section, key, defaultValue,
                                 std::min(bufferSize, m_bufferSize));
  }
  std::string GetPrivateProfileSectionA(std::string_view section, std::size_t bufferSize,
                                        const std::filesystem::path&) const override {
    return ProfileSectionFromText(m_text, section, std::min(bufferSize, m_bufferSize));
  }
  bool WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                  std::string_view value, const std::filesystem::path&) override {
    m_text = SetProfileValue(m_text, section, key, value);
    return true;
  }

 private:
  std::string m_text;
  std::size_t m_bufferSize;
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Every line lies inside the text, in order, and the lines cover it to its end.
void CheckLines(std::string_view text) {
  ProfileLineReader reader(text);
  ProfileLine line;
  std::size_t previous = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark is skipped
  while (reader.Next(line)) {
    Check(line.begin == previous && line.begin <= line.end && line.end <= line.next);
    Check(line.next <= text.size());
    Check(line.name.empty() || (line.name.data() >= text.data() + line.begin &&
                                line.name.data() + line.name.size() <= text.data() + line.end));
    previous = line.next;
  }
  Check(previous == text.size());
}

struct Reading {
  ProgramOptions options;
  int playSpeedMin = 0;
  bool startsExpanded = false;
  std::vector<std::string> roomNames;
  std::vector<std::string> roomAddresses;
};

Reading ReadEverything(const CConfig& config, std::size_t bufferSize) {
  Reading reading;
  reading.options = LoadOptions(config);
  reading.playSpeedMin = ReadPlaySpeedMin(config);
  reading.startsExpanded = ReadStartsExpanded(config);
  const int rooms = config.ReadSection(kRoomsSection, reading.roomNames, reading.roomAddresses);
  Check(rooms == static_cast<int>(reading.roomNames.size()));
  Check(reading.roomNames.size() == reading.roomAddresses.size());
  Check(reading.options.SoundFile.size() < bufferSize);
  Check(reading.playSpeedMin > 0);
  return reading;
}

// What reading a written value gives: its first line, cut to the buffer.
std::string AsReadBack(std::string_view value, std::size_t bufferSize) {
  value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
  return std::string(value.substr(0, bufferSize - 1));
}

// A buffer of 1 to 255 characters, or the real one.
std::size_t ChooseBufferSize(FuzzedDataProvider& input) {
  const auto size = input.ConsumeIntegral<std::uint8_t>();
  return size == 0 ? CConfig::kBufferSize : size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t bufferSize = ChooseBufferSize(input);
  const std::string soundFile = input.ConsumeRandomLengthString(80);
  const std::string text = input.ConsumeRemainingBytesAsString();
  CheckLines(text);

  TextProfileFile profile(text, bufferSize);
  CConfig config(profile, "Glimfield.ini");
  const Reading before = ReadEverything(config, bufferSize);

  config.WriteString(kOptionsSection, "SoundFile", soundFile);
  Reading after = ReadEverything(config, bufferSize);
  Check(after.options.SoundFile == AsReadBack(soundFile, bufferSize));
  after.options.SoundFile = before.options.SoundFile;
  Check(after.options == before.options);
  Check(after.playSpeedMin == before.playSpeedMin);
  Check(after.startsExpanded == before.startsExpanded);
  Check(after.roomNames == before.roomNames && after.roomAddresses == before.roomAddresses);
  return 0;
}
