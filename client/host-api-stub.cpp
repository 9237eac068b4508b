// The host API's part of kiv_shutdown: nothing to release yet.
#include "attach.h"

void host_api_shutdown(void) {}
