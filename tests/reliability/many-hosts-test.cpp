// Many head-unit processes against one core service: 8 host processes with 4
// request threads each, while the service broadcasts 10,000 numbered
// signals. Every host must get every signal exactly once and in order, and
// every request its reply.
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

constexpr int kHosts = 8;
constexpr int kThreads = 4;
// Per host this makes 4 x 250 = 1000 requests, so a full run adds up to 8000 answered requests and
// 8 x 10000 = 80000 deliveries.
constexpr int kRequestsPerThread = 250;
constexpr int kSignals = 10000;

TEST(ManyHosts, EverySignalOnceAndInOrderEveryRequestAnswered) {
  const std::string env = "DBUS_SESSION_BUS_ADDRESS=" + qxtest::shared_bus().address();
  std::string line;

  qxtest::ChildProcess service(qxtest::helper_command("qxrel-service", {"1"}), {env});
  ASSERT_TRUE(service.wait_for_line("ready", line, 60s)) << "service did not start";

  std::vector<std::unique_ptr<qxtest::ChildProcess>> hosts;
  for (int i = 0; i < kHosts; ++i)
    hosts.push_back(std::make_unique<qxtest::ChildProcess>(
        qxtest::helper_command(
            "qxrel-host", {"many", std::to_string(kThreads), std::to_string(kRequestsPerThread),
                           std::to_string(kSignals)}),
        std::vector<std::string>{env}));
  // All hosts are started before the first wait, so they attach concurrently.
  for (int i = 0; i < kHosts; ++i)
    ASSERT_TRUE(hosts[i]->wait_for_line("attached", line, 60s)) << "host " << i << ": " << line;

  // attach returns before the signals are wired: probe until every host has
  // seen a probe, so that none can miss the start of the broadcast.
  std::vector<bool> synced(kHosts, false);
  int n_synced = 0;
  auto deadline = std::chrono::steady_clock::now() + 60s;
  while (n_synced < kHosts && std::chrono::steady_clock::now() < deadline) {
    // Repeating the probe is harmless: a host only sets a flag on it, outside the broadcast's
    // sequence check, and prints "synced" once.
    ASSERT_TRUE(service.send_line("sync"));
    for (int i = 0; i < kHosts; ++i)
      if (!synced[i] && hosts[i]->read_line(line, 5ms)) {
        ASSERT_EQ(line, "synced") << "host " << i;
        synced[i] = true;
        ++n_synced;
      }
  }
  ASSERT_EQ(n_synced, kHosts) << "not every host got its signals wired";

  // The time runs until the last host has exited. Hosts start their requests as soon as they are
  // synced, so some of that work may precede it.
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(service.send_line("broadcast " + std::to_string(kSignals)));
  ASSERT_TRUE(service.wait_for_line("broadcast-done", line, 120s));

  long delivered = 0, requests_ok = 0;
  for (int i = 0; i < kHosts; ++i) {
    // The bound exceeds the 180 s a host itself waits for signals after its requests are done, so
    // a host that lost signals can still report its counts.
    ASSERT_TRUE(hosts[i]->wait_for_line("result", line, 300s)) << "host " << i << " hung";
    int signals = 0, order_errors = 0, requests = 0, ok = 0, failed = 0;
    ASSERT_EQ(sscanf(line.c_str(), "result signals=%d order_errors=%d requests=%d ok=%d failed=%d",
                     &signals, &order_errors, &requests, &ok, &failed),
              5)
        << line;
    // A host reports the next sequence number it expects, not a raw count. If signal 5 were lost,
    // it would stay at 5 and count 6 to 9999 as 9994 order errors.
    EXPECT_EQ(signals, kSignals) << "host " << i;
    EXPECT_EQ(order_errors, 0) << "host " << i << ": duplicate, missing or reordered signals";
    EXPECT_EQ(ok, kThreads * kRequestsPerThread) << "host " << i;
    EXPECT_EQ(failed, 0) << "host " << i;
    // The host's exit code repeats its own verdict on these counts; waiting for it also catches a
    // crash or hang after the result line.
    int status = hosts[i]->wait_exit(60s);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "host " << i << " status " << status;
    delivered += signals;
    requests_ok += ok;
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  start)
                .count();
  service.close_stdin();
  service.wait_exit(30s);
  qxtest::figure(
      "many-hosts: %d hosts x %d threads, %d signals broadcast, %ld delivered, "
      "%ld requests answered, %lld ms\n",
      kHosts, kThreads, kSignals, delivered, requests_ok, static_cast<long long>(ms));
}

}  // namespace
