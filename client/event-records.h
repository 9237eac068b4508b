// What the callbacks and the handlers of an event get in place of the
// signal's arguments: flags as 0/1 bytes and the media records, built
// alike for both. (The phone-status record is decoded by phone-status.h.)
#pragma once

#include <glib.h>

#include <cstdint>

#include "kiv.h"

// D-Bus booleans reach the host as 8-bit 0/1 flags.
inline uint8_t flag8(gboolean value) { return value != FALSE ? 1 : 0; }

// The records point to the signal's texts: they live as long as those.
inline kiv_media_pb_status_info media_pb_status_record(gint state, const gchar *media_source,
                                                       guint playback_seconds, gboolean shuffle,
                                                       gboolean repeat, gboolean repeat_one) {
  return {state, media_source, playback_seconds, flag8(shuffle), flag8(repeat), flag8(repeat_one)};
}

inline kiv_media_pb_meta_info media_pb_meta_record(const gchar *song, const gchar *album,
                                                   const gchar *artist, const gchar *album_art,
                                                   const gchar *playlist, guint duration_seconds,
                                                   gint rating) {
  return {song, album, artist, album_art, playlist, duration_seconds, rating};
}
