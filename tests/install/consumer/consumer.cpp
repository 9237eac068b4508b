// A C++17 consumer of the installed package: the C++ header in both include
// styles, built with -Wall -Wextra -Werror -pedantic -fno-exceptions.
#include <qxcore-dbus.h>
#include <kiv.hpp>
#include <qxcore/kiv.hpp>

#include <cstdio>

int main() {
  kiv::Subscription none = kiv::on_mic_req([](bool, bool, bool, int32_t) {});
  none.reset();
  std::printf("%s\n", qxcore_dbus_interface_info()->name);
  return 0;
}
