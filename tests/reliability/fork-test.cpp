// A child forked from an attached process, without exec, attaches to
// nothing: kiv_attach_dbus and every request return -1 at once (GLib's
// D-Bus state does not survive the fork). The parent keeps its events and
// requests.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include "fake-service.h"
#include "figure.h"
#include "kiv.h"
#include "private-bus.h"
#include "reliability-support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::atomic<int> g_events{0};
void on_share_message(int32_t, int32_t, int32_t) { g_events.fetch_add(1); }

// Child exit codes: which check failed.
enum ChildStatus {
  kChildOk = 0,
  kAttachNotRefused = 10,
  kAttachSlow,
  kRequestNotRefused,
  kRequestSlow,
  kWrongReason
};

int child_checks() {
  auto start = Clock::now();
  if (kiv_attach_dbus() != -1) return kAttachNotRefused;
  if (Clock::now() - start > 1s) return kAttachSlow;
  start = Clock::now();
  if (kiv_report_driving_status(1) != -1) return kRequestNotRefused;
  if (Clock::now() - start > 1s) return kRequestSlow;
  if (kiv_last_error() != KIV_ERROR_FORKED) return kWrongReason;
  kiv_detach_dbus();  // does nothing, and must not block either
  return kChildOk;
}

// The child's verdict, read from `fd`; -1 when none came within the bound.
// (Not its exit status: valgrind's leak check of a forked child would
// change that.) The child is reaped either way.
int child_verdict(pid_t pid, int fd) {
  pollfd p{fd, POLLIN, 0};
  unsigned char verdict = 0;
  const bool got = poll(&p, 1, 30000) == 1 && read(fd, &verdict, 1) == 1;
  if (!got) kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return got ? verdict : -1;
}

TEST(Fork, ChildRefusesAtOnceParentCarriesOn) {
  qxtest::FakeService service;
  kiv_reg_share_message_cb(on_share_message);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::keep_alive_when_bus_closes();
  ASSERT_EQ(kiv_report_driving_status(1), 0);

  int verdict_pipe[2];
  ASSERT_EQ(pipe(verdict_pipe), 0);
  fflush(stdout);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const unsigned char verdict = child_checks();
    fflush(stdout);
    if (write(verdict_pipe[1], &verdict, 1) != 1) _exit(1);
    _exit(0);  // no exit handlers: they belong to the parent
  }
  close(verdict_pipe[1]);
  EXPECT_EQ(child_verdict(pid, verdict_pipe[0]), kChildOk);
  close(verdict_pipe[0]);

  // The parent: requests and events as before.
  EXPECT_EQ(kiv_report_driving_status(2), 0);
  const int before = g_events.load();
  qxcore_dbus_emit_core_share_message_cb(service.skeleton(), 1, 2, 3);
  EXPECT_TRUE(qxtest::wait_until([&] { return g_events.load() > before; }));
  qxtest::figure(
      "fork: child refused attach and request at once, parent kept events and requests\n");
}

}  // namespace
