// qt-host: a Qt head-unit application (Qt 5 or Qt 6) on the library's Qt
// adapter, <qxcore/kiv-qt.hpp>.
//
// The handlers and completions are lambdas bound to a QObject, the head
// unit: the adapter posts each event and each outcome to the object's
// thread through Qt's event queue, so they run on the Qt main thread with
// any event dispatcher (Qt's GLib one, or QT_NO_GLIB=1), and never after
// the object is gone. The reactions are non-blocking requests, so the
// Qt thread never waits for the service; the library runs on a main context
// of its own.
//
// It stops with 0 when the phone disconnects (usb_connect_status_cb with
// status 0) and its requests in flight have ended, with 1 if a handler or
// completion ever runs off the Qt thread, or with 3 after --seconds N
// (default 60). --attach-first attaches before the QCoreApplication exists
// (the library needs no running Qt).
//
// Build against the installed package (with the CMake file next to it, or):
//   c++ -std=c++17 -fPIC qt-host.cpp $(pkg-config --cflags --libs qxcore Qt5Core) -o qt-host
// (Qt 6: Qt6Core instead of Qt5Core.)
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <kiv-qt.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

void say(const std::string &text) {
  std::printf("qt-host: %s\n", text.c_str());
  std::fflush(stdout);
}

class HeadUnit : public QObject {
 public:
  HeadUnit() {
    auto &self = kiv::qt::receiver(this);
    kiv::on_service_status(self, [this](bool present) {
      check_thread();
      say(present ? "core service present" : "core service absent");
      if (present)
        kiv::set_call_avail_async(kiv::qt::receiver(this), 1, report("call availability"));
    });
    kiv::on_navi_focus(self, [this](int32_t type) {
      check_thread();
      say("navigation focus requested");
      kiv::set_navi_focus_async(kiv::qt::receiver(this), type,
                                tracked([type](const kiv::Outcome &outcome) {
                                  if (outcome)
                                    say("navi focus " + std::to_string(type) + " taken");
                                  else
                                    say("navi focus: " + std::string(outcome.text()));
                                }));
    });
    kiv::on_navi_next_turn(
        self, [this](std::string_view road, int32_t, int32_t, std::string_view, int32_t, int32_t) {
          check_thread();
          say("next turn: " + std::string(road));
        });
    kiv::on_usb_connect_status(self, [this](int32_t status) {
      check_thread();
      say(status ? "phone connected" : "phone disconnected");
      if (status == 0) {
        leaving_ = true;  // once the requests in flight have ended
        leave_when_idle();
      }
    });
  }

  // The first report, once attached: day.
  void start() { kiv::report_night_mode_async(kiv::qt::receiver(this), 0, report("night mode")); }

 private:
  // A completion that runs `f` and counts the request as ended. Events and
  // completions take different paths to the Qt thread: a completion may
  // arrive after a later event.
  using Completion = std::function<void(const kiv::Outcome &)>;
  Completion tracked(Completion f) {
    ++pending_;
    return [this, f](const kiv::Outcome &outcome) {
      check_thread();
      f(outcome);
      --pending_;
      leave_when_idle();
    };
  }
  // A completion that reports how the request `what` ended.
  Completion report(const char *what) {
    return tracked([what](const kiv::Outcome &outcome) {
      say(std::string(what) + (outcome ? " sent" : ": " + std::string(outcome.text())));
    });
  }
  void leave_when_idle() {
    if (leaving_ && pending_ == 0) QCoreApplication::exit(faults_ == 0 ? 0 : 1);
  }
  void check_thread() {
    if (QThread::currentThread() != thread()) ++faults_;
  }

  // Qt thread only:
  int faults_ = 0;
  int pending_ = 0;  // requests in flight
  bool leaving_ = false;
};

}  // namespace

int main(int argc, char **argv) {
  int seconds = 60;
  bool attach_first = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--attach-first") == 0) {
      attach_first = true;
    } else {
      std::fprintf(stderr, "usage: %s [--seconds N] [--attach-first]\n", argv[0]);
      return 2;
    }
  }
  kiv_use_private_context(1);     // the bus thread keeps to a context of its own
  kiv_set_survive_bus_loss(1);    // and rides out a restart of the bus or the service
  kiv_set_request_timeout(2000);  // no request waits longer than 2 s
  if (attach_first && kiv_attach_dbus() != 0) {
    std::fprintf(stderr, "qt-host: no session bus reachable\n");
    return 1;
  }
  int status = 0;
  {
    QCoreApplication app(argc, argv);
    say(std::string("event dispatcher ") +
        QAbstractEventDispatcher::instance()->metaObject()->className());
    auto unit = std::make_unique<HeadUnit>();  // before the attach: the first pass hears presence
    if (!attach_first && kiv_attach_dbus() != 0) {
      std::fprintf(stderr, "qt-host: no session bus reachable\n");
      return 1;
    }
    unit->start();
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(3); });
    status = app.exec();
    unit.reset();  // its handlers go, its requests in flight are cancelled
  }
  return kiv_shutdown() == 0 ? status : 1;  // joins the bus thread
}
