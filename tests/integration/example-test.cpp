// The example hosts against qxcore-sim (the GApplication one in C, the Qt
// one on the Qt adapter, built with Qt 5 and Qt 6): each sees the service,
// answers a focus request from its main loop and quits with 0 when the
// phone disconnects. The Qt one runs with Qt's GLib event dispatcher and
// with QT_NO_GLIB=1, attached after its QCoreApplication exists and before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "child-process.h"
#include "figure.h"
#include "integration-support.h"
#include "private-bus.h"

namespace {

using namespace std::chrono_literals;

// Returns what the host wrote.
std::string reacts_on_its_main_loop_and_exits_zero(std::vector<std::string> argv,
                                                   const char *ready_call = "set_call_availability",
                                                   std::vector<std::string> env = {}) {
  const std::string address = qxtest::shared_bus().address();
  qxtest::Sim sim(address);
  argv.insert(argv.begin() + 1, {"--seconds", "30"});
  env.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
  qxtest::ChildProcess host(qxtest::target_command(argv), env);
  // On "present" the host announces its call availability.
  EXPECT_TRUE(sim.wait_for_call(ready_call, 20s));
  EXPECT_TRUE(sim.command("emit navi_next_turn_cb ('Main Street', 1, 2, '', 90, 1)"));
  EXPECT_TRUE(sim.command("emit navi_focus_cb (2)"));
  EXPECT_TRUE(sim.wait_for_call("set_navi_focus", 20s));
  EXPECT_TRUE(sim.command("emit usb_connect_status_cb (0)"));
  std::string out = host.read_rest(20s);
  EXPECT_EQ(host.wait_exit(20s), 0) << out;
  return out;
}

TEST(Examples, GlibHostReactsOnItsMainLoopAndExitsZero) {
  reacts_on_its_main_loop_and_exits_zero({QXINT_GLIB_HOST});
}

#ifdef QXINT_QT_HOSTS
// Each Qt build of the example, with each dispatcher, attached after the
// application exists and before (then its presence handler, added after the
// attach, hears no first pass: it is ready once it reported the night mode).
TEST(Examples, QtHostReactsOnTheQtThreadWithEitherDispatcherAndExitsZero) {
  std::vector<std::string> hosts;
  for (std::string list = QXINT_QT_HOSTS; !list.empty();) {
    const size_t colon = list.find(':');
    hosts.push_back(list.substr(0, colon));
    list = colon == std::string::npos ? "" : list.substr(colon + 1);
  }
  for (const std::string &host : hosts) {
    const std::string qt = host.find("qt6") != std::string::npos ? "qt6" : "qt5";
    for (const bool no_glib : {false, true}) {
      for (const bool attach_first : {false, true}) {
        const std::string name =
            qt + (no_glib ? "-no-glib" : "-glib") + (attach_first ? "-attach-first" : "");
        SCOPED_TRACE(name);
        std::vector<std::string> argv{host};
        if (attach_first) argv.push_back("--attach-first");
        const std::string out = reacts_on_its_main_loop_and_exits_zero(
            argv, attach_first ? "report_night_mode_data" : "set_call_availability",
            no_glib ? std::vector<std::string>{"QT_NO_GLIB=1"} : std::vector<std::string>{});
        for (const char *line : {"next turn: Main Street", "navi focus 2 taken", "night mode sent",
                                 "phone disconnected"})
          EXPECT_NE(out.find(line), std::string::npos) << line << " in " << out;
        // The example's own lines: "qt-host: event dispatcher X", then one
        // per event and per completion, all on the Qt thread (else exit 1).
        int events = 0, completions = 0;
        std::string dispatcher;
        for (size_t at = out.find("qt-host: "); at != std::string::npos;
             at = out.find("qt-host: ", at + 1)) {
          const std::string line = out.substr(at + 9, out.find('\n', at) - at - 9);
          if (line.rfind("event dispatcher ", 0) == 0)
            dispatcher = line.substr(17);
          else if (line.find(" sent") != std::string::npos ||
                   line.find(" taken") != std::string::npos)
            ++completions;
          else
            ++events;
        }
        EXPECT_EQ(dispatcher, no_glib ? "QEventDispatcherUNIX" : "QEventDispatcherGlib");
        qxtest::figure("qt-host %s: %s, %d events and %d completions on the Qt thread, exit 0\n",
                       name.c_str(), dispatcher.c_str(), events, completions);
      }
    }
  }
}
#endif

}  // namespace
