// Built twice, with Qt's keywords on: Qt's headers before the adapter's
// (QT_FIRST=1) and after. GIO's headers, which kiv.hpp reads, have members
// named `signals`; either order compiles, and Qt's keywords work afterwards.
#if QT_FIRST
#include <QObject>
#include <kiv-qt.hpp>
#else
// The adapter first: a block of its own, which the formatter leaves so.
#include <kiv-qt.hpp>

#include <QObject>
#endif
#include <gio/gio.h>  // again: nothing more to read

class Panel : public QObject {
 public:
  void show() { emit shown(); }
 public slots:
  void refresh() {}
 signals:
  void shown();
};

void include_order_builds(Panel &panel);
void include_order_builds(Panel &panel) {
  kiv::on_navi_focus(kiv::qt::receiver(&panel), [&panel](int32_t) { panel.show(); });
  GDBusSignalInfo info{};  // the member Qt's keyword would have renamed
  (void)info.annotations;
}
