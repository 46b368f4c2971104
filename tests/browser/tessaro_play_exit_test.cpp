// How tessaro-play ends when the user stops it, on a real X display of its own (xvfb-run):
// Ctrl-C while it looks for a game that is not there prints the counts and exits 130, and a
// display without the XTest extension, where its clicks and keys would do nothing, is named in
// a warning.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/browser/child_process.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/temp_dir.h"

namespace browser_test {
namespace {

constexpr int kInterruptedStatus = 130;
constexpr std::chrono::milliseconds kEndTimeout{40000};
constexpr const char* kWarning = "the display has no XTest extension";

// Starts the runner in the background, waits until it has said where its settings come from
// (its Ctrl-C handler is in place by then), interrupts it as Ctrl-C does, and ends with its
// exit status. The output file is $1; the runner is $0.
constexpr const char* kInterruptScript = R"(
"$0" --play --games 1 &
runner=$!
tries=0
until grep -q "settings from" "$1"; do
  tries=$((tries + 1))
  [ "$tries" -gt 300 ] && break
  sleep 0.1
done
kill -INT "$runner"
wait "$runner"
)";

TEST(TessaroPlayExitTest, CtrlCPrintsTheCountsAndExits130AndAMissingXTestIsNamed) {
  const struct {
    const char* serverArguments;
    bool warned;
  } cases[] = {
      {"-screen 0 1024x768x24 -nolisten tcp", false},
      {"-screen 0 1024x768x24 -nolisten tcp -extension XTEST", true},
  };
  for (const auto& c : cases) {
    const TempDir dir;
    const std::string output = (dir.Path() / "tessaro-play.out").string();
    ChildProcess runner({.arguments = {"xvfb-run", "-a", "-s", c.serverArguments, "sh", "-c",
                                       kInterruptScript, TESSARO_PLAY, output},
                         .environment = {"DISPLAY=", "WAYLAND_DISPLAY="},
                         .outputPath = output});
    ASSERT_TRUE(runner.Started());
    WaitUntil([&] { return !runner.IsRunning(); }, kEndTimeout);
    ASSERT_FALSE(runner.IsRunning()) << ReadFile(output);
    const int status = runner.Stop();
    const std::string printed = ReadFile(output);
    EXPECT_EQ(status, kInterruptedStatus) << c.serverArguments << ":\n" << printed;
    EXPECT_NE(printed.find("games=0 tokens=0 best=0"), std::string::npos) << printed;
    EXPECT_EQ(printed.find(kWarning) != std::string::npos, c.warned) << printed;
  }
}

}  // namespace
}  // namespace browser_test
