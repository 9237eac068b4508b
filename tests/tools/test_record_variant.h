/* Forced into a second build of examples/headunit.c: a head unit that
 * skips the night-mode report and announces itself as unable to take calls.
 * The renamed requests are defined in test_record_variant.c. */
#define kiv_report_night_mode qxtest_skipped_night_mode
#define kiv_set_call_avail qxtest_changed_call_avail
