// Typed C marshallers for the interface's object signals, derived from the
// interface table at compile time.
//
// g_cclosure_marshal_generic builds every call through libffi at run time;
// these call the handler directly with its C argument types, as marshallers
// written by glib-genmarshal do. They are the c_marshaller of the "handle-"
// signals (gboolean result) and of the signals (no result).
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "table-derived.h"

namespace qxcore::dbus {

// The value of a GValue of the matching fundamental type, read directly:
// the invocation of a "handle-" signal, else the argument's type row.
template <typename T>
T peek(const GValue *v) {
  if constexpr (std::is_same_v<T, GDBusMethodInvocation *>)
    return static_cast<GDBusMethodInvocation *>(v->data[0].v_pointer);
  else
    return Types::peek<T>(v);
}

// Calls the closure's C callback as R callback(instance, A..., user_data)
// (swapped when the closure says so) with the values after the instance.
template <typename R, typename... A, std::size_t... K>
void marshal_with(GClosure *closure, GValue *return_value, const GValue *values,
                  gpointer marshal_data, std::index_sequence<K...>) noexcept {
  // The instance: an object, whose value holds it in data[0] as
  // g_value_peek_pointer would find after a value-table lookup.
  gpointer data1 = values->data[0].v_pointer, data2 = closure->data;
  if (G_CCLOSURE_SWAP_DATA(closure)) std::swap(data1, data2);
  using Callback = R (*)(gpointer, A..., gpointer);
  auto callback = reinterpret_cast<Callback>(
      marshal_data != nullptr ? marshal_data : reinterpret_cast<GCClosure *>(closure)->callback);
  if constexpr (std::is_void_v<R>) {
    callback(data1, peek<A>(values + 1 + K)..., data2);
  } else {
    R result = callback(data1, peek<A>(values + 1 + K)..., data2);
    if (return_value != nullptr) g_value_set_boolean(return_value, result);
  }
}

template <typename R, typename... A>
void marshal(GClosure *closure, GValue *return_value, guint, const GValue *values, gpointer,
             gpointer marshal_data) noexcept {
  marshal_with<R, A...>(closure, return_value, values, marshal_data,
                        std::index_sequence_for<A...>());
}

template <std::size_t I, std::size_t... K>
constexpr GSignalCMarshaller handle_marshaller(std::index_sequence<K...>) {
  return &marshal<gboolean, GDBusMethodInvocation *, CType<kMethods[I].args[K].type[0]>...>;
}

template <std::size_t I, std::size_t... K>
constexpr GSignalCMarshaller signal_marshaller(std::index_sequence<K...>) {
  return &marshal<void, CType<kSignals[I].args[K].type[0]>...>;
}

template <std::size_t... I>
constexpr std::array<GSignalCMarshaller, sizeof...(I)> handle_marshallers(
    std::index_sequence<I...>) {
  return {handle_marshaller<I>(std::make_index_sequence<kMethods[I].n_args()>())...};
}

template <std::size_t... I>
constexpr std::array<GSignalCMarshaller, sizeof...(I)> signal_marshallers(
    std::index_sequence<I...>) {
  return {signal_marshaller<I>(std::make_index_sequence<kSignals[I].n_args()>())...};
}

// Indexed like kMethods and kSignals.
inline constexpr auto kHandleMarshallers =
    handle_marshallers(std::make_index_sequence<iface::kMethodCount>());
inline constexpr auto kSignalMarshallers =
    signal_marshallers(std::make_index_sequence<iface::kSignalCount>());

}  // namespace qxcore::dbus
