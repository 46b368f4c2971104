// The core's pictures and strings read from the program's own Windows resources come back as
// the files of res/ and the texts of the string table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "res/bitmap_resources.h"
#include "res/string_table.h"

namespace {

const std::filesystem::path kBitmapFolder =
    std::filesystem::path(TESSARO_SOURCE_DIR) / "res" / "bitmaps";

std::vector<std::byte> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> chars{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  std::vector<std::byte> bytes(chars.size());
  std::ranges::transform(chars, bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
  return bytes;
}

bool SameBytes(std::span<const std::byte> a, std::span<const std::byte> b) {
  return std::ranges::equal(a, b);
}

TEST(CoreResources, EveryBitmapComesBackAsItsFile) {
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kBitmapFolder)) {
    const int id = std::stoi(entry.path().stem().string());
    const std::vector<std::byte> file = FileBytes(entry.path());
    ASSERT_FALSE(file.empty()) << entry.path();
    EXPECT_TRUE(SameBytes(FindBitmapResource(id), file)) << id;
    // The second look is served from the kept copy, at the same place.
    EXPECT_EQ(FindBitmapResource(id).data(), FindBitmapResource(id).data()) << id;
    ++compared;
  }
  EXPECT_GT(compared, 100) << "res/bitmaps read from " << kBitmapFolder;
}

TEST(CoreResources, MissingBitmapsAreNothing) {
  for (const int id : {-1, 0, 1, 999, 65535, 65536, 1 << 20}) {
    EXPECT_TRUE(FindBitmapResource(id).empty()) << id;
  }
}

TEST(CoreResources, ThreadsLookingUpTogetherAllSeeTheSameFiles) {
  // Ids no other case has looked at, so that the threads race for the first look.
  constexpr int kIds[] = {5104, 5105, 5110, 5111};
  constexpr int kThreads = 8;
  std::vector<std::vector<const std::byte*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&seen, t, &kIds] {
      for (const int id : kIds) seen[t].push_back(FindBitmapResource(id).data());
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[0]) << "thread " << t;
  for (const int id : kIds) {
    EXPECT_TRUE(
        SameBytes(FindBitmapResource(id), FileBytes(kBitmapFolder / (std::to_string(id) + ".bmp"))))
        << id;
  }
}

TEST(CoreResources, EveryStringComesBackAsTheTableHoldsIt) {
  struct Text {
    int id;
    std::string_view text;
  };
  constexpr Text kTexts[] = {
#define TESSARO_STRING(number, name, text) {number, text},
#include "res/string_texts.inc"
#undef TESSARO_STRING
  };
  for (const Text& entry : kTexts) {
    EXPECT_EQ(LoadResourceString(entry.id), entry.text) << entry.id;
  }
  EXPECT_EQ(LoadResourceString(IDS_GAMES_FORMAT), "Games: %d");
  EXPECT_EQ(LoadResourceString(IDS_WAITING), " Waiting") << "the leading space is kept";
  for (const int id : {-1, 0, 102, 65536}) EXPECT_EQ(LoadResourceString(id), "") << id;
}

}  // namespace
