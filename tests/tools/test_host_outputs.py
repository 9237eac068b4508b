"""What qxcore-cli says about a request and the service's presence: `send`
prints the outcome on success and the reason with the kiv_result on failure
(none when no service answered), `send --json` the same as one JSON object;
`monitor --presence` prints the state after attaching and each change."""
import json
import subprocess

from harness import BusTest, main, program_args, start_sim

CASES = [  # (arguments, exit status, stream, text)
    (["set_navi_focus", "1"], 0, "stdout", b"kiv_set_navi_focus returned 0: ok"),
    (["report_night_mode", "1"], 1, "stderr",
     b"kiv_report_night_mode returned -1: kiv_result 3 (kiv_result 3)"),
    (["set_navi_status", "1"], 1, "stderr",
     b"kiv_set_navi_status returned -1: com.core.qx.Error.Failed (kiv_result 0)"),
]

# (arguments after `send --json`, exit status, the JSON object printed)
JSON_CASES = [
    (["set_navi_focus", "1"], 0,
     {"request": "kiv_set_navi_focus", "result": 0, "reason": None, "kiv_result": None}),
    (["report_speed_data", "1", "0", "0", "0", "0"], 0,
     {"request": "kiv_report_speed", "result": 0, "reason": None, "kiv_result": 0}),
    (["report_night_mode", "1"], 1,
     {"request": "kiv_report_night_mode", "result": -1, "reason": "kiv_result 3",
      "kiv_result": 3}),
    (["set_navi_status", "1"], 1,
     {"request": "kiv_set_navi_status", "result": -1, "reason": "com.core.qx.Error.Failed",
      "kiv_result": None}),
]


class HostOutputs(BusTest):
    def test_outcomes_and_presence(self):
        s = self.session()
        # No service yet: the monitor's first report is "absent".
        monitor = s.start([CLI, "monitor", "--presence", "--count", "3"], stdin=subprocess.DEVNULL)
        monitor.wait_line("err", "qxcore-cli: monitor: attached")
        r = s.run([CLI, "send", "set_navi_focus", "1"])
        self.assertEqual(r.returncode, 1, "no service")
        self.assertIn(b"returned -1: no service owns com.core.qx\n", r.stderr, "no service")
        self.assertNotIn(b"kiv_result", r.stderr, "no service, so no kiv_result")
        r = s.run([CLI, "send", "--json", "report_night_mode", "1"])
        self.assertEqual((r.returncode, json.loads(r.stdout)), (1, {
            "request": "kiv_report_night_mode", "result": -1,
            "reason": "no service owns com.core.qx", "kiv_result": None}), "--json, no service")

        sim = start_sim(s, SIM, "--result", "report_night_mode_data=3", "--error", "set_navi_status")
        for args, status, stream, text in CASES:
            with self.subTest(args=args):
                r = s.run([CLI, "send"] + args)
                self.assertEqual(r.returncode, status)
                self.assertIn(text, getattr(r, stream), stream)

        for args, status, outcome in JSON_CASES:
            with self.subTest(json=args):
                r = s.run([CLI, "send", "--json"] + args)
                self.assertEqual(r.returncode, status)
                self.assertEqual(r.stdout.decode().count("\n"), 1, "one line")
                self.assertEqual(json.loads(r.stdout), outcome)

        sim.stop()
        self.assertEqual(monitor.wait_exit(), 0, "monitor exits after three events")
        events = [json.loads(l) for l in monitor.out]
        self.assertEqual(events, [{"event": "service_status", "args": {"present": p}}
                                  for p in (False, True, False)], "presence events")


if __name__ == "__main__":
    SIM, CLI = program_args("SIM", "CLI")
    main()
