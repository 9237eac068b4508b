// The calling thread's reason for its last failed request.
#pragma once

#include <glib.h>

#include "kiv.h"

// Records `code` (with `result` for KIV_ERROR_RESULT, `error` for the D-Bus
// cases) as the calling thread's last failure and returns -1.
int fail_request(kiv_error code, int32_t result = 0, const GError *error = nullptr);

// fail_request with a text of the caller's (an attach's reason).
int fail_with_text(kiv_error code, const char *text);

// The reason of a failed call, from its GError.
int fail_from_error(const GError *error);

// A thread's failure record, saved and put back around work that must not
// change what kiv_last_error() tells the host.
struct SavedError {
  kiv_error code;
  int32_t result;
  char text[256];
};
void save_last_error(SavedError *out);
void restore_last_error(const SavedError &saved);
