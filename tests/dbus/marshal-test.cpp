// The object signals call plain C handlers with their typed arguments, in
// both closure orders, and a "handle-" handler's result is the emission's.
// No bus: the signals are emitted on an unexported skeleton.
#include <gtest/gtest.h>

#include <string>

#include "qxcore-dbus.h"

namespace {

// What a handler received, as text, plus the instance it was called with. Each connection below
// gets its own, so a handler that never ran leaves the text empty.
struct Seen {
  std::string text;
  gpointer instance = nullptr;
};

gboolean on_touch(QXCoreDbus *object, GDBusMethodInvocation *invocation, guint64 timestamp, gint n,
                  GVariant *ids, GVariant *x, GVariant *y, gint action, gint index, gpointer data) {
  auto *seen = static_cast<Seen *>(data);
  gchar *a = g_variant_print(ids, FALSE), *b = g_variant_print(x, FALSE),
        *c = g_variant_print(y, FALSE);
  // The test emits with a NULL invocation. Anything else adds a word to the text and so fails the
  // comparison.
  seen->text = std::to_string(timestamp) + " " + std::to_string(n) + " " + a + " " + b + " " + c +
               " " + std::to_string(action) + " " + std::to_string(index) +
               (invocation == nullptr ? "" : " invocation?");
  seen->instance = object;
  g_free(a);
  g_free(b);
  g_free(c);
  // Differs from the FALSE that handled starts with, so the test can tell that the result came
  // from here.
  return TRUE;
}

// Swapped: the user data comes first, the instance last.
void on_sensor_swapped(gpointer data, gint type, gint64 period, QXCoreDbus *object) {
  auto *seen = static_cast<Seen *>(data);
  seen->text = std::to_string(type) + " " + std::to_string(period);
  seen->instance = object;
}

void on_meta(QXCoreDbus *object, const gchar *song, const gchar *album, const gchar *artist,
             const gchar *art, const gchar *playlist, guint duration, gint rating, gpointer data) {
  auto *seen = static_cast<Seen *>(data);
  seen->text = std::string(song) + "|" + album + "|" + artist + "|" + art + "|" + playlist + "|" +
               std::to_string(duration) + "|" + std::to_string(rating);
  seen->instance = object;
}

TEST(SignalMarshalling, CHandlersGetTypedArgumentsInBothClosureOrders) {
  QXCoreDbus *skeleton = qxcore_dbus_skeleton_new();
  Seen touch, sensor, meta;
  g_signal_connect(skeleton, "handle-send-touch-event", G_CALLBACK(on_touch), &touch);
  g_signal_connect_swapped(skeleton, "sensor-request-cb", G_CALLBACK(on_sensor_swapped), &sensor);
  g_signal_connect(skeleton, "media-pb-meta-cb", G_CALLBACK(on_meta), &meta);

  const guint32 ids[] = {7, 8};
  // Takes a real reference in place of the floating one, because the same array is passed three
  // times and must last until the unref at the end.
  GVariant *au =
      g_variant_ref_sink(g_variant_new_fixed_array(G_VARIANT_TYPE_UINT32, ids, 2, sizeof(guint32)));
  gboolean handled = FALSE;
  // 1 << 40 is 1099511627776, which does not fit in 32 bits, and the negative numbers would show a
  // lost sign. The variable arguments are not converted, so the timestamp must be a 64-bit
  // constant.
  g_signal_emit_by_name(skeleton, "handle-send-touch-event", nullptr, G_GUINT64_CONSTANT(1) << 40,
                        -2, au, au, au, 3, -4, &handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(touch.text, "1099511627776 -2 [7, 8] [7, 8] [7, 8] 3 -4");
  EXPECT_EQ(touch.instance, skeleton);

  // -(1 << 33) is -8589934592, so a period cut to 32 bits would show up as 0.
  qxcore_dbus_emit_sensor_request_cb(skeleton, 5, -(G_GINT64_CONSTANT(1) << 33));
  EXPECT_EQ(sensor.text, "5 -8589934592");
  EXPECT_EQ(sensor.instance, skeleton);

  // 4000000000 is above the largest signed 32-bit value, so a duration treated as a gint would
  // print as -294967296.
  qxcore_dbus_emit_media_pb_meta_cb(skeleton, "song", "album", "artist", "art", "list", 4000000000u,
                                    -1);
  EXPECT_EQ(meta.text, "song|album|artist|art|list|4000000000|-1");
  EXPECT_EQ(meta.instance, skeleton);

  g_variant_unref(au);
  g_object_unref(skeleton);
}

}  // namespace
