// Library-private machinery of the binding, all derived from the interface
// table: the records with binding extras, the names and g_variant formats
// (computed at compile time), the class-slot offsets, the C++ type check of
// the forwarders and the run-time check of their string and array arguments.
#pragma once

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "interface-table.h"
#include "qxcore-dbus.h"

namespace qxcore::dbus {

using iface::Arg;
using iface::kMethods;
using iface::kSignals;
using iface::Member;

// ---- Interface description records with the binding extras -------------
// Each extra follows the standard GLib record, so a GLib pointer to the
// record can be viewed as the extended record.

struct ArgInfo {
  GDBusArgInfo base;
  gboolean use_gvariant;  // crosses the binding as a GVariant
};

struct MethodInfo {
  GDBusMethodInfo base;
  const gchar *signal_name;  // "handle-..."
  gboolean pass_fdlist;
};

struct SignalInfo {
  GDBusSignalInfo base;
  const gchar *signal_name;  // hyphenated object signal
  std::size_t index;         // row in kSignals
  const gchar *type_string;  // GVariant type of the argument tuple, "(...)"
};

struct InterfaceInfo {
  GDBusInterfaceInfo base;
  const gchar *hyphen_name;
};

static_assert(std::is_standard_layout_v<ArgInfo> && std::is_standard_layout_v<MethodInfo> &&
              std::is_standard_layout_v<SignalInfo> && std::is_standard_layout_v<InterfaceInfo>);

inline const MethodInfo *extended(const GDBusMethodInfo *m) {
  return reinterpret_cast<const MethodInfo *>(m);
}
inline const SignalInfo *extended(const GDBusSignalInfo *s) {
  return reinterpret_cast<const SignalInfo *>(s);
}
inline const ArgInfo *extended(const GDBusArgInfo *a) {
  return reinterpret_cast<const ArgInfo *>(a);
}

// ---- Compile-time text --------------------------------------------------

struct Text {
  char s[64]{};
  std::size_t n = 0;
  bool overflow = false;

  constexpr void push(char c) {
    if (n + 1 < sizeof s)
      s[n++] = c;
    else
      overflow = true;
  }
  constexpr Text &operator+=(std::string_view v) {
    for (char c : v) push(c);
    return *this;
  }
  constexpr const char *c_str() const { return s; }
  constexpr std::string_view view() const { return {s, n}; }
};

constexpr Text joined(std::string_view prefix, std::string_view name, std::string_view suffix) {
  Text t;
  t += prefix;
  t += name;
  t += suffix;
  return t;
}

constexpr Text hyphenated(std::string_view prefix, std::string_view name) {
  Text t;
  t += prefix;
  for (char c : name) t.push(c == '_' ? '-' : c);
  return t;
}

// g_variant_new format of a member's arguments: its D-Bus signature in
// parentheses, with every variant-flagged argument taken as a ready GVariant.
constexpr Text argument_format(const Member &m) {
  Text t;
  t += "(";
  for (std::size_t i = 0; i < m.n_args(); ++i) {
    if (iface::is_variant_flagged(m.args[i])) t += "@";
    t += m.args[i].type;
  }
  t += ")";
  return t;
}

// GVariant type of a member's argument tuple.
constexpr Text tuple_type(const Member &m) {
  Text t;
  t += "(";
  for (std::size_t i = 0; i < m.n_args(); ++i) t += m.args[i].type;
  t += ")";
  return t;
}

constexpr Text reply_format(const Member &m) {
  Text t;
  t += m.replies_result ? "(i)" : "()";
  return t;
}

template <std::size_t N, typename F>
constexpr std::array<Text, N> each(const Member (&table)[N], F derive) {
  std::array<Text, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = derive(table[i]);
  return out;
}

// One text per row, packed end to end (each with its NUL): what the
// library keeps of a derived table at run time.
struct PackedText {
  const char *s;
  std::size_t n;
  constexpr const char *c_str() const { return s; }
  constexpr std::string_view view() const { return {s, n}; }
};

template <std::size_t Rows, std::size_t Bytes>
struct PackedTexts {
  std::uint16_t begin[Rows + 1]{};
  char pool[Bytes]{};
  constexpr PackedText operator[](std::size_t row) const {
    return {pool + begin[row], std::size_t(begin[row + 1] - begin[row] - 1)};
  }
};

template <std::size_t N>
constexpr std::size_t pooled_size(const std::array<Text, N> &texts) {
  std::size_t bytes = 0;
  for (const Text &t : texts) bytes += t.n + 1;
  return bytes;
}

template <const auto &Texts>
constexpr auto packed() {
  constexpr std::size_t kRows = Texts.size();
  constexpr std::size_t kBytes = pooled_size(Texts);
  static_assert(kBytes < 0xFFFF);
  PackedTexts<kRows, kBytes> out{};
  std::size_t at = 0;
  for (std::size_t row = 0; row < kRows; ++row) {
    out.begin[row] = std::uint16_t(at);
    for (char c : Texts[row].view()) out.pool[at++] = c;
    out.pool[at++] = '\0';
  }
  out.begin[kRows] = std::uint16_t(at);
  return out;
}

template <std::size_t N>
constexpr bool fits(const std::array<Text, N> &texts) {
  for (const Text &t : texts)
    if (t.overflow) return false;
  return true;
}

// A derived table: its texts made at compile time, kept packed.
#define QXCORE_DERIVE(name, table, expr)                                                \
  inline constexpr auto name##Rows = each(table, [](const Member &m) { return expr; }); \
  static_assert(fits(name##Rows), #name ": a text longer than Text holds");             \
  inline constexpr auto name = packed<name##Rows>()
QXCORE_DERIVE(kHandleSignalNames, kMethods, hyphenated("handle-", m.name));
QXCORE_DERIVE(kObjectSignalNames, kSignals, hyphenated("", m.name));
QXCORE_DERIVE(kCallFormats, kMethods, argument_format(m));
QXCORE_DERIVE(kReplyFormats, kMethods, reply_format(m));
QXCORE_DERIVE(kSignalFormats, kSignals, argument_format(m));
QXCORE_DERIVE(kSignalTypes, kSignals, tuple_type(m));
// Names of the exported functions, for GLib's precondition warnings.
QXCORE_DERIVE(kCallNames, kMethods, joined("qxcore_dbus_call_", m.name, ""));
QXCORE_DERIVE(kFinishNames, kMethods, joined("qxcore_dbus_call_", m.name, "_finish"));
QXCORE_DERIVE(kSyncNames, kMethods, joined("qxcore_dbus_call_", m.name, "_sync"));
QXCORE_DERIVE(kCompleteNames, kMethods, joined("qxcore_dbus_complete_", m.name, ""));
QXCORE_DERIVE(kEmitNames, kSignals, joined("qxcore_dbus_emit_", m.name, ""));
#undef QXCORE_DERIVE

static_assert(kCallFormats[4].view() == "(ti@au@au@auii)");
static_assert(kSignalFormats[10].view() == "(@ay)");

template <iface::Name N>
inline constexpr std::size_t kMethod = iface::index_of(kMethods, N.view());
template <iface::Name N>
inline constexpr std::size_t kSignal = iface::index_of(kSignals, N.view());

// ---- Class-structure slots ---------------------------------------------
// QXCoreDbusIface holds, after GTypeInterface, one pointer per method in
// alphabetical order of name, then one per signal in alphabetical order.

template <std::size_t N>
constexpr std::size_t alphabetical_rank(const Member (&table)[N], std::size_t index) {
  std::array<std::string_view, N> names{};
  for (std::size_t i = 0; i < N; ++i) names[i] = table[i].name;
  std::sort(names.begin(), names.end());
  return std::size_t(std::find(names.begin(), names.end(), table[index].name) - names.begin());
}

inline constexpr std::size_t kSlotSize = sizeof(void (*)());

constexpr std::size_t handle_slot_offset(std::size_t method) {
  return sizeof(GTypeInterface) + alphabetical_rank(kMethods, method) * kSlotSize;
}
constexpr std::size_t signal_slot_offset(std::size_t signal) {
  return sizeof(GTypeInterface) +
         (iface::kMethodCount + alphabetical_rank(kSignals, signal)) * kSlotSize;
}

// Every offset computed by the compiler: nothing is sorted at run time.
template <std::size_t N, typename F>
constexpr std::array<guint, N> offsets(F offset_of) {
  std::array<guint, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = guint(offset_of(i));
  return out;
}
inline constexpr auto kHandleSlotOffsets = offsets<iface::kMethodCount>(handle_slot_offset);
inline constexpr auto kSignalSlotOffsets = offsets<iface::kSignalCount>(signal_slot_offset);

// ---- Types ----------------------------------------------------------------

// Everything the binding knows about a value of one D-Bus type, in one row:
// its C type, the GLib type of its object-signal parameter and GValue
// field (`peek`), how a call or emit builds its GVariant (`wrap`), and how
// the proxy reads a signal's child into a GValue (`read`).
//
// `read` fills a zeroed GValue of `gtype`. Numbers and booleans are read
// straight from the child's serialised data (the tuple's type has been
// checked, so is the child's) and stored as g_value_init and the setter
// would, so the value needs no unset; as g_variant_get_int32 and its
// siblings, missing data reads as 0. A string points into the child's
// data, which the parameters keep alive for the emission; an array is held
// by a reference. `read` returns whether the value must be unset.
template <typename T>
T fixed_data(GVariant *child) {
  const auto *data = static_cast<const T *>(g_variant_get_data(child));
  return data != nullptr ? *data : T(0);
}

// The numbers: `Field` is the GValue member, `New` the GVariant constructor.
template <char Code, typename C, GType G, auto Field, GVariant *(*New)(C), typename Wire = C>
struct NumberRow {
  static constexpr char code = Code;
  using c_type = C;
  static constexpr GType gtype = G;
  static C peek(const GValue *v) { return v->data[0].*Field; }
  static GVariant *wrap(C v) { return New(v); }
  static bool read(GVariant *child, GValue *value) {
    value->g_type = G;
    value->data[0].*Field = fixed_data<Wire>(child);
    return false;
  }
};

using GValueField = std::remove_extent_t<decltype(GValue::data)>;

struct BooleanRow {
  static constexpr char code = 'b';
  using c_type = gboolean;  // the same C type as 'i'
  static constexpr GType gtype = G_TYPE_BOOLEAN;
  static gboolean peek(const GValue *v) { return v->data[0].v_int; }
  static GVariant *wrap(gboolean v) { return g_variant_new_boolean(v); }
  static bool read(GVariant *child, GValue *value) {
    value->g_type = G_TYPE_BOOLEAN;
    value->data[0].v_int = fixed_data<guchar>(child) != 0;
    return false;
  }
};

struct StringRow {
  static constexpr char code = 's';
  using c_type = const gchar *;
  static constexpr GType gtype = G_TYPE_STRING;
  static const gchar *peek(const GValue *v) {
    return static_cast<const gchar *>(v->data[0].v_pointer);
  }
  // Only for strings argument_ok has accepted, so they are valid UTF-8:
  // built as trusted data, as g_variant_new_string would after its own
  // validation (one copy, no second pass over the text).
  static GVariant *wrap(const gchar *v) {
    GBytes *bytes = g_bytes_new(v, strlen(v) + 1);
    GVariant *value = g_variant_new_from_bytes(G_VARIANT_TYPE_STRING, bytes, TRUE);
    g_bytes_unref(bytes);
    return value;
  }
  static bool read(GVariant *child, GValue *value) {
    g_value_init(value, G_TYPE_STRING);
    g_value_set_static_string(value, g_variant_get_string(child, nullptr));
    return true;
  }
};

// Every array ("a...") crosses the binding as a ready GVariant, taken over
// by the tuple it goes into.
struct ArrayRow {
  static constexpr char code = 'a';
  using c_type = GVariant *;
  static constexpr GType gtype = G_TYPE_VARIANT;
  static GVariant *peek(const GValue *v) { return static_cast<GVariant *>(v->data[0].v_pointer); }
  static GVariant *wrap(GVariant *v) { return v; }
  static bool read(GVariant *child, GValue *value) {
    g_value_init(value, G_TYPE_VARIANT);
    g_value_set_variant(value, child);
    return true;
  }
};

// The one mapping of D-Bus types to the rows above. The marshallers, the
// signal parameter types, the forwarders' type check, the argument tuples
// and the proxy's signal path all read it.
template <typename... Rows>
struct TypeTable {
  // The row of D-Bus type code `code` (an array's: 'a').
  template <char code, typename... R>
  struct Find {
    using type = ArrayRow;
  };
  template <char code, typename R, typename... Rest>
  struct Find<code, R, Rest...> {
    using type = std::conditional_t<R::code == code, R, typename Find<code, Rest...>::type>;
  };
  template <char code>
  using row = typename Find<code, Rows...>::type;

  // GLib type of D-Bus type `sig`.
  static constexpr GType gtype(std::string_view sig) {
    GType t = ArrayRow::gtype;
    ((sig.size() == 1 && sig[0] == Rows::code ? void(t = Rows::gtype) : void()), ...);
    return t;
  }
  // Whether C++ type T is the binding type of D-Bus type `sig`.
  template <typename T>
  static constexpr bool binds(std::string_view sig) {
    if (sig.size() > 1) return sig[0] == 'a' && std::is_same_v<T, ArrayRow::c_type>;
    return ((sig[0] == Rows::code && std::is_same_v<T, typename Rows::c_type>) || ...);
  }

  // The GVariant of argument value `v` of D-Bus type code `code`.
  template <typename T>
  static GVariant *wrap(char code, T v) {
    GVariant *out = nullptr;
    static_cast<void>((try_wrap<Rows>(code, v, out) || ... || try_wrap<ArrayRow>('a', v, out)));
    return out;
  }
  // Reads a signal's child of D-Bus type code `code` into `value`.
  static bool read(char code, GVariant *child, GValue *value) {
    bool owned = false;
    // The first row of `code` reads it; arrays are the last row.
    static_cast<void>(((code == Rows::code && (owned = Rows::read(child, value), true)) || ... ||
                       (owned = ArrayRow::read(child, value), true)));
    return owned;
  }
  // The value of C type T held by a GValue of its row's type.
  template <typename T>
  static T peek(const GValue *v) {
    return FindC<T, Rows..., ArrayRow>::type::peek(v);
  }

 private:
  template <typename Row, typename T>
  static bool try_wrap(char code, T v, GVariant *&out) {
    if constexpr (std::is_same_v<T, typename Row::c_type>) {
      if (code == Row::code) {
        out = Row::wrap(v);
        return true;
      }
    }
    return false;
  }
  // The first row whose C type is T.
  template <typename T, typename R, typename... Rest>
  struct FindC {
    using type = std::conditional_t<std::is_same_v<T, typename R::c_type>, R,
                                    typename FindC<T, Rest...>::type>;
  };
  template <typename T, typename R>
  struct FindC<T, R> {
    using type = R;
  };
};

// clang-format off
using Types = TypeTable<
    NumberRow<'i', gint, G_TYPE_INT, &GValueField::v_int, g_variant_new_int32, gint32>,
    NumberRow<'u', guint, G_TYPE_UINT, &GValueField::v_uint, g_variant_new_uint32, guint32>,
    BooleanRow,
    NumberRow<'t', guint64, G_TYPE_UINT64, &GValueField::v_uint64, g_variant_new_uint64>,
    NumberRow<'x', gint64, G_TYPE_INT64, &GValueField::v_int64, g_variant_new_int64>,
    StringRow>;
// clang-format on

// The binding's C type of a D-Bus type starting with `code`.
template <char code>
using CType = typename Types::row<code>::c_type;
static_assert(std::is_same_v<CType<'s'>, const gchar *> && std::is_same_v<CType<'a'>, GVariant *>);

// GLib type of an argument in object signals.
constexpr GType gtype_of(const Arg &a) { return Types::gtype(a.type); }

template <typename T>
constexpr bool binds(std::string_view sig) {
  return Types::binds<T>(sig);
}
static_assert(binds<gint>("b") && binds<gint>("i") && !binds<guint>("i") &&
              binds<GVariant *>("au") && !binds<GVariant *>("s"));

template <typename... A>
constexpr bool binds_all(const Member &m) {
  if (sizeof...(A) != m.n_args()) return false;
  [[maybe_unused]] std::size_t i = 0;
  return (binds<A>(m.args[i++].type) && ...);
}

// ---- Object signal ids and names ------------------------------------------

// The id of each object signal by row of kSignals, as g_signal_newv
// returned it when the interface type was initialised: the signal path,
// the emitters and the connect functions use it instead of a lookup by
// name.
extern guint object_signal_ids[iface::kSignalCount];

// FNV-1a over a NUL-terminated name.
constexpr std::uint32_t name_hash(const char *s) {
  std::uint32_t h = 2166136261u;
  for (; *s != '\0'; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 16777619u;
  return h;
}

// An open-addressing table of the D-Bus signal names, built by the
// compiler: slot value row + 1, 0 for an empty slot.
inline constexpr std::size_t kSignalSlots = 64;
static_assert(kSignalSlots >= 2 * iface::kSignalCount && (kSignalSlots & (kSignalSlots - 1)) == 0);
constexpr std::array<unsigned char, kSignalSlots> signal_slots() {
  std::array<unsigned char, kSignalSlots> slots{};
  for (std::size_t i = 0; i < iface::kSignalCount; ++i) {
    std::size_t k = name_hash(kSignals[i].name) & (kSignalSlots - 1);
    while (slots[k] != 0) k = (k + 1) & (kSignalSlots - 1);
    slots[k] = static_cast<unsigned char>(i + 1);
  }
  return slots;
}
inline constexpr auto kSignalSlotTable = signal_slots();

inline bool same_name(const char *a, const char *b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}

// Row in kSignals of the D-Bus signal called `name`; kSignalCount if the
// interface declares none of that name.
inline std::size_t signal_index(const char *name) {
  for (std::size_t k = name_hash(name) & (kSignalSlots - 1);; k = (k + 1) & (kSignalSlots - 1)) {
    const std::size_t row = kSignalSlotTable[k];
    if (row == 0) return iface::kSignalCount;
    if (same_name(kSignals[row - 1].name, name)) return row - 1;
  }
}

// ---- Argument tuples --------------------------------------------------------
// A member's argument tuple built from its children: the same value as
// g_variant_new with the member's argument format (floating, variant-flagged
// arguments taken over), without parsing the format on every call. Only for
// arguments arguments_ok has accepted: every child is then a valid value.

template <typename... A>
GVariant *new_tuple(const Member &m, A... args) noexcept {
  GVariant *children[sizeof...(A) + 1] = {};
  [[maybe_unused]] std::size_t i = 0;
  ((children[i] = Types::wrap(m.args[i].type[0], args), ++i), ...);
  return g_variant_new_tuple(children, sizeof...(A));
}

// ---- Run-time check of string and array arguments -----------------------

// Logs GLib's precondition warning for `func` and returns false unless the
// argument is acceptable: strings non-NULL UTF-8, arrays non-NULL variants
// of the declared type. Numbers are always acceptable. A refusal also sets
// `error` (G_IO_ERROR_INVALID_ARGUMENT) when it is given.
bool argument_ok(const char *func, const Arg &a, const gchar *value, GError **error) noexcept;
bool argument_ok(const char *func, const Arg &a, GVariant *value, GError **error) noexcept;
template <typename T>
requires std::is_arithmetic_v<T>
constexpr bool argument_ok(const char *, const Arg &, T, GError **) noexcept { return true; }

// A floating variant handed to a refused call is consumed all the same, as
// the successful call would have.
inline void release_if_floating(GVariant *v) noexcept {
  if (v != nullptr && g_variant_is_floating(v)) g_variant_unref(g_variant_ref_sink(v));
}
template <typename T>
constexpr void release_if_floating(T) noexcept {}

template <typename... A>
bool arguments_ok([[maybe_unused]] const char *func, [[maybe_unused]] const Member &m,
                  [[maybe_unused]] GError **error, A... args) noexcept {
  [[maybe_unused]] std::size_t i = 0;
  bool ok = true;
  ((ok = ok && argument_ok(func, m.args[i++], args, error)), ...);
  if (!ok) (release_if_floating(args), ...);
  return ok;
}

// GLib's precondition warning ("<func>: assertion '<expr>' failed").
inline void precondition_failed(const char *func, const char *expression) noexcept {
  g_return_if_fail_warning(G_LOG_DOMAIN, func, expression);
}

}  // namespace qxcore::dbus
