// A Qt 5 head unit in C++17 on the library's C++ header: Qt's event loop
// runs on the default main context, the library on a context of its own.
// The handlers are lambdas added for the default context, so they run on
// the Qt main thread, where the requests that answer the events are made
// without blocking it. Ends when the phone disconnects, or after 10 s.
#include <kiv.hpp>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  GMainContext *qt = g_main_context_default();  // Qt's GLib event dispatcher iterates it
  kiv_use_private_context(1);
  kiv_set_request_timeout(2000);
  // Completions run on the Qt thread too: the context of the thread that made the request.
  kiv::Subscription focus = kiv::on_navi_focus(
      [](int32_t type) {
        kiv::set_navi_focus_async(type, [type](const kiv::Outcome &o) {
          if (o)
            std::printf("navi focus %d taken\n", type);
          else
            std::fprintf(stderr, "navi focus: %s\n", o.text().data());
        });
      },
      qt);
  kiv::Subscription usb = kiv::on_usb_connect_status(
      [&app](int32_t status) {
        if (status != 0) return;
        std::printf("phone disconnected\n");
        app.quit();
      },
      qt);
  if (kiv_attach_dbus() != 0) {
    std::fprintf(stderr, "no session bus\n");
    return 1;
  }
  kiv::report_night_mode_async(0, [](const kiv::Outcome &o) {  // the first report: day
    if (!o) std::fprintf(stderr, "night mode: %s\n", o.text().data());
  });
  QTimer::singleShot(10000, &app, &QCoreApplication::quit);
  int status = app.exec();
  focus.reset();  // the handlers go before the library shuts down
  usb.reset();
  return kiv_shutdown() == 0 ? status : 1;  // joins the bus thread
}
