// The calling thread's reason for its last failed request.
#pragma once

#include <glib.h>

#include "kiv.h"

// Records `code` (with `result` for KIV_ERROR_RESULT, `error` for the D-Bus
// cases) as the calling thread's last failure and returns -1.
int fail_request(kiv_error code, int32_t result = 0, const GError *error = nullptr);

// The reason of a failed call, from its GError.
int fail_from_error(const GError *error);
