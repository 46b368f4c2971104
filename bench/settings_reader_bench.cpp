#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/lower_bound_reporter.h"
#include "settings/config.h"
#include "settings/profile_calls.h"

namespace {

// A settings file of about size bytes: the options, then sections the program does not know
// (entries, comments, blank lines, CRLF), then the Rooms section last, so that finding it, or
// finding that a key is missing, reads the whole text.
std::string SettingsText(std::size_t size) {
  std::string text = "[OPTIONS]\r\nPlaySpeed=1000\r\nSoundFile=Lumotek.wav\r\n\r\n";
  for (int section = 0; text.size() < size; ++section) {
    text += "[Filler " + std::to_string(section) + "]\r\n; kept as it is\r\n";
    for (int key = 0; key < 8; ++key) {
      text += "Key" + std::to_string(key) + " = some value " + std::to_string(section) + "\r\n";
    }
    text += "\r\n";
  }
  text += "[PogoRooms]\r\n";
  for (int room = 0; room < 20; ++room) {
    text +=
        "Room " + std::to_string(room) + "=https://example.test/" + std::to_string(room) + "\r\n";
  }
  return text;
}

void ReadRooms(benchmark::State& state, std::size_t size) {
  const std::string text = SettingsText(size);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProfileSectionFromText(text, "PogoRooms", CConfig::kBufferSize));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ReadMissingKey(benchmark::State& state, std::size_t size) {
  const std::string text = SettingsText(size);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProfileIntFromText(text, "PogoRooms", "Missing", 7));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Every reading takes in the whole text once; copying it is the floor.
void CopyText(benchmark::State& state, std::size_t size) {
  const std::string text = SettingsText(size);
  for (auto _ : state) {
    std::string copy = text;
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Register(const std::string& name, void (*reading)(benchmark::State&, std::size_t)) {
  for (const std::size_t size :
       {std::size_t{1} << 10, std::size_t{1} << 14, std::size_t{1} << 18, std::size_t{1} << 22}) {
    const std::string sized = name + "/" + std::to_string(size);
    benchmark::RegisterBenchmark(sized.c_str(), reading, size);
    benchmark::RegisterBenchmark((sized + LowerBoundReporter::kSuffix).c_str(), CopyText, size);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register("ReadRooms", ReadRooms);
  Register("ReadMissingKey", ReadMissingKey);
  return RunBenchmarksWithLowerBounds(argc, argv);
}
