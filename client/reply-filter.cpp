// The filter behind ReplyFilter. GDBus runs a connection's filters on its
// worker thread, for every message: an outgoing one just before it is
// written, with its serial set, an incoming one before it is matched or
// dispatched, both in order. So the filter sees each call to the service
// before any genuine answer to it can arrive, and sees the bus's
// NameOwnerChanged signals and the proxy's GetNameOwner reply in the order
// of the replies around them.
//
// Which calls are judged, and who may answer:
// - a call to the service's owner, or to a unique name on the service's
//   object path: that name;
// - a call to the service's well-known name: its owner when the call was
//   sent, or its owner when the answer arrives (the bus routed the call to
//   the owner of its time, whose NameOwnerChanged arrives first); nobody is
//   judged while no owner has been learnt yet;
// - the bus's GetNameOwner for the service's name: the bus itself, and the
//   owner it answers becomes the one known here.
// The bus may send an error for any of them. A reply whose reply serial
// was never written on the connection answers nothing and is dropped too:
// GDBus registers a call before its worker writes it, and a reply forged
// for that moment would pass before the filter has seen the call.
//
// Every other message passes untouched, so a host sharing the connection
// keeps its own replies. The calls are a hash table by serial, an entry
// removed when its answer is taken; an entry whose answer never comes (a
// timeout, a service that ignores the call) is swept once the table has
// doubled since the last sweep and the entry is older than kStaleUsec, so
// the table stays bounded at a constant cost per message.
#include "reply-filter.h"

#include <pthread.h>
#include <stdint.h>
#include <string.h>

#include "qxcore-dbus.h"

namespace {

constexpr const char *kServiceName = QXCORE_DBUS_BUS_NAME;
constexpr const char *kServicePath = QXCORE_DBUS_OBJECT_PATH;
constexpr const char *kBusDriver = "org.freedesktop.DBus";
constexpr guint kFirstSweep = 1024;
// Longer than any timeout short of "none": GDBus's default is 25 s.
constexpr gint64 kStaleUsec = 120 * G_USEC_PER_SEC;

enum class Kind : uint8_t { kUniqueName, kWellKnownName, kOwnerQuery };

// Who may answer one call.
struct Call {
  Kind kind;
  bool owner_known;    // kWellKnownName: an owner (or none) was known at send
  GRefString *sender;  // kUniqueName: the destination; kWellKnownName: the owner then, or NULL
  gint64 sent_usec;
};

void call_free(gpointer data) {
  auto *call = static_cast<Call *>(data);
  if (call->sender != nullptr) g_ref_string_release(call->sender);
  g_free(call);
}

// One watched connection at a time. The filter's user data is the
// generation of its watch: a filter call still running after unwatch
// (GDBus allows that) sees another generation and leaves the message alone,
// so no data of a watch outlives it and nothing waits on a main context.
struct State {
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  guint active = 0;  // generation of the current watch; 0: none
  guint last_generation = 0;
  GHashTable *calls = nullptr;  // serial -> Call
  guint sweep_at = kFirstSweep;
  bool written_any = false;  // since the watch began
  guint32 last_written = 0;  // the highest serial written since then
  bool owner_known = false;
  GRefString *owner = nullptr;  // the service's owner; NULL: none (or not known)
};
State state;

// Serials wrap after 2^32 messages: compared as a distance.
bool later(guint32 a, guint32 b) { return gint32(a - b) > 0; }

bool same(const char *a, const char *b) {
  return a != nullptr && b != nullptr && strcmp(a, b) == 0;
}

// Header fields read as GDBus stores them: its accessors check the
// variant's type twice per call, which would be most of the filter's cost
// per message. A string or object path's serialized form is the string.
const char *string_header(GDBusMessage *message, GDBusMessageHeaderField field) {
  GVariant *value = g_dbus_message_get_header(message, field);
  if (value == nullptr) return nullptr;
  const GVariantClass type = g_variant_classify(value);
  if (type != G_VARIANT_CLASS_STRING && type != G_VARIANT_CLASS_OBJECT_PATH) return nullptr;
  return static_cast<const char *>(g_variant_get_data(value));
}

guint32 reply_serial_of(GDBusMessage *message) {
  GVariant *value = g_dbus_message_get_header(message, G_DBUS_MESSAGE_HEADER_FIELD_REPLY_SERIAL);
  guint32 serial = 0;
  if (value != nullptr && g_variant_classify(value) == G_VARIANT_CLASS_UINT32)
    memcpy(&serial, g_variant_get_data(value), sizeof serial);
  return serial;
}

void set_owner(const char *owner) {
  if (state.owner != nullptr) g_ref_string_release(state.owner);
  state.owner = owner != nullptr && owner[0] != '\0' ? g_ref_string_new(owner) : nullptr;
  state.owner_known = true;
}

void sweep(gint64 now) {
  GHashTableIter iter;
  gpointer value;
  g_hash_table_iter_init(&iter, state.calls);
  while (g_hash_table_iter_next(&iter, nullptr, &value))
    if (now - static_cast<Call *>(value)->sent_usec > kStaleUsec) g_hash_table_iter_remove(&iter);
  state.sweep_at = MAX(kFirstSweep, 2 * g_hash_table_size(state.calls));
}

void note_written(GDBusMessage *message) {
  const guint32 serial = g_dbus_message_get_serial(message);
  if (!state.written_any || later(serial, state.last_written)) state.last_written = serial;
  state.written_any = true;
  if (g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL ||
      (g_dbus_message_get_flags(message) & G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED) != 0)
    return;
  const char *destination = string_header(message, G_DBUS_MESSAGE_HEADER_FIELD_DESTINATION);
  if (destination == nullptr) return;
  Call call{Kind::kUniqueName, false, nullptr, 0};
  if (same(state.owner, destination)) {
    call.sender = g_ref_string_acquire(state.owner);
  } else if (destination[0] == ':') {
    if (!same(string_header(message, G_DBUS_MESSAGE_HEADER_FIELD_PATH), kServicePath)) return;
    call.sender = g_ref_string_new(destination);
  } else if (strcmp(destination, kServiceName) == 0) {
    call.kind = Kind::kWellKnownName;
    call.owner_known = state.owner_known;
    if (state.owner != nullptr) call.sender = g_ref_string_acquire(state.owner);
  } else if (strcmp(destination, kBusDriver) == 0 &&
             same(g_dbus_message_get_member(message), "GetNameOwner") &&
             same(g_dbus_message_get_arg0(message), kServiceName)) {
    call.kind = Kind::kOwnerQuery;
  } else {
    return;
  }
  call.sent_usec = g_get_monotonic_time();
  if (g_hash_table_size(state.calls) >= state.sweep_at) sweep(call.sent_usec);
  g_hash_table_insert(state.calls, GUINT_TO_POINTER(serial), g_memdup2(&call, sizeof call));
}

bool may_answer(const Call &call, GDBusMessageType type, const char *sender) {
  if (type == G_DBUS_MESSAGE_TYPE_ERROR && same(sender, kBusDriver)) return true;
  switch (call.kind) {
    case Kind::kUniqueName: return same(sender, call.sender);
    case Kind::kOwnerQuery: return same(sender, kBusDriver);
    case Kind::kWellKnownName:
      return !call.owner_known || same(sender, call.sender) || same(sender, state.owner);
  }
  return false;
}

// The bus's answer to GetNameOwner: the owner, or an error when there is
// none (any other error says nothing about the owner).
void learn_owner(GDBusMessage *answer) {
  GVariant *body = g_dbus_message_get_body(answer);
  if (g_dbus_message_get_message_type(answer) == G_DBUS_MESSAGE_TYPE_METHOD_RETURN) {
    if (body != nullptr && g_variant_is_of_type(body, G_VARIANT_TYPE("(s)"))) {
      const char *owner = nullptr;
      g_variant_get(body, "(&s)", &owner);
      set_owner(owner);
    }
  } else if (same(g_dbus_message_get_error_name(answer),
                  "org.freedesktop.DBus.Error.NameHasNoOwner")) {
    set_owner(nullptr);
  }
}

void note_owner_change(GDBusMessage *signal) {
  if (!same(string_header(signal, G_DBUS_MESSAGE_HEADER_FIELD_SENDER), kBusDriver) ||
      !same(g_dbus_message_get_member(signal), "NameOwnerChanged"))
    return;
  GVariant *body = g_dbus_message_get_body(signal);
  if (body == nullptr || !g_variant_is_of_type(body, G_VARIANT_TYPE("(sss)"))) return;
  const char *name = nullptr, *new_owner = nullptr;
  g_variant_get(body, "(&s&s&s)", &name, nullptr, &new_owner);
  if (strcmp(name, kServiceName) == 0) set_owner(new_owner);
}

// False: drop the message.
bool judge_received(GDBusMessage *message) {
  const GDBusMessageType type = g_dbus_message_get_message_type(message);
  if (type == G_DBUS_MESSAGE_TYPE_SIGNAL) {
    note_owner_change(message);
    return true;
  }
  if (type != G_DBUS_MESSAGE_TYPE_METHOD_RETURN && type != G_DBUS_MESSAGE_TYPE_ERROR) return true;
  const guint32 reply_serial = reply_serial_of(message);
  if (state.written_any && later(reply_serial, state.last_written)) return false;
  gpointer key = GUINT_TO_POINTER(reply_serial);
  auto *call = static_cast<Call *>(g_hash_table_lookup(state.calls, key));
  if (call == nullptr) return true;
  const char *sender = string_header(message, G_DBUS_MESSAGE_HEADER_FIELD_SENDER);
  // A connection without a bus has no senders to judge.
  if (sender != nullptr && !may_answer(*call, type, sender)) return false;
  if (call->kind == Kind::kOwnerQuery) learn_owner(message);
  g_hash_table_remove(state.calls, key);
  return true;
}

GDBusMessage *filter(GDBusConnection *, GDBusMessage *message, gboolean incoming, gpointer data) {
  pthread_mutex_lock(&state.lock);
  bool keep = true;
  if (state.active != 0 && state.active == GPOINTER_TO_UINT(data)) {
    if (incoming)
      keep = judge_received(message);
    else
      note_written(message);
  }
  pthread_mutex_unlock(&state.lock);
  if (keep) return message;
  g_object_unref(message);
  return nullptr;
}

void forget_all() {
  g_clear_pointer(&state.calls, g_hash_table_unref);
  g_clear_pointer(&state.owner, g_ref_string_release);
  state.owner_known = false;
  state.written_any = false;
  state.sweep_at = kFirstSweep;
}

}  // namespace

void ReplyFilter::watch(GDBusConnection *connection) {
  unwatch();
  // Only a message bus names senders.
  if (connection == nullptr || g_dbus_connection_get_unique_name(connection) == nullptr) return;
  guint generation;
  pthread_mutex_lock(&state.lock);
  forget_all();
  state.calls = g_hash_table_new_full(g_direct_hash, g_direct_equal, nullptr, call_free);
  if (++state.last_generation == 0) ++state.last_generation;
  generation = state.active = state.last_generation;
  pthread_mutex_unlock(&state.lock);
  connection_ = G_DBUS_CONNECTION(g_object_ref(connection));
  // No destroy notify: GDBus would queue it on this thread's context.
  filter_id_ =
      g_dbus_connection_add_filter(connection, filter, GUINT_TO_POINTER(generation), nullptr);
}

void ReplyFilter::unwatch() {
  if (connection_ == nullptr) return;
  pthread_mutex_lock(&state.lock);
  state.active = 0;
  forget_all();
  pthread_mutex_unlock(&state.lock);
  g_dbus_connection_remove_filter(connection_, filter_id_);
  g_clear_object(&connection_);
  filter_id_ = 0;
}
