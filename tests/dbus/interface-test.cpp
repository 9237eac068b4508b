// The interface description, the object signals and the class structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers.h"
#include "qxcore-dbus.h"
#include "table-derived.h"

namespace {

using qxcore::dbus::extended;

// Joins the argument types into a tuple signature, so arguments i and b give "(ib)". A NULL list
// counts as empty and gives "()".
std::string signature(GDBusArgInfo **args) {
  std::string s = "(";
  for (guint i = 0; args != nullptr && args[i] != nullptr; ++i) s += args[i]->signature;
  return s + ")";
}

// Works for methods, signals, properties and arguments alike, because GLib keeps each kind as a
// NULL-terminated array of pointers to structs with a name. A NULL array, as for an interface
// without properties, gives an empty vector.
template <typename T>
std::vector<std::string> names(T **members) {
  std::vector<std::string> out;
  for (guint i = 0; members != nullptr && members[i] != nullptr; ++i)
    out.push_back(members[i]->name);
  return out;
}

// Turns a D-Bus member name into the form GObject uses for signal names: video_focus_req_cb
// becomes video-focus-req-cb.
std::string hyphenated(std::string s) {
  for (char &c : s)
    if (c == '_') c = '-';
  return s;
}

// Compares the whole interface description with lists written out by hand. The order counts too,
// since the lists are matched up by position and the description is walked by index.
TEST(InterfaceInfo, MembersAndSignaturesInOrder) {
  const std::vector<std::string> methods = {"set_video_focus",
                                            "set_audio_focus",
                                            "send_key_event",
                                            "send_key_event_long_press",
                                            "send_touch_event",
                                            "set_navi_focus",
                                            "set_call_availability",
                                            "report_location_data",
                                            "report_gps_satellite_data",
                                            "report_speed_data",
                                            "report_driving_status_data",
                                            "report_night_mode_data",
                                            "report_sensor_error",
                                            "set_bt_info",
                                            "req_bt_delayed_pair",
                                            "bt_on_ready_for_pair",
                                            "send_bt_auth_data",
                                            "report_phone_action",
                                            "report_media_pb_action",
                                            "set_navi_status",
                                            "send_share_message",
                                            "reserve_send_for_debug"};
  // Entry i belongs to methods[i]; for example entry 4, (tiauauauii), is send_touch_event. A
  // method added in the middle needs its entry at the same place here and in replies_result.
  const std::vector<std::string> in_signatures = {"(ib)",    "(ib)",          "(tub)",
                                                  "(tu)",    "(tiauauauii)",  "(i)",
                                                  "(b)",     "(tiibibibibi)", "(ibiaiaiabaiai)",
                                                  "(ibbbi)", "(i)",           "(b)",
                                                  "(ii)",    "(saii)",        "()",
                                                  "(b)",     "(si)",          "(ssi)",
                                                  "(i)",     "(b)",           "(iii)",
                                                  "(iiis)"};
  // 1 where the method answers with a single int, 0 where the reply is empty. The name does not
  // tell which: send_key_event has a result, send_bt_auth_data has none.
  const std::vector<bool> replies_result = {0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1,
                                            1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0};
  const std::vector<std::string> signals = {
      "video_focus_req_cb",         "video_playback_cb",   "audio_focus_req_cb",
      "audio_playback_cb",          "navi_focus_cb",       "voice_session_notifi_cb",
      "battery_notifi_cb",          "mic_req_cb",          "bt_on_pair_req_cb",
      "bt_on_auth_result_cb",       "phone_status_cb",     "media_pb_status_cb",
      "media_pb_meta_cb",           "navi_status_cb",      "navi_next_turn_cb",
      "navi_next_turn_distance_cb", "sensor_request_cb",   "usb_connect_status_cb",
      "core_ready_status_cb",       "core_video_setup_cb", "core_share_message_cb",
      "reserve_for_debug_cb"};
  // Runs parallel to signals in the same way: entry 10, (ay), belongs to phone_status_cb.
  const std::vector<std::string> signal_signatures = {
      "(ii)", "(i)", "(i)",  "(ii)",     "(i)",       "(i)",   "(iib)",    "(bbbi)",
      "(si)", "(i)", "(ay)", "(isubbb)", "(sssssui)", "(i)",   "(siisii)", "(iiii)",
      "(ix)", "(i)", "(i)",  "(i)",      "(iii)",     "(iiis)"};

  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  ASSERT_NE(info, nullptr);
  // A second call has to return the same description, not a fresh copy.
  EXPECT_EQ(info, qxcore_dbus_interface_info());
  EXPECT_STREQ(info->name, "com.halvern.QXCore.dbus");
  // GLib uses a reference count of -1 for statically allocated info structs, which its ref and
  // unref functions leave alone. Any other count could end with GLib trying to free static memory.
  EXPECT_EQ(info->ref_count, -1);
  EXPECT_EQ(info->annotations, nullptr);
  // The cast is valid only while the GDBusInterfaceInfo sits at the very start of the larger
  // struct.
  EXPECT_STREQ(reinterpret_cast<qxcore::dbus::InterfaceInfo *>(info)->hyphen_name, "qxcore-dbus");
  // These two checks end the test on a mismatch, because the loops below index both the
  // description and the lists by the lists' sizes.
  ASSERT_EQ(names(info->methods), methods);
  ASSERT_EQ(names(info->signals), signals);
  EXPECT_TRUE(names(info->properties).empty());
  EXPECT_EQ(g_dbus_interface_info_lookup_property(info, "status"), nullptr);

  for (size_t i = 0; i < methods.size(); ++i) {
    GDBusMethodInfo *m = info->methods[i];
    SCOPED_TRACE(m->name);
    EXPECT_EQ(m->ref_count, -1);
    EXPECT_EQ(signature(m->in_args), in_signatures[i]);
    EXPECT_EQ(signature(m->out_args), replies_result[i] ? "(i)" : "()");
    if (replies_result[i]) {
      EXPECT_STREQ(m->out_args[0]->name, "kiv_result");
    }
    EXPECT_EQ(extended(m)->signal_name, "handle-" + hyphenated(m->name));
    EXPECT_FALSE(extended(m)->pass_fdlist);
    // Reads in_args without a NULL check, so even req_bt_delayed_pair, which takes nothing, needs
    // an array that holds just the terminator. The signals' args are read the same way.
    for (guint k = 0; m->in_args[k] != nullptr; ++k) {
      EXPECT_EQ(m->in_args[k]->ref_count, -1);
      // Arguments whose type starts with 'a' are handed over as a GVariant, the others as plain C
      // values: in send_touch_event that is the three au arguments and not the t or the i ones.
      EXPECT_EQ(bool(extended(m->in_args[k])->use_gvariant), m->in_args[k]->signature[0] == 'a');
    }
  }
  for (size_t i = 0; i < signals.size(); ++i) {
    GDBusSignalInfo *s = info->signals[i];
    SCOPED_TRACE(s->name);
    EXPECT_EQ(s->ref_count, -1);
    EXPECT_EQ(signature(s->args), signal_signatures[i]);
    EXPECT_EQ(extended(s)->signal_name, hyphenated(s->name));
    for (guint k = 0; s->args[k] != nullptr; ++k)
      EXPECT_EQ(bool(extended(s->args[k])->use_gvariant), s->args[k]->signature[0] == 'a');
  }

  // Checked by name as well because ay is a special case: GDBus can also map it to a C string,
  // which would end at the first zero byte. Here the bytes must arrive as a GVariant.
  const GDBusSignalInfo *phone = g_dbus_interface_info_lookup_signal(info, "phone_status_cb");
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(names(phone->args), std::vector<std::string>{"status"});
  EXPECT_STREQ(phone->args[0]->signature, "ay");
  EXPECT_TRUE(extended(phone->args[0])->use_gvariant);
}

// The interface has no properties, so the class must list as many after the call as before it. The
// class reference keeps the skeleton class initialized for the whole comparison.
TEST(InterfaceInfo, OverridePropertiesInstallsNothing) {
  GObjectClass *klass = G_OBJECT_CLASS(g_type_class_ref(QXCORE_TYPE_DBUS_SKELETON));
  guint before = 0, after = 0;
  // Only the count is wanted; the returned array belongs to the caller and is freed at once.
  g_free(g_object_class_list_properties(klass, &before));
  // With 1 as the first free id and no property to take it, the last id in use is 1 - 1 = 0.
  EXPECT_EQ(qxcore_dbus_override_properties(klass, 1), 0u);
  g_free(g_object_class_list_properties(klass, &after));
  EXPECT_EQ(before, after);
  g_type_class_unref(klass);
}

// Every secret and every array-with-count of the interface, stated here
// independently of the table; all other arguments have neither.
TEST(InterfaceInfo, ArgumentFacts) {
  // One argument that has a count argument, is secret, or both. A NULL count means there is none.
  struct Row {
    const char *member, *arg, *count;
    bool secret;
  };
  // The satellite arrays do not share one count: prns goes with numberInUse, the other four with
  // numberInView.
  const Row rows[] = {
      {"send_touch_event", "pointerIds", "numPointers", false},
      {"send_touch_event", "x", "numPointers", false},
      {"send_touch_event", "y", "numPointers", false},
      {"report_gps_satellite_data", "prns", "numberInUse", false},
      {"report_gps_satellite_data", "snrsE3", "numberInView", false},
      {"report_gps_satellite_data", "usedInFix", "numberInView", false},
      {"report_gps_satellite_data", "azimuthsE3", "numberInView", false},
      {"report_gps_satellite_data", "elevationsE3", "numberInView", false},
      {"set_bt_info", "pairingMethod", "pairingMethodLen", false},
      {"send_bt_auth_data", "authData", nullptr, true},
  };
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  int seen = 0;
  // Looks up each argument of a member in rows and asks the binding the same question. An argument
  // without a row, such as numPointers itself, must have no count and not be secret, so an extra
  // entry in the binding fails too.
  auto check = [&](const char *member, GDBusArgInfo **args) {
    for (int k = 0; args != nullptr && args[k] != nullptr; ++k) {
      const Row *row = nullptr;
      for (const Row &r : rows)
        if (std::string(r.member) == member && std::string(r.arg) == args[k]->name) row = &r;
      SCOPED_TRACE(std::string(member) + "." + args[k]->name);
      const char *count = qxcore_dbus_arg_get_count(member, args[k]->name);
      // A missing count is turned into an empty string on both sides, so that the two can be
      // compared without touching a NULL pointer.
      EXPECT_EQ(count != nullptr ? std::string(count) : "", row && row->count ? row->count : "");
      EXPECT_EQ(qxcore_dbus_arg_is_secret(member, args[k]->name), row != nullptr && row->secret);
      // Counts the arguments that had a row.
      seen += row != nullptr;
    }
  };
  for (int i = 0; info->methods[i] != nullptr; ++i)
    check(info->methods[i]->name, info->methods[i]->in_args);
  for (int i = 0; info->signals[i] != nullptr; ++i)
    check(info->signals[i]->name, info->signals[i]->args);
  // A row with a misspelled name would match no argument and go unnoticed in the loops. Requiring
  // all ten rows to have been met catches that.
  EXPECT_EQ(seen, int(std::size(rows)));
  // Bad and unknown names are answered, not crashed on.
  EXPECT_FALSE(qxcore_dbus_arg_is_secret(nullptr, "authData"));
  // These lookups spoil one name at a time, so a valid member does not hide a bad argument or the
  // other way round.
  EXPECT_FALSE(qxcore_dbus_arg_is_secret("send_bt_auth_data", nullptr));
  EXPECT_FALSE(qxcore_dbus_arg_is_secret("no_such_member", "authData"));
  // The member exists, but the argument name is a lone byte that is not valid UTF-8.
  EXPECT_EQ(qxcore_dbus_arg_get_count("send_touch_event", "\xff"), nullptr);
  EXPECT_EQ(qxcore_dbus_arg_get_count(nullptr, nullptr), nullptr);
}

// GLib type of a D-Bus argument in object signals.
GType expected_gtype(const char *sig) {
  // Only the first character decides, so au, ai, ab, ay and as all fall through to the variant
  // type.
  switch (sig[0]) {
    case 'i': return G_TYPE_INT;
    case 'u': return G_TYPE_UINT;
    case 'b': return G_TYPE_BOOLEAN;
    case 't': return G_TYPE_UINT64;
    case 'x': return G_TYPE_INT64;
    case 's': return G_TYPE_STRING;
    default: return G_TYPE_VARIANT;
  }
}

TEST(InterfaceType, ObjectSignalsInOrderWithTheirTypes) {
  // The reference makes GObject initialize the interface, which is when its signals come into
  // being. Without it the listing below could find none in a process that has not used the type
  // yet.
  gpointer vtable = g_type_default_interface_ref(QXCORE_TYPE_DBUS);
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  // The expected order is every method as a handle- signal first, then every D-Bus signal under
  // its own name.
  std::vector<std::string> expected_order;
  for (guint i = 0; info->methods[i] != nullptr; ++i)
    expected_order.push_back("handle-" + hyphenated(info->methods[i]->name));
  for (guint i = 0; info->signals[i] != nullptr; ++i)
    expected_order.push_back(hyphenated(info->signals[i]->name));
  guint n_ids = 0;
  guint *ids = g_signal_list_ids(QXCORE_TYPE_DBUS, &n_ids);
  std::vector<std::string> order;
  for (guint i = 0; i < n_ids; ++i) order.push_back(g_signal_name(ids[i]));
  g_free(ids);
  EXPECT_EQ(order, expected_order);

  // Each number is the method's in arguments plus one for the invocation: set_video_focus (ib)
  // gives 2 + 1 = 3, send_touch_event gives 7 + 1 = 8, and req_bt_delayed_pair, with no arguments,
  // gives 1.
  const std::vector<guint> handle_counts = {3, 3, 4, 3, 8, 2, 2, 12, 9, 6, 2,
                                            2, 3, 4, 1, 2, 3, 4, 2,  2, 4, 5};
  for (guint i = 0; info->methods[i] != nullptr; ++i) {
    GSignalQuery q;
    g_signal_query(g_signal_lookup(expected_order[i].c_str(), QXCORE_TYPE_DBUS), &q);
    SCOPED_TRACE(expected_order[i]);
    // With RUN_LAST the class slot runs after the handlers connected in the ordinary way.
    EXPECT_EQ(q.signal_flags, G_SIGNAL_RUN_LAST);
    EXPECT_EQ(q.return_type, G_TYPE_BOOLEAN);
    // Ends the test on a wrong count, since the loop below uses it to index in_args.
    ASSERT_EQ(q.n_params, handle_counts[i]);
    EXPECT_EQ(q.param_types[0], G_TYPE_DBUS_METHOD_INVOCATION);
    // Parameter 0 is the invocation, so parameter k is compared with in argument k - 1.
    for (guint k = 1; k < q.n_params; ++k)
      EXPECT_EQ(q.param_types[k], expected_gtype(info->methods[i]->in_args[k - 1]->signature));
  }
  for (guint i = 0; info->signals[i] != nullptr; ++i) {
    GSignalQuery q;
    g_signal_query(g_signal_lookup(hyphenated(info->signals[i]->name).c_str(), QXCORE_TYPE_DBUS),
                   &q);
    SCOPED_TRACE(info->signals[i]->name);
    EXPECT_EQ(q.signal_flags, G_SIGNAL_RUN_LAST);
    EXPECT_EQ(q.return_type, G_TYPE_NONE);
    // D-Bus signals carry no invocation, so here parameter and argument have the same index.
    for (guint k = 0; k < q.n_params; ++k)
      EXPECT_EQ(q.param_types[k], expected_gtype(info->signals[i]->args[k]->signature));
  }
  g_type_default_interface_unref(vtable);
}

// ---- Class slots: a type that fills every slot with a handler that
// records the slot's name shows each object signal bound to its own slot.

std::string g_slot_called;

// The name is a template argument, so each slot gets a function of its own that knows which slot
// it stands for. It ignores its arguments, and returns TRUE only where the slot has a result.
template <qxcore::iface::Name N, typename R, typename... A>
R record_slot(QXCoreDbus *, A...) {
  g_slot_called = std::string(N.view());
  if constexpr (!std::is_void_v<R>) return TRUE;
}
// Takes the slot by reference and deduces its return and argument types, so callers give only the
// name. The stored function then has exactly the slot's type, with no cast that could hide a
// mismatch.
template <qxcore::iface::Name N, typename R, typename... A>
void fill(R (*&slot)(QXCoreDbus *, A...)) {
  slot = record_slot<N, R, A...>;
}

// GObject runs this when it sets up the interface for the test type. Each string must be the D-Bus
// member name of the slot beside it, since the test compares the two; a slot left out would record
// nothing and fail there.
void every_slot_init(gpointer g_iface, gpointer) {
  auto *i = static_cast<QXCoreDbusIface *>(g_iface);
  fill<"bt_on_ready_for_pair">(i->handle_bt_on_ready_for_pair);
  fill<"report_driving_status_data">(i->handle_report_driving_status_data);
  fill<"report_gps_satellite_data">(i->handle_report_gps_satellite_data);
  fill<"report_location_data">(i->handle_report_location_data);
  fill<"report_media_pb_action">(i->handle_report_media_pb_action);
  fill<"report_night_mode_data">(i->handle_report_night_mode_data);
  fill<"report_phone_action">(i->handle_report_phone_action);
  fill<"report_sensor_error">(i->handle_report_sensor_error);
  fill<"report_speed_data">(i->handle_report_speed_data);
  fill<"req_bt_delayed_pair">(i->handle_req_bt_delayed_pair);
  fill<"reserve_send_for_debug">(i->handle_reserve_send_for_debug);
  fill<"send_bt_auth_data">(i->handle_send_bt_auth_data);
  fill<"send_key_event">(i->handle_send_key_event);
  fill<"send_key_event_long_press">(i->handle_send_key_event_long_press);
  fill<"send_share_message">(i->handle_send_share_message);
  fill<"send_touch_event">(i->handle_send_touch_event);
  fill<"set_audio_focus">(i->handle_set_audio_focus);
  fill<"set_bt_info">(i->handle_set_bt_info);
  fill<"set_call_availability">(i->handle_set_call_availability);
  fill<"set_navi_focus">(i->handle_set_navi_focus);
  fill<"set_navi_status">(i->handle_set_navi_status);
  fill<"set_video_focus">(i->handle_set_video_focus);
  // From here on the slots are those of the D-Bus signals, which carry the member name without the
  // handle_ prefix.
  fill<"audio_focus_req_cb">(i->audio_focus_req_cb);
  fill<"audio_playback_cb">(i->audio_playback_cb);
  fill<"battery_notifi_cb">(i->battery_notifi_cb);
  fill<"bt_on_auth_result_cb">(i->bt_on_auth_result_cb);
  fill<"bt_on_pair_req_cb">(i->bt_on_pair_req_cb);
  fill<"core_ready_status_cb">(i->core_ready_status_cb);
  fill<"core_share_message_cb">(i->core_share_message_cb);
  fill<"core_video_setup_cb">(i->core_video_setup_cb);
  fill<"media_pb_meta_cb">(i->media_pb_meta_cb);
  fill<"media_pb_status_cb">(i->media_pb_status_cb);
  fill<"mic_req_cb">(i->mic_req_cb);
  fill<"navi_focus_cb">(i->navi_focus_cb);
  fill<"navi_next_turn_cb">(i->navi_next_turn_cb);
  fill<"navi_next_turn_distance_cb">(i->navi_next_turn_distance_cb);
  fill<"navi_status_cb">(i->navi_status_cb);
  fill<"phone_status_cb">(i->phone_status_cb);
  fill<"reserve_for_debug_cb">(i->reserve_for_debug_cb);
  fill<"sensor_request_cb">(i->sensor_request_cb);
  fill<"usb_connect_status_cb">(i->usb_connect_status_cb);
  fill<"video_focus_req_cb">(i->video_focus_req_cb);
  fill<"video_playback_cb">(i->video_playback_cb);
  fill<"voice_session_notifi_cb">(i->voice_session_notifi_cb);
}

TEST(InterfaceType, EachObjectSignalRunsItsOwnSlot) {
  // A bare GObject subclass is enough, as the interface's own signals are what is tested; it needs
  // no bus and no skeleton.
  GType type = g_type_register_static_simple(G_TYPE_OBJECT, "QXTestEverySlot", sizeof(GObjectClass),
                                             nullptr, sizeof(GObject), nullptr, GTypeFlags(0));
  const GInterfaceInfo iface_info = {every_slot_init, nullptr, nullptr};
  // Must come before the first object is created, so that every_slot_init has filled the slots by
  // the time a signal is emitted.
  g_type_add_interface_static(type, QXCORE_TYPE_DBUS, &iface_info);
  GObject *object = G_OBJECT(g_object_new(type, nullptr));

  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  // For example handle-set-video-focus with set_video_focus, and mic-req-cb with mic_req_cb.
  std::vector<std::pair<std::string, std::string>> members;  // object signal, slot name
  for (guint i = 0; info->methods[i] != nullptr; ++i)
    members.emplace_back("handle-" + hyphenated(info->methods[i]->name), info->methods[i]->name);
  for (guint i = 0; info->signals[i] != nullptr; ++i)
    members.emplace_back(hyphenated(info->signals[i]->name), info->signals[i]->name);
  for (const auto &[signal, slot] : members) {
    GSignalQuery q;
    g_signal_query(g_signal_lookup(signal.c_str(), QXCORE_TYPE_DBUS), &q);
    // One value for the instance and one for each parameter. They start zeroed because
    // g_value_init accepts only a zeroed GValue.
    std::vector<GValue> values(q.n_params + 1, GValue{});
    g_value_init(&values[0], type);
    g_value_set_object(&values[0], object);
    // The parameters keep the defaults of their types, such as 0 or NULL, which is enough because
    // record_slot never looks at them.
    for (guint k = 0; k < q.n_params; ++k) g_value_init(&values[k + 1], q.param_types[k]);
    GValue result = G_VALUE_INIT;
    if (q.return_type != G_TYPE_NONE) g_value_init(&result, q.return_type);
    // Cleared each time, so a signal that reaches no slot compares an empty name rather than the
    // one left by the signal before it.
    g_slot_called.clear();
    // A signal without a result gets no place to store one.
    g_signal_emitv(values.data(), q.signal_id, 0, q.return_type != G_TYPE_NONE ? &result : nullptr);
    EXPECT_EQ(g_slot_called, slot) << signal;
    if (q.return_type != G_TYPE_NONE) g_value_unset(&result);
    // Also gives back the reference that values[0] holds on the object, so the unref at the end is
    // the last one.
    for (auto &v : values) g_value_unset(&v);
  }
  g_object_unref(object);
}

}  // namespace
