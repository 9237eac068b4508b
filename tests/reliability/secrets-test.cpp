// The Bluetooth authentication data is a secret: it never appears in any
// output of the library (trace lines, GLib messages, errors) or of the tools
// (JSON lines, messages), whether the service takes it, refuses it or is not
// there, nor when a request is rejected. The service does receive it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "capture.h"
#include "child-process.h"
#include "fake-service.h"
#include "kiv.h"
#include "private-bus.h"
#include "reliability-support.h"

namespace {

const char *const kSecret = "PIN-7Xq93-secret-481516";

TEST(Secrets, AuthDataNeverInLibraryOutput) {
  // Every GLib debug message would be printed too.
  g_setenv("G_MESSAGES_DEBUG", "all", TRUE);
  qxtest::shared_bus();
  auto service = std::make_unique<qxtest::FakeService>();
  std::string out, err;
  {
    qxtest::FdCapture capture_out(1), capture_err(2);
    ASSERT_EQ(kiv_attach_dbus(), 0);
    qxtest::keep_alive_when_bus_closes();
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), 0);  // taken
    service->set_error("send_bt_auth_data");
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), -1);  // refused
    service.reset();
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), -1);  // nobody there
    kiv_detach_dbus();
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), -1);  // between two proxies, maybe
    out = capture_out.text();
    err = capture_err.text();
  }
  EXPECT_NE(out.find("kiv_send_bt_auth_data"), std::string::npos) << "no trace line at all?";
  EXPECT_EQ(out.find(kSecret), std::string::npos) << "secret on stdout:\n" << out;
  EXPECT_EQ(err.find(kSecret), std::string::npos) << "secret on stderr:\n" << err;
}

TEST(Secrets, ServiceReceivesAuthData) {
  // The secret does travel to the service: the test above is not passing
  // because nothing was sent.
  qxtest::FakeService service;
  ASSERT_TRUE(qxtest::wait_until([] { return kiv_send_bt_auth_data(kSecret, 4) == 0; }));
  auto calls = service.calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().method, "send_bt_auth_data");
  EXPECT_NE(calls.back().args.find(kSecret), std::string::npos);
}

#if defined(QXREL_SIM) && defined(QXREL_CLI)
using namespace std::chrono_literals;

// A tool with its standard error merged into the standard output we read.
std::unique_ptr<qxtest::ChildProcess> start_tool(const char *path, std::vector<std::string> args) {
  std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1"};
  for (const auto &word : qxtest::target_command({path})) argv.push_back(word);
  argv.insert(argv.end(), args.begin(), args.end());
  return std::make_unique<qxtest::ChildProcess>(
      argv, std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + qxtest::shared_bus().address()});
}

struct ToolRun {
  int exit_code;
  std::string output;
};

ToolRun run_cli(std::vector<std::string> args, const std::string &stdin_line = {}) {
  auto cli = start_tool(QXREL_CLI, std::move(args));
  if (!stdin_line.empty()) cli->send_line(stdin_line);
  cli->close_stdin();
  std::string out = cli->read_rest(60s);
  int status = cli->wait_exit(60s);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// qxcore-sim and qxcore-cli: the secret on the command line or on standard
// input, taken, refused by the service, with no service, and in requests
// that are rejected for their other arguments.
TEST(Secrets, AuthDataNeverInToolOutput) {
  struct Case {
    const char *name;
    std::vector<std::string> sim_args;  // empty name: no service at all
    bool with_service;
    std::vector<std::string> cli_args;
    bool secret_on_stdin;
    int exit_code;
  };
  const std::string s = kSecret;
  const std::vector<Case> cases = {
      {"taken", {}, true, {"send", "kiv_send_bt_auth_data", s, "3"}, false, 0},
      {"taken from stdin", {}, true, {"send", "send_bt_auth_data", "-", "3"}, true, 0},
      {"refused",
       {"--error", "send_bt_auth_data"},
       true,
       {"send", "kiv_send_bt_auth_data", s, "3"},
       false,
       1},
      {"no service", {}, false, {"send", "kiv_send_bt_auth_data", s, "3"}, false, 1},
      {"bad pairing method", {}, true, {"send", "kiv_send_bt_auth_data", s, "three"}, false, 2},
      {"too few arguments", {}, true, {"send", "kiv_send_bt_auth_data", s}, false, 2},
      {"too many arguments", {}, true, {"send", "kiv_send_bt_auth_data", s, "3", s}, false, 2},
      {"unknown request", {}, true, {"send", "kiv_send_bt_auth_dat", s, "3"}, false, 2},
  };
  for (const auto &c : cases) {
    std::unique_ptr<qxtest::ChildProcess> sim;
    std::string sim_out, line;
    if (c.with_service) {
      sim = start_tool(QXREL_SIM, c.sim_args);
      ASSERT_TRUE(sim->wait_for_line("qxcore-sim: ready", line, 60s)) << c.name;
    }
    ToolRun cli = run_cli(c.cli_args, c.secret_on_stdin ? s : std::string());
    EXPECT_EQ(cli.exit_code, c.exit_code) << c.name << ":\n" << cli.output;
    if (sim) {
      sim->send_line("quit");  // the sim answers what is pending and stops
      sim_out = sim->read_rest(60s);
      sim->wait_exit(60s);
    }
    EXPECT_EQ(cli.output.find(s), std::string::npos) << c.name << ": secret in qxcore-cli output:\n"
                                                     << cli.output;
    EXPECT_EQ(sim_out.find(s), std::string::npos) << c.name << ": secret in qxcore-sim output:\n"
                                                  << sim_out;
    if (c.exit_code == 0) {
      EXPECT_NE(sim_out.find("\"authData\":\"<redacted"), std::string::npos)
          << c.name << ": the sim did not log the call:\n"
          << sim_out;
    }
  }
}

#endif

}  // namespace
