/*
 * Turns D-Bus messages into libpcap records, either straight from a GDBusMessage or by rebuilding
 * messages from the lines of a JSON recording. recording_to_pcap writes the file header, then
 * takes lines through message_of_line, capture_bytes and pcap_append_packet; a live message needs
 * only the last two. Both paths meet in capture_bytes, so the secret arguments of a method call
 * are replaced there before serialising. The helpers that build GVariants return floating
 * references, which the enclosing builder or capture_bytes sinks. A line that gives no message is
 * counted and passed over, whereas a faulty line or a failed write ends the conversion.
 */
#include "pcap.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "json.h"
#include "qxcore-dbus.h"
#include "record-format.h"
#include "recording.h"

namespace qxtools {

namespace {

// 134217728 bytes. It serves twice: as the packet limit in the file header and as the cap on how
// many placeholder characters a recorded length can ask for.
constexpr uint32_t kMaxMessage = 128u << 20;

void put32(std::string &out, uint32_t v) {
  // The byte order of the writer, which the magic number tells readers.
  out.append(reinterpret_cast<const char *>(&v), 4);
}

// The element size of an array of fixed-size basic values, else 0.
gsize fixed_size(const GVariantType *type) {
  if (!g_variant_type_is_array(type)) return 0;
  // Only the first character is read, since the peeked string is not terminated at the end of the
  // element's type. An array of pairs such as a(yy) therefore shows '(' and falls to 0.
  switch (g_variant_type_peek_string(g_variant_type_element(type))[0]) {
    case 'y':
    case 'b': return 1;
    case 'n':
    case 'q': return 2;
    case 'i':
    case 'u':
    case 'h': return 4;
    case 'x':
    case 't':
    case 'd': return 8;
    default: return 0;
  }
}

// A value of fixed-size `type` (or an array of such) made of `size` zero
// bytes: false, 0 and 0.0 in each element.
GVariant *zeros(const GVariantType *type, gsize size) {
  g_autoptr(GBytes) bytes = g_bytes_new_take(g_malloc0(size), size);
  // TRUE spares GLib the check for normal form, which zero bytes of these types meet. The variant
  // holds its own reference to the bytes, so ours can go on return.
  return g_variant_new_from_bytes(type, bytes, TRUE);
}

// A value of the same type and lengths as `v` that tells nothing of it.
GVariant *placeholder(GVariant *v) {
  const GVariantType *type = g_variant_get_type(v);
  switch (g_variant_classify(v)) {
    case G_VARIANT_CLASS_STRING: {
      gsize len = 0;
      g_variant_get_string(v, &len);
      // The length is in bytes, not characters, so a two-byte é becomes two stars and the message
      // keeps its size.
      return g_variant_new_string(std::string(len, '*').c_str());
    }
    case G_VARIANT_CLASS_OBJECT_PATH: {
      gsize len = 0;
      g_variant_get_string(v, &len);
      // An object path must start with a slash and may hold underscores, so /a/bc becomes /____,
      // still five bytes and still valid; the root path stays as it is.
      return g_variant_new_object_path(("/" + std::string(len > 0 ? len - 1 : 0, '_')).c_str());
    }
    case G_VARIANT_CLASS_SIGNATURE:  // a type, no value
      return g_variant_new_signature(g_variant_get_string(v, nullptr));
    case G_VARIANT_CLASS_VARIANT: {
      g_autoptr(GVariant) inner = g_variant_get_variant(v);
      return g_variant_new_variant(placeholder(inner));
    }
    case G_VARIANT_CLASS_ARRAY:
    case G_VARIANT_CLASS_TUPLE:
    case G_VARIANT_CLASS_DICT_ENTRY:
    case G_VARIANT_CLASS_MAYBE: {
      if (fixed_size(type) > 0) {
        // Fixed-size elements: zero bytes of the same length.
        return zeros(type, g_variant_get_size(v));
      }
      // Starting from the value's own type lets an empty array end without children to infer the
      // type from. Each child is replaced recursively, and the builder sinks the floating result.
      GVariantBuilder b;
      g_variant_builder_init(&b, type);
      gsize n = g_variant_n_children(v);
      for (gsize i = 0; i < n; ++i) {
        g_autoptr(GVariant) child = g_variant_get_child_value(v, i);
        g_variant_builder_add_value(&b, placeholder(child));
      }
      return g_variant_builder_end(&b);
    }
    default:
      // Numbers and booleans: zero of the same type.
      return zeros(type, g_variant_get_size(v));
  }
}

// The body of a message of `member` with its secrets replaced; NULL when
// the member has none.
GVariant *redacted_body(const char *member, GDBusArgInfo *const *args, GVariant *body) {
  if (body == nullptr || !has_secret_argument(member, args)) return nullptr;
  std::string declared = "(";
  for (GDBusArgInfo *const *a = args; *a != nullptr; ++a) declared += (*a)->signature;
  declared += ')';
  // Secrets are found by position, which holds only when the body has the declared types. With
  // (su) declared and a body of (us), nothing says which value is the secret, so the whole body
  // goes through placeholder.
  if (declared != g_variant_get_type_string(body)) return placeholder(body);
  GVariantBuilder b;
  g_variant_builder_init(&b, g_variant_get_type(body));
  for (gsize i = 0; args[i] != nullptr; ++i) {
    g_autoptr(GVariant) child = g_variant_get_child_value(body, i);
    g_variant_builder_add_value(
        &b, qxcore_dbus_arg_is_secret(member, args[i]->name) ? placeholder(child) : child);
  }
  return g_variant_builder_end(&b);
}

bool to_bytes(GDBusMessage *m, std::string &out) {
  gsize size = 0;
  g_autofree guchar *blob = g_dbus_message_to_blob(m, &size, G_DBUS_CAPABILITY_FLAGS_NONE, nullptr);
  if (blob == nullptr) return false;
  out.assign(reinterpret_cast<const char *>(blob), size);
  return true;
}

const JsonValue *get(const JsonValue &object, const char *key) {
  if (object.type != JsonValue::Type::Object) return nullptr;
  for (const auto &m : object.object)
    if (m.key == key) return &m.value;
  return nullptr;
}

const char *text(const JsonValue &object, const char *key) {
  const JsonValue *v = get(object, key);
  return v != nullptr && v->type == JsonValue::Type::String ? v->string.c_str() : nullptr;
}

int64_t number(const JsonValue &object, const char *key) {
  const JsonValue *v = get(object, key);
  // -1 stands for a missing, non-integer or overflowing member, so callers can rule it out with a
  // plain range test.
  return v != nullptr && v->type == JsonValue::Type::Integer && !v->integer_overflow ? v->integer
                                                                                     : -1;
}

// The recorded secret ("<redacted, N bytes>") as N placeholder bytes.
void unredact_lengths(const char *member, GDBusArgInfo *const *args, JsonValue &json) {
  for (auto &m : json.object) {
    if (m.value.type != JsonValue::Type::String) continue;
    bool secret = false;
    for (GDBusArgInfo *const *a = args; a != nullptr && *a != nullptr; ++a)
      secret = secret || (m.key == (*a)->name && qxcore_dbus_arg_is_secret(member, (*a)->name));
    if (!secret) continue;
    // n stays 0 when the text does not match, which gives an empty string. "<redacted, 12 bytes>"
    // gives twelve stars, and a huge count is cut to kMaxMessage before it sizes the string.
    unsigned long n = 0;
    std::sscanf(m.value.string.c_str(), "<redacted, %lu bytes>", &n);
    m.value.string.assign(std::min<unsigned long>(n, kMaxMessage), '*');
  }
}

// The message a recording line stands for, or NULL.
GDBusMessage *message_of_line(RecordingLine &line, guint32 serial) {
  JsonValue &doc = line.doc;
  const char *member = line.member != nullptr ? line.member->c_str() : nullptr;
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  const LineKind k = line.kind;
  GDBusMessage *m = nullptr;
  GDBusArgInfo *const *args = nullptr;
  if (k == LineKind::kOwnerChange) {
    const char *name = text(doc, "name"), *old_owner = text(doc, "old_owner"),
               *new_owner = text(doc, "new_owner");
    if (name == nullptr || old_owner == nullptr || new_owner == nullptr) return nullptr;
    m = g_dbus_message_new_signal("/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameOwnerChanged");
    g_dbus_message_set_sender(m, "org.freedesktop.DBus");
    g_dbus_message_set_body(m, g_variant_new("(sss)", name, old_owner, new_owner));
    g_dbus_message_set_serial(m, serial);
    return m;
  }
  if (member == nullptr || get(doc, "args_raw") != nullptr) return nullptr;
  const GDBusMethodInfo *method = line.method >= 0 ? info->methods[line.method] : nullptr;
  if (k == LineKind::kCall) {
    if (method == nullptr) return nullptr;
    m = g_dbus_message_new_method_call(QXCORE_DBUS_BUS_NAME, QXCORE_DBUS_OBJECT_PATH, info->name,
                                       member);
    args = method->in_args;
    int64_t s = number(doc, "serial");
    // The recorded serial is kept where it fits 32 bits, because answers name their call by it in
    // reply_serial. A missing one reads as -1 and 4294967296 is too large; both fall back to the
    // caller's serial.
    g_dbus_message_set_serial(m, s > 0 && s <= G_MAXUINT32 ? static_cast<guint32>(s) : serial);
  } else if (is_answer(k)) {
    int64_t reply_serial = number(doc, "reply_serial");
    // Unlike a call's serial, this one has no substitute: without a valid reply_serial the answer
    // could not be tied to its call.
    if (method == nullptr || reply_serial <= 0 || reply_serial > G_MAXUINT32) return nullptr;
    bool error = is_error(k);
    m = g_dbus_message_new();
    g_dbus_message_set_message_type(
        m, error ? G_DBUS_MESSAGE_TYPE_ERROR : G_DBUS_MESSAGE_TYPE_METHOD_RETURN);
    g_dbus_message_set_flags(m, G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED);
    g_dbus_message_set_reply_serial(m, static_cast<guint32>(reply_serial));
    g_dbus_message_set_serial(m, serial);
    if (const char *d = text(doc, "destination"); d != nullptr && g_dbus_is_name(d))
      g_dbus_message_set_destination(m, d);
    if (error) {
      const char *name = text(doc, "error"), *message = text(doc, "message");
      // Error names follow the rules of interface names. The message is already owned here, so
      // this early return has to release it.
      if (name == nullptr || !g_dbus_is_interface_name(name)) {
        g_object_unref(m);
        return nullptr;
      }
      g_dbus_message_set_error_name(m, name);
      if (message != nullptr && g_utf8_validate(message, -1, nullptr))
        g_dbus_message_set_body(m, g_variant_new("(s)", message));
    } else {
      // args stays NULL for an error, which is what skips the argument block below.
      args = method->out_args;
    }
  } else if (k == LineKind::kSignal) {
    if (line.signal < 0) return nullptr;
    const GDBusSignalInfo *signal = info->signals[line.signal];
    m = g_dbus_message_new_signal(QXCORE_DBUS_OBJECT_PATH, info->name, member);
    args = signal->args;
    g_dbus_message_set_serial(m, serial);
  } else {
    return nullptr;
  }
  if (const char *s = text(doc, "sender"); s != nullptr && g_dbus_is_name(s))
    g_dbus_message_set_sender(m, s);
  if (args != nullptr || !is_error(k)) {  // a call, a signal or a reply
    JsonValue *a = nullptr;
    for (auto &member_of_doc : doc.object)
      if (a == nullptr && member_of_doc.key == "args") a = &member_of_doc.value;
    std::string problem;
    GVariant *body = nullptr;
    if (a != nullptr && a->type == JsonValue::Type::Object) {
      // The line is not needed after its message: its secret changes in place.
      unredact_lengths(member, args, *a);
      body = tuple_from_json(args, *a, problem);
    }
    if (body == nullptr) {
      g_object_unref(m);
      return nullptr;
    }
    // A message without arguments carries no body at all, rather than an empty tuple.
    if (g_variant_n_children(body) > 0) g_dbus_message_set_body(m, body);
    g_variant_unref(body);
  }
  return m;
}

}  // namespace

std::string pcap_file_header() {
  std::string h;
  put32(h, 0xa1b2c3d4);  // microsecond timestamps
  // Format version 2.4 as two 16-bit fields. The explicit length keeps the zero bytes, and a
  // big-endian writer swaps each pair to match the fields from put32.
  h += std::string("\x02\x00\x04\x00", 4);
  if (G_BYTE_ORDER == G_BIG_ENDIAN) h.replace(4, 4, std::string("\x00\x02\x00\x04", 4));
  put32(h, 0);  // time zone offset
  put32(h, 0);  // timestamp accuracy
  put32(h, kMaxMessage);
  put32(h, kLinkTypeDbus);
  return h;
}

void pcap_append_packet(std::string &out, gint64 time_us, const guchar *data, gsize size) {
  // time_us must not be negative. 1500000 becomes 1 second and 500000 microseconds.
  put32(out, static_cast<uint32_t>(time_us / G_USEC_PER_SEC));
  put32(out, static_cast<uint32_t>(time_us % G_USEC_PER_SEC));
  put32(out, static_cast<uint32_t>(size));
  put32(out, static_cast<uint32_t>(size));
  out.append(reinterpret_cast<const char *>(data), size);
}

bool capture_bytes(GDBusMessage *message, std::string &out) {
  const char *member = g_dbus_message_get_member(message);
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  // Secrets are looked for only in method calls on our own interface; replies, signals and calls
  // elsewhere are serialised as they are.
  const GDBusMethodInfo *method =
      g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL &&
              g_strcmp0(g_dbus_message_get_interface(message), info->name) == 0
          ? g_dbus_interface_info_lookup_method(info, member)
          : nullptr;
  GVariant *redacted =
      method != nullptr ? redacted_body(member, method->in_args, g_dbus_message_get_body(message))
                        : nullptr;
  if (redacted == nullptr) return to_bytes(message, out);
  // The copy takes the replaced body, so the caller's message keeps its real arguments. Sinking
  // first gives this function one owned reference, released on each way out, including a failed
  // copy.
  g_autoptr(GVariant) body = g_variant_ref_sink(redacted);
  g_autoptr(GDBusMessage) copy = g_dbus_message_copy(message, nullptr);
  if (copy == nullptr) return false;
  g_dbus_message_set_body(copy, body);
  return to_bytes(copy, out);
}

bool recording_to_pcap(const char *recording, const char *pcap, size_t &left_out,
                       std::string &error) {
  left_out = 0;
  FILE *in = std::fopen(recording, "re");
  if (in == nullptr) {
    error = std::string(recording) + ": " + g_strerror(errno);
    return false;
  }
  FILE *out = std::fopen(pcap, "we");
  if (out == nullptr) {
    // errno is put into words before fclose, which may change it.
    error = std::string(pcap) + ": " + g_strerror(errno);
    std::fclose(in);
    return false;
  }
  std::string packet = pcap_file_header();
  bool ok = std::fwrite(packet.data(), 1, packet.size(), out) == packet.size();
  LinesRead read = read_recording_lines(in, [&](RecordingLine &line) {
    if (!ok) return false;
    if (line.fault != RecordingLine::Fault::None) {
      // A line that is no JSON as the other commands say; one that breaks
      // the rules of a recording in the words of every reader.
      error = std::string(recording) + ": line " + std::to_string(line.number) + ": " +
              (line.fault == RecordingLine::Fault::Invalid ? line.problem : "not JSON");
      ok = false;
      return false;
    }
    const JsonValue *initial = get(line.doc, "initial");
    if (initial != nullptr && initial->type == JsonValue::Type::Bool && initial->boolean)
      return true;  // the owner when recording began: no message on the bus
    g_autoptr(GDBusMessage) m = message_of_line(line, static_cast<guint32>(line.number));
    std::string bytes;
    if (m == nullptr || !capture_bytes(m, bytes)) {
      ++left_out;
      return true;
    }
    packet.clear();
    // A line without t_us reads as -1, raised to 0 here so that the unsigned time fields do not
    // wrap.
    pcap_append_packet(packet, std::max<int64_t>(0, number(line.doc, "t_us")),
                       reinterpret_cast<const guchar *>(bytes.data()), bytes.size());
    ok = std::fwrite(packet.data(), 1, packet.size(), out) == packet.size();
    if (!ok) error = std::string(pcap) + ": " + g_strerror(errno);
    return ok;
  });
  if (ok && read.end == LinesRead::End::CannotRead) {
    error = std::string(recording) + ": cannot read it";
    ok = false;
  }
  std::fclose(in);
  // Buffered data may be written out only at fclose, so a full disk can first show here. fclose
  // stands left of && so that the file is closed even after a failure.
  if (std::fclose(out) != 0 && ok) {
    error = std::string(pcap) + ": " + g_strerror(errno);
    ok = false;
  }
  return ok;
}

}  // namespace qxtools
