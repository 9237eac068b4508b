// qt-host: a Qt 5 head-unit application in C++17 on the library's C++
// header.
//
// The library runs on a main context of its own; the application's
// handlers are capturing lambdas added for the global default main context,
// which Qt's GLib event dispatcher iterates: they run on the Qt main thread,
// with the library's copy of each event. The reactions are non-blocking
// requests whose completions (lambdas too) run there as well, so the Qt
// thread never waits for the service. Subscriptions end with the object
// that holds them.
//
// It stops with 0 when the phone disconnects (usb_connect_status_cb with
// status 0), with 1 if a handler or completion ever runs off the Qt thread,
// or with 3 after --seconds N (default 60).
//
// Build against the installed package (with the CMake file next to it, or):
//   c++ -std=c++17 -fPIC qt-host.cpp $(pkg-config --cflags --libs qxcore Qt5Core) -o qt-host
#include <kiv.hpp>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

class HeadUnit {
 public:
  explicit HeadUnit(QCoreApplication &app) : app_(app) {
    GMainContext *qt = g_main_context_default();
    presence_ = kiv::on_service_status(
        [this](bool present) {
          check_thread();
          say(present ? "<- core service present" : "<- core service absent");
          if (present) kiv::set_call_avail_async(1, done("kiv_set_call_avail"));
        },
        qt);
    navi_focus_ = kiv::on_navi_focus(
        [this](int32_t type) {
          check_thread();
          say("<- navigation focus requested");
          kiv::set_navi_focus_async(type, done("kiv_set_navi_focus"));
        },
        qt);
    next_turn_ = kiv::on_navi_next_turn(
        [this](std::string_view road, int32_t, int32_t, std::string_view, int32_t, int32_t) {
          check_thread();
          say("<- next turn: " + std::string(road));
        },
        qt);
    usb_ = kiv::on_usb_connect_status(
        [this](int32_t status) {
          check_thread();
          say(status ? "<- phone connected" : "<- phone disconnected");
          if (status == 0) app_.exit(faults_ == 0 ? 0 : 1);
        },
        qt);
  }

 private:
  // A completion that reports how the request named `name` ended.
  struct Report {
    HeadUnit *unit;
    const char *name;
    void operator()(const kiv::Outcome &outcome) const {
      unit->check_thread();
      if (outcome)
        say(std::string("-> ") + name + " ok");
      else
        say(std::string("-> ") + name + " failed: " + std::string(outcome.text()));
    }
  };
  Report done(const char *name) { return Report{this, name}; }
  void check_thread() {
    if (QThread::currentThread() != app_.thread()) ++faults_;
  }
  static void say(const std::string &text) {
    std::printf("qt-host: %s\n", text.c_str());
    std::fflush(stdout);
  }

  QCoreApplication &app_;
  int faults_ = 0;  // Qt thread only
  kiv::Subscription presence_, navi_focus_, next_turn_, usb_;
};

}  // namespace

int main(int argc, char **argv) {
  int seconds = 60;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--seconds N]\n", argv[0]);
      return 2;
    }
  }
  QCoreApplication app(argc, argv);
  HeadUnit unit(app);  // before the attach: the first pass hears presence
  kiv_use_private_context(1);
  kiv_set_survive_bus_loss(1);
  kiv_set_request_timeout(2000);
  if (kiv_attach_dbus() != 0) {
    std::fprintf(stderr, "qt-host: no session bus reachable\n");
    return 1;
  }
  QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(3); });
  return app.exec();
}
