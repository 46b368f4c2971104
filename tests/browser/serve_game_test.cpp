// scripts/serve-game: the page's files and nothing else, and one checked JSON line per
// finished game posted to /result.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/browser/child_process.h"
#include "tests/browser/local_http.h"
#include "tests/browser/temp_dir.h"

namespace browser_test {
namespace {

const std::string kValidResult =
    R"({"seed":12345,"level":"quick","outcome":"win","screen":"result","tokens":40,"opened":9})";

class ServeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_dir.Path().empty());
    m_port = FreePort();
    ChildOptions options;
    options.arguments = {"python3", TESSARO_SOURCE_DIR "/scripts/serve-game",
                         "--port",  std::to_string(m_port),
                         "--log",   LogPath().string(),
                         "--root",  GLIMFIELD_PAGE_DIR};
    options.outputPath = (m_dir.Path() / "serve-game.log").string();
    m_server = std::make_unique<ChildProcess>(options);
    ASSERT_TRUE(m_server->Started());
    ASSERT_TRUE(WaitForPort(m_port, std::chrono::milliseconds(10000)))
        << "serve-game did not listen; is the page built in " << GLIMFIELD_PAGE_DIR << "?";
  }

  std::filesystem::path LogPath() const { return m_dir.Path() / "results.jsonl"; }

  std::vector<std::string> LoggedLines() const {
    std::ifstream file(LogPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  TempDir m_dir;
  int m_port = 0;
  std::unique_ptr<ChildProcess> m_server;
};

TEST_F(ServeGameTest, RecordsAFinishedGameAsOneLineOfItsKnownFields) {
  const std::string withExtra = kValidResult.substr(0, kValidResult.size() - 1) +
                                R"(,"note":"dropped","nested":{"a":[1,2]}})";
  EXPECT_EQ(HttpRequest(m_port, "POST", "/result", withExtra).status, 204);
  EXPECT_EQ(HttpRequest(m_port, "POST", "/result", kValidResult).status, 204);
  EXPECT_EQ(LoggedLines(), (std::vector<std::string>{kValidResult, kValidResult}));
}

TEST_F(ServeGameTest, RefusesWhatIsNotAFinishedGame) {
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"not JSON", "seed=1"},
      {"a JSON array", "[1, 2]"},
      {"NaN", "NaN"},
      {"a missing field", R"({"seed":1,"level":"quick","outcome":"win","screen":"result"})"},
      {"a negative seed",
       R"({"seed":-1,"level":"quick","outcome":"win","screen":"result","tokens":0,"opened":0})"},
      {"a seed past 32 bits", R"({"seed":4294967296,"level":"quick","outcome":"win",)"
                              R"("screen":"result","tokens":0,"opened":0})"},
      {"a seed given as text",
       R"({"seed":"1","level":"quick","outcome":"win","screen":"result","tokens":0,"opened":0})"},
      {"a boolean count",
       R"({"seed":1,"level":"quick","outcome":"win","screen":"result","tokens":true,"opened":0})"},
      {"a fractional count",
       R"({"seed":1,"level":"quick","outcome":"win","screen":"result","tokens":1.5,"opened":0})"},
      {"an unknown level",
       R"({"seed":1,"level":"huge","outcome":"win","screen":"result","tokens":0,"opened":0})"},
      {"an unknown outcome",
       R"({"seed":1,"level":"quick","outcome":"draw","screen":"result","tokens":0,"opened":0})"},
      {"an unknown screen",
       R"({"seed":1,"level":"quick","outcome":"win","screen":"other","tokens":0,"opened":0})"},
      {"a list for a level",
       R"({"seed":1,"level":["quick"],"outcome":"win","screen":"result","tokens":0,"opened":0})"},
      {"deep nesting", std::string(3000, '[')},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(HttpRequest(m_port, "POST", "/result", test.body).status, 400) << test.what;
  }
  EXPECT_EQ(
      HttpSend(m_port, "POST /result HTTP/1.1\r\nHost: x\r\nContent-Length: 4097\r\n\r\n").status,
      400)
      << "a body over 4 KiB";
  EXPECT_EQ(HttpRequest(m_port, "POST", "/elsewhere", kValidResult).status, 404);
  EXPECT_TRUE(LoggedLines().empty());
}

TEST_F(ServeGameTest, ServesThePageFilesOnly) {
  const HttpReply page = HttpRequest(m_port, "GET", "/?seed=1&level=quick");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<title>Glimfield</title>"), std::string::npos);
  EXPECT_EQ(HttpRequest(m_port, "GET", "/glimfield.wasm").status, 200);
  EXPECT_EQ(HttpRequest(m_port, "GET", "/glimfield_page.js").status, 200);
  for (const char* path : {"/../CMakeLists.txt", "/%2e%2e/x.js", "/CMakeFiles/", "/nothing.html",
                           "//etc/passwd", "/index.txt"}) {
    EXPECT_EQ(HttpRequest(m_port, "GET", path).status, 404) << path;
  }
}

TEST_F(ServeGameTest, EndsCleanlyOnSigterm) {
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(m_server->Stop(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
}

}  // namespace
}  // namespace browser_test
