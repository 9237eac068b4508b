// Compiled by the tests, not built: each DISCARD case drops what a function
// of kiv.hpp returns that owns work, which -Werror must refuse; the case
// KEEP compiles cleanly (the test's control).
#include "kiv.hpp"

kiv::Subscription make_subscription();

void discard() {
  auto any = [](auto &&...) {};
  (void)any;
#if DISCARD == 1
  kiv::on_navi_focus(any, nullptr);  // adds the handler, removes it at the semicolon
#elif DISCARD == 2
  make_subscription();  // a function of the host's returning one
#elif DISCARD == 3
  kiv::Subscription s = kiv::on_navi_focus(any);
  s.release();  // the handler stays, with no id to remove it
#else
  kiv::Subscription s = kiv::on_navi_focus(any);
  kiv::Subscription t = make_subscription();
  const guint id = t.release();
  (void)id;
  kiv::Scope scope;
  kiv::on_navi_focus(scope, any);  // the scope owns it
#endif
}
