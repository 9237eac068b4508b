// Figures for the closing note: what a test measured, one line each.
// scripts/test collects every line that starts with "figure: " from the test
// logs and prints it without that prefix.
#pragma once

namespace qxtest {

// Prints "figure: " and then `format` as printf does (by custom
// "NAME: what was measured\n"), and flushes standard output.
__attribute__((format(printf, 1, 2))) void figure(const char *format, ...);

}  // namespace qxtest
