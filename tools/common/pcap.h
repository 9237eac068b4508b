// D-Bus captures in the libpcap format (link type DLT_DBUS, 231: each
// packet one whole D-Bus message in its wire form, as dbus-monitor --pcap
// and busctl capture write them), which Wireshark, tshark and bustle read.
#pragma once

#include <gio/gio.h>

#include <string>

namespace qxtools {

inline constexpr uint32_t kLinkTypeDbus = 231;

// The file header: microsecond timestamps, DLT_DBUS, packets up to the bus's
// largest message.
std::string pcap_file_header();

// Appends one packet record of `size` bytes at `time_us` (microseconds
// since the epoch).
void pcap_append_packet(std::string &out, gint64 time_us, const guchar *data, gsize size);

// The wire bytes of `message` for a capture: the secret arguments of its
// member (the authData of send_bt_auth_data) replaced by a placeholder of
// the same length ('*' for each byte of a text, zero bytes, zero numbers);
// when the body is not the declared one, every value of it so. False when
// GDBus cannot serialise the message.
bool capture_bytes(GDBusMessage *message, std::string &out);

// Writes the JSON recording at `recording` as a capture to `pcap`: one
// message per call, answer, signal and owner change, at the recorded times
// (counted from the epoch; a recording has no wall-clock time). Lines whose
// messages cannot be rebuilt (arguments not recorded by name) are left out
// and counted in `left_out`. False with `error` for a damaged recording or
// a file that cannot be written.
bool recording_to_pcap(const char *recording, const char *pcap, size_t &left_out,
                       std::string &error);

}  // namespace qxtools
