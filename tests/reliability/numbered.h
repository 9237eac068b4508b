// Numbered signals of the reliability tests. They travel as
// core_share_message_cb(what, arg1, arg2): `what` names the stream (a service
// instance, the broadcast, or a sync probe), arg1 is the sequence number
// within it, arg2 a free value (the broadcast's total).
#pragma once

namespace qxtest {

inline constexpr int kSyncStream = -1;         // probe: "are your signals wired?"
inline constexpr int kBroadcastStream = 1000;  // the many-hosts broadcast
// Instance k of a restarted service emits stream k (1 <= k < kBroadcastStream).

}  // namespace qxtest
