// A Qt 5 head unit: Qt's event loop runs on the default main context, the
// library on a context of its own, and each event is queued to the Qt
// thread, where the request that answers it is made. Ends when the phone
// disconnects, or after 10 s.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include <kiv.h>

static void on_navi_focus(int32_t type) {  // the bus thread: queue to Qt's
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [type] {
        if (kiv_set_navi_focus(type) != 0)
          std::fprintf(stderr, "navi focus: %s\n", kiv_last_error_text());
        std::printf("navi focus %d taken\n", type);
      },
      Qt::QueuedConnection);
}

static void on_usb(int32_t status) {
  if (status == 0)
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
          std::printf("phone disconnected\n");
          QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  kiv_use_private_context(1);  // Qt's GLib dispatcher keeps the default context
  kiv_set_request_timeout(2000);
  kiv_reg_navi_focus_cb(on_navi_focus);
  kiv_reg_usb_connect_status_cb(on_usb);
  if (kiv_attach_dbus() != 0) {
    std::fprintf(stderr, "no session bus\n");
    return 1;
  }
  if (kiv_report_night_mode(0) != 0)  // the first report: day
    std::fprintf(stderr, "night mode: %s\n", kiv_last_error_text());
  QTimer::singleShot(10000, &app, &QCoreApplication::quit);
  return app.exec();
}
