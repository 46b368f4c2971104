// scripts/serve-game: the page's files and nothing else, and one checked JSON line per
// finished game posted to /result.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/browser/child_process.h"
#include "tests/browser/local_http.h"
#include "tests/browser/temp_dir.h"

namespace browser_test {
namespace {

// A valid result's fields, as JSON, in the order the server logs them.
const std::vector<std::pair<std::string, std::string>> kValidFields = {
    {"seed", "12345"},         {"level", R"("quick")"}, {"board", "3"}, {"outcome", R"("win")"},
    {"screen", R"("result")"}, {"tokens", "40"},        {"opened", "9"}};

// The valid result with one field's value replaced by the given JSON, or left out when that
// JSON is empty.
std::string ResultWith(std::string_view field = {}, std::string_view json = {}) {
  std::string result;
  for (const auto& [name, value] : kValidFields) {
    if (name == field && json.empty()) continue;
    result += (result.empty() ? "{\"" : ",\"") + name + "\":";
    result += name == field ? std::string(json) : value;
  }
  return result + "}";
}

const std::string kValidResult = ResultWith();

// A POST to /result with the given header lines (each ending in CRLF) and body.
std::string ResultPost(const std::string& headers, const std::string& body) {
  return "POST /result HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers + "\r\n" +
         body;
}

// The Python interpreter itself, not a wrapper on PATH that would need PATH to run.
std::string PythonInterpreter() {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen("python3 -c 'import sys; print(sys.executable)'", "r"), ::pclose);
  if (!pipe) return {};
  char line[4096] = {};
  if (std::fgets(line, sizeof line, pipe.get()) == nullptr) return {};
  std::string path(line);
  while (!path.empty() && path.back() == '\n') path.pop_back();
  return path;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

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
    options.outputPath = OutputPath().string();
    m_server = std::make_unique<ChildProcess>(options);
    ASSERT_TRUE(m_server->Started());
    ASSERT_TRUE(WaitForPort(m_port, std::chrono::milliseconds(10000)))
        << "serve-game did not listen; is the page built in " << GLIMFIELD_PAGE_DIR << "?";
  }

  std::filesystem::path LogPath() const { return m_dir.Path() / "results.jsonl"; }
  std::filesystem::path OutputPath() const { return m_dir.Path() / "serve-game.log"; }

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
      {"a missing field", ResultWith("tokens")},
      {"a missing board", ResultWith("board")},
      {"a negative seed", ResultWith("seed", "-1")},
      {"a seed past 32 bits", ResultWith("seed", "4294967296")},
      {"a seed given as text", ResultWith("seed", R"("1")")},
      {"board 0", ResultWith("board", "0")},
      {"a board given as text", ResultWith("board", R"("3")")},
      {"a boolean count", ResultWith("tokens", "true")},
      {"a fractional count", ResultWith("opened", "1.5")},
      {"an unknown level", ResultWith("level", R"("huge")")},
      {"an unknown outcome", ResultWith("outcome", R"("draw")")},
      {"an unknown screen", ResultWith("screen", R"("other")")},
      {"a list for a level", ResultWith("level", R"(["quick"])")},
      {"deep nesting", std::string(3000, '[')},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(HttpRequest(m_port, "POST", "/result", test.body).status, 400) << test.what;
  }
  EXPECT_EQ(HttpRequest(m_port, "POST", "/elsewhere", kValidResult).status, 404);
  EXPECT_TRUE(LoggedLines().empty());
}

// Lengths that are no plain ASCII number within the 4 KiB cap get 400, never a traceback.
TEST_F(ServeGameTest, RefusesAMalformedContentLength) {
  const struct {
    const char* what;
    std::string headers;
  } cases[] = {
      {"none", ""},
      {"empty", "Content-Length: \r\n"},
      {"Arabic-Indic digits in UTF-8", "Content-Length: \xD9\xA9\xD9\xA0\r\n"},
      {"superscript two in Latin-1", "Content-Length: \xB2\r\n"},
      {"a plus sign", "Content-Length: +90\r\n"},
      {"a minus sign", "Content-Length: -1\r\n"},
      {"an underscore", "Content-Length: 9_0\r\n"},
      {"hexadecimal", "Content-Length: 0x5a\r\n"},
      {"over the 4 KiB cap", "Content-Length: 4097\r\n"},
      {"absurdly long", "Content-Length: 99999999999999999999999999\r\n"},
      {"more digits than Python converts", "Content-Length: " + std::string(5000, '1') + "\r\n"},
      {"two lengths", "Content-Length: 90\r\nContent-Length: 91\r\n"},
  };
  for (const auto& test : cases) {
    const std::string request =
        ResultPost("Content-Type: application/json\r\n" + test.headers, kValidResult);
    EXPECT_EQ(HttpSend(m_port, request).status, 400) << test.what;
  }
  EXPECT_TRUE(LoggedLines().empty());
  EXPECT_EQ(ReadText(OutputPath()).find("Traceback"), std::string::npos);
}

// Only a JSON body is taken, so that a form on any other page cannot post a result: a form can
// only send the form kinds or text/plain.
TEST_F(ServeGameTest, TakesOnlyJsonResults) {
  const struct {
    const char* contentType;  // the header lines, "" for none
    int status;
  } cases[] = {
      {"", 415},
      {"Content-Type: text/plain\r\n", 415},
      {"Content-Type: application/x-www-form-urlencoded\r\n", 415},
      {"Content-Type: multipart/form-data; boundary=x\r\n", 415},
      {"Content-Type: text/plain; x=application/json\r\n", 415},
      {"Content-Type: application/jsonp\r\n", 415},
      {"Content-Type: application/json\r\nContent-Type: text/plain\r\n", 415},
      {"Content-Type: application/json; charset=utf-8\r\n", 204},
      {"Content-Type: Application/JSON\r\n", 204},
  };
  int accepted = 0;
  for (const auto& test : cases) {
    const std::string headers = std::string(test.contentType) +
                                "Content-Length: " + std::to_string(kValidResult.size()) + "\r\n";
    EXPECT_EQ(HttpSend(m_port, ResultPost(headers, kValidResult)).status, test.status)
        << test.contentType;
    accepted += test.status == 204;
  }
  EXPECT_EQ(LoggedLines(), std::vector<std::string>(accepted, kValidResult));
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

// A checkout without a built page, on a system without emscripten: serve-game says what is
// missing and where it comes from, and fails.
TEST(ServeGameWithoutPageTest, SaysThatEmscriptenIsMissing) {
  const TempDir checkout;
  std::filesystem::create_directories(checkout.Path() / "scripts");
  std::filesystem::create_directories(checkout.Path() / "bin");
  std::filesystem::copy_file(TESSARO_SOURCE_DIR "/scripts/serve-game",
                             checkout.Path() / "scripts" / "serve-game");
  const std::string python = PythonInterpreter();
  ASSERT_FALSE(python.empty());
  ChildOptions options;
  options.arguments = {python, (checkout.Path() / "scripts" / "serve-game").string()};
  options.environment = {"PATH=" + (checkout.Path() / "bin").string()};
  options.outputPath = (checkout.Path() / "output.log").string();
  ChildProcess server(options);
  ASSERT_TRUE(server.Started());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (server.IsRunning() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(server.Stop(), 1);
  const std::string output = ReadText(checkout.Path() / "output.log");
  EXPECT_NE(output.find("emcc"), std::string::npos) << output;
  EXPECT_NE(output.find("scripts/setup"), std::string::npos) << output;
  EXPECT_EQ(output.find("Traceback"), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(checkout.Path() / "build"));
}

}  // namespace
}  // namespace browser_test
