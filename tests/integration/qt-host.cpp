// qxint-qt-host before|after: a Qt 5 QCoreApplication host (Qt's GLib event
// dispatcher on the global default context) with the library on a private
// context, attaching before or after the application exists. It receives
// events on the bus thread, hands each to the Qt thread, makes a request
// there for it, and exits 0 after three; 1 on any fault, 3 when stuck.
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

#include "figure.h"
#include "integration-support.h"
#include "kiv.h"
#include "private-bus.h"

namespace {

constexpr int kEvents = 3;
qxtest::Sim *g_sim = nullptr;
std::atomic<int> g_faults{0};
int g_handled = 0;  // Qt thread only
#if defined(__SANITIZE_THREAD__)
std::atomic<int> g_posted{0};
#endif

void on_qt_thread() {
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) g_faults.fetch_add(1);
  if (kiv_report_driving_status(g_handled) != 0) g_faults.fetch_add(1);
  if (++g_handled == kEvents) {
    QCoreApplication::exit(g_faults.load() == 0 ? 0 : 1);
  } else {
    g_sim->emit_share_message(1, g_handled);
  }
}

void on_share_message(int32_t, int32_t, int32_t) {
  // The bus thread, never Qt's.
  if (QCoreApplication::instance() == nullptr ||
      QThread::currentThread() == QCoreApplication::instance()->thread())
    g_faults.fetch_add(1);
#if defined(__SANITIZE_THREAD__)
  // Qt's queued call hands its functor over under Qt's own futex-based
  // locks, which TSan cannot see in an uninstrumented Qt: it reports Qt's
  // inline slot-object code. Under TSan the Qt thread polls a counter.
  g_posted.fetch_add(1);
#else
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { on_qt_thread(); }, Qt::QueuedConnection);
#endif
}

}  // namespace

int main(int argc, char **argv) {
  const char *mode = argc > 1 ? argv[1] : "after";
  const bool attach_first = strcmp(mode, "before") == 0;
  qxtest::PrivateBus bus;
  qxtest::Sim sim(bus.address());
  if (!sim.ready()) return 2;
  g_sim = &sim;
  kiv_reg_share_message_cb(on_share_message);
  kiv_use_private_context(1);

  std::unique_ptr<QCoreApplication> app;
  if (!attach_first) app = std::make_unique<QCoreApplication>(argc, argv);
  if (kiv_attach_dbus() != 0) return 1;
  if (attach_first) app = std::make_unique<QCoreApplication>(argc, argv);

  QTimer::singleShot(0, [] {
    if (kiv_set_navi_focus(1) != 0) g_faults.fetch_add(1);
    g_sim->emit_share_message(1, 0);
  });
  QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
#if defined(__SANITIZE_THREAD__)
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [] {
    while (g_handled < g_posted.load()) on_qt_thread();
  });
  poll.start(5);
#endif
  const int status = app->exec();
  qxtest::figure("qt-host %s: %d events handled, %d faults, exit %d\n", mode, g_handled,
                 g_faults.load(), status);
  app.reset();
  return status;
}
