// A C++17 host on kiv.hpp with a GLib main loop: a handler owned by a
// kiv::Subscription, a blocking and a non-blocking request, and an object
// whose handlers and requests go with it (kiv::Scope). Ends when the phone
// disconnects, or after 10 s.
#include <kiv.hpp>

#include <cstdio>
#include <string>

// A navigation view: what it adds and asks for through its scope ends with it.
class NaviView {
 public:
  explicit NaviView(GMainContext *context) {
    kiv::on_navi_next_turn(
        scope_,
        [this](std::string_view road, int32_t, int32_t, std::string_view, int32_t, int32_t) {
          road_ = std::string(road);  // safe: never called once the view is gone
          std::printf("next turn: %s\n", road_.c_str());
        },
        context);
    kiv::set_navi_status_async(
        scope_, 1, [](const kiv::Outcome &o) { std::printf("navi status: %s\n", o.text().data()); },
        context);
  }

 private:
  std::string road_;
  kiv::Scope scope_;  // last: goes first, before what its callables use
};

int main() {
  kiv_use_private_context(1);     // the default context stays the host's
  kiv_set_request_timeout(2000);  // no request waits longer than 2 s
  GMainContext *context = g_main_context_default();
  GMainLoop *main_loop = g_main_loop_new(context, FALSE);
  kiv::Subscription usb = kiv::on_usb_connect_status(
      [main_loop](int32_t status) {
        if (status == 0) g_main_loop_quit(main_loop);  // the phone went
      },
      context);
  if (kiv_attach_dbus() != 0) return 1;
  {
    NaviView view(context);
    const kiv::Outcome night = kiv::report_night_mode(0);  // blocks, up to the timeout
    if (!night) std::fprintf(stderr, "night mode: %s\n", night.text().data());
    kiv::set_navi_focus_async(1, [](const kiv::Outcome &o) {  // completes on this loop
      if (o) std::printf("navi focus taken\n");
    });
    g_timeout_add_seconds(
        10,
        [](gpointer data) {
          g_main_loop_quit(static_cast<GMainLoop *>(data));
          return G_SOURCE_REMOVE;
        },
        main_loop);
    g_main_loop_run(main_loop);
  }             // the view's handler is removed, its request cancelled if in flight
  usb.reset();  // the handlers go before the library shuts down
  g_main_loop_unref(main_loop);
  return kiv_shutdown();
}
