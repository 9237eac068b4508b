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

template <std::size_t N>
constexpr bool fits(const std::array<Text, N> &texts) {
  for (const Text &t : texts)
    if (t.overflow) return false;
  return true;
}

#define QXCORE_DERIVE(table, expr) each(table, [](const Member &m) { return expr; })
inline constexpr auto kHandleSignalNames = QXCORE_DERIVE(kMethods, hyphenated("handle-", m.name));
inline constexpr auto kObjectSignalNames = QXCORE_DERIVE(kSignals, hyphenated("", m.name));
inline constexpr auto kCallFormats = QXCORE_DERIVE(kMethods, argument_format(m));
inline constexpr auto kReplyFormats = QXCORE_DERIVE(kMethods, reply_format(m));
inline constexpr auto kSignalFormats = QXCORE_DERIVE(kSignals, argument_format(m));
inline constexpr auto kSignalTypes = QXCORE_DERIVE(kSignals, tuple_type(m));
// Names of the exported functions, for GLib's precondition warnings.
inline constexpr auto kCallNames = QXCORE_DERIVE(kMethods, joined("qxcore_dbus_call_", m.name, ""));
inline constexpr auto kFinishNames =
    QXCORE_DERIVE(kMethods, joined("qxcore_dbus_call_", m.name, "_finish"));
inline constexpr auto kSyncNames =
    QXCORE_DERIVE(kMethods, joined("qxcore_dbus_call_", m.name, "_sync"));
inline constexpr auto kCompleteNames =
    QXCORE_DERIVE(kMethods, joined("qxcore_dbus_complete_", m.name, ""));
inline constexpr auto kEmitNames = QXCORE_DERIVE(kSignals, joined("qxcore_dbus_emit_", m.name, ""));
#undef QXCORE_DERIVE

static_assert(fits(kHandleSignalNames) && fits(kObjectSignalNames) && fits(kCallFormats) &&
              fits(kSignalFormats) && fits(kSignalTypes) && fits(kCallNames) &&
              fits(kFinishNames) && fits(kSyncNames) && fits(kCompleteNames) && fits(kEmitNames));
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

// One row of the type table: a D-Bus type code, the binding's C type for
// it and the GLib type of its object-signal parameter.
template <char Code, typename C, GType G>
struct TypeRow {
  static constexpr char code = Code;
  using c_type = C;
  static constexpr GType gtype = G;
};

// The one mapping of D-Bus types to C and GLib types; every array ("a...")
// crosses the binding as a ready GVariant. The marshallers, the signal
// parameter types and the forwarders' type check all read it.
template <typename... Rows>
struct TypeTable {
  using Array = TypeRow<'a', GVariant *, G_TYPE_VARIANT>;

  // The C type of D-Bus type code `code` (an array's: 'a').
  template <char code, typename... R>
  struct Find {
    using type = Array::c_type;
  };
  template <char code, typename R, typename... Rest>
  struct Find<code, R, Rest...> {
    using type =
        std::conditional_t<R::code == code, typename R::c_type, typename Find<code, Rest...>::type>;
  };
  template <char code>
  using c_type = typename Find<code, Rows...>::type;

  // GLib type of D-Bus type `sig`.
  static constexpr GType gtype(std::string_view sig) {
    GType t = Array::gtype;
    ((sig.size() == 1 && sig[0] == Rows::code ? void(t = Rows::gtype) : void()), ...);
    return t;
  }
  // Whether C++ type T is the binding type of D-Bus type `sig`.
  template <typename T>
  static constexpr bool binds(std::string_view sig) {
    if (sig.size() > 1) return sig[0] == 'a' && std::is_same_v<T, Array::c_type>;
    return ((sig[0] == Rows::code && std::is_same_v<T, typename Rows::c_type>) || ...);
  }
};

// clang-format off
using Types = TypeTable<
    TypeRow<'i', gint, G_TYPE_INT>,
    TypeRow<'u', guint, G_TYPE_UINT>,
    TypeRow<'b', gboolean, G_TYPE_BOOLEAN>,  // the same C type as 'i'
    TypeRow<'t', guint64, G_TYPE_UINT64>,
    TypeRow<'x', gint64, G_TYPE_INT64>,
    TypeRow<'s', const gchar *, G_TYPE_STRING>>;
// clang-format on

// The binding's C type of a D-Bus type starting with `code`.
template <char code>
using CType = Types::c_type<code>;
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

inline GVariant *new_child(char type, gint v) noexcept {
  return type == 'b' ? g_variant_new_boolean(v) : g_variant_new_int32(v);
}
inline GVariant *new_child(char, guint v) noexcept { return g_variant_new_uint32(v); }
inline GVariant *new_child(char, guint64 v) noexcept { return g_variant_new_uint64(v); }
inline GVariant *new_child(char, gint64 v) noexcept { return g_variant_new_int64(v); }
inline GVariant *new_child(char, const gchar *v) noexcept { return g_variant_new_string(v); }
inline GVariant *new_child(char, GVariant *v) noexcept { return v; }

template <typename... A>
GVariant *new_tuple(const Member &m, A... args) noexcept {
  GVariant *children[sizeof...(A) + 1] = {};
  [[maybe_unused]] std::size_t i = 0;
  ((children[i] = new_child(m.args[i].type[0], args), ++i), ...);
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
