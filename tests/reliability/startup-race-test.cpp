// Start-up race: a signal that the service emits the moment kiv_attach_dbus
// has returned 0 reaches the callback registered before attach. Each cycle
// is a fresh process (qxrel-host startup), since an attachment lasts for the
// life of a process; no sleep separates attach and emission.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "child-process.h"
#include "figure.h"
#include "private-bus.h"

using namespace std::chrono_literals;

namespace {

constexpr int kCycles = 300;
constexpr int kParallel = 4;

TEST(StartupRace, SignalRightAfterAttachReachesCallback) {
  // Cycles run in parallel, each on a bus of its own: every cycle's service
  // must own com.core.qx, and only one connection per bus can.
  std::vector<std::unique_ptr<qxtest::PrivateBus>> buses;
  std::vector<std::string> envs;
  for (int i = 0; i < kParallel; ++i) {
    buses.push_back(std::make_unique<qxtest::PrivateBus>());
    envs.push_back("DBUS_SESSION_BUS_ADDRESS=" + buses.back()->address());
  }
  int delivered = 0, lost = 0;
  for (int done = 0; done < kCycles;) {
    std::vector<std::unique_ptr<qxtest::ChildProcess>> batch;
    const int n = std::min(kParallel, kCycles - done);
    for (int i = 0; i < n; ++i)
      batch.push_back(std::make_unique<qxtest::ChildProcess>(
          qxtest::helper_command("qxrel-host", {"startup"}), std::vector<std::string>{envs[i]}));
    for (auto &child : batch) {
      std::string line;
      bool said = child->wait_for_line("startup", line, 60s);
      int status = child->wait_exit(60s);
      if (said && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        ++delivered;
      else {
        ++lost;
        ADD_FAILURE() << "cycle " << done << ": \"" << line << "\", status " << status;
      }
      ++done;
    }
    // The service is a fresh process each time, so the first failure says
    // enough; stop early rather than repeat it hundreds of times.
    if (lost > 3) break;
  }
  qxtest::figure(
      "startup-race: %d attach cycles, %d signals delivered right after attach, %d lost\n",
      delivered + lost, delivered, lost);
  EXPECT_EQ(lost, 0);
}

}  // namespace
