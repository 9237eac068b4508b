"""Each shipped scenario runs to the end against `qxcore-cli monitor`, which
prints the expected events. The calls a scenario waits for are made with
`qxcore-cli send`, in the scenario's order."""
import json
import os

from harness import BusTest, Session, main, program_args, start_monitor, start_sim

# Arguments for the requests that scenarios wait for.
WAIT_ARGS = {
    "set_video_focus": ["1", "1"],
    "set_audio_focus": ["1", "0"],
    "set_navi_focus": ["1"],
    "report_phone_action": ["+49301234567", "Alice Example", "1"],
    "report_media_pb_action": ["3"],
    "set_bt_info": ["F0:99:B6:12:34:56", "1,2", "2"],
    "bt_on_ready_for_pair": ["0"],
    "send_bt_auth_data": ["493817", "2"],
}


class Scenarios(BusTest):
    def test_scenarios(self):
        self.assertTrue(NAMES, "no scenario named")
        for name in NAMES:
            with self.subTest(scenario=name), Session() as s:
                self.run_scenario(s, name)

    def run_scenario(self, s, name):
        script = os.path.join(SCENARIOS, name + ".scenario")
        with open(os.path.join(EXPECTED, name + ".jsonl")) as f:
            expected = [l.rstrip("\n") for l in f if l.strip()]
        waits = [l.split()[1] for l in open(script) if l.startswith("wait ")]
        sim = start_sim(s, SIM, "--script", script, stdin=False)
        monitor = start_monitor(s, CLI, len(expected))
        for method in waits:
            r = s.run([CLI, "send", method] + WAIT_ARGS[method])
            self.assertEqual(r.returncode, 0, "send %s failed" % method)
        self.assertEqual(monitor.wait_exit(), 0, "monitor exit status")
        got = monitor.out
        self.assertEqual(got, expected, "monitor printed")
        for line in got:
            json.loads(line)  # every line is JSON
        sim.wait_line("err", "qxcore-sim: end of commands")
        errors = [l for l in sim.err if l.startswith("qxcore-sim: line ")]
        self.assertEqual(errors, [], "the scenario reported errors")
        sim.stop()  # the rest of its output read
        self.assertEqual(len(sim.out), len(waits), "calls logged by the sim")


if __name__ == "__main__":
    SIM, CLI, SCENARIOS, EXPECTED, NAMES = program_args("SIM", "CLI", "SCENARIOS", "EXPECTED",
                                                        rest=True)
    main()
