#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/x11/x11_process_setup.h"
#include "tests/browser/child_process.h"
#include "tests/browser/temp_dir.h"
#include "tests/browser/virtual_display.h"
#include "tests/x11/x11_test_desktop.h"

namespace x11_test {
namespace {

constexpr std::chrono::milliseconds kTimeout{10000};

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The X server goes away while a program reads from it with two threads: the program ends
// with one line saying so and its own exit status, never with a crash, a hang or a second
// message from the other thread. Each round is a fresh server and program, as the thread
// that notices first differs from run to run.
TEST(X11ConnectionLossTest, ServerKilledWhileReadingEndsTheProgramWithOneMessage) {
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const browser_test::TempDir dir;
    auto server = std::make_unique<browser_test::VirtualDisplay>(
        320, 240, (dir.Path() / "xvfb.log").string(), kTimeout);
    ASSERT_TRUE(server->Started());
    const std::string display = server->Name();
    const std::filesystem::path output = dir.Path() / "helper.log";
    browser_test::ChildOptions options;
    options.arguments = {TESSARO_X11_READING_HELPER, display};
    options.outputPath = output.string();
    browser_test::ChildProcess helper(options);
    ASSERT_TRUE(helper.Started());
    ASSERT_TRUE(WaitUntil([&] { return ReadAll(output) == "ready\n"; }, kTimeout))
        << ReadAll(output);

    server.reset();
    EXPECT_TRUE(WaitUntil([&] { return !helper.IsRunning(); }, kTimeout));
    // -1 would be a crash (a signal); 0 would be the Stop's own SIGTERM ending a hang.
    EXPECT_EQ(helper.Stop(), kLostConnectionExitStatus);
    EXPECT_EQ(ReadAll(output),
              "ready\ntessaro: lost the connection to the X display " + display + "\n");
  }
}

}  // namespace
}  // namespace x11_test
