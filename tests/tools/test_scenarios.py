"""Each shipped scenario runs to the end against `qxcore-cli monitor`, which
prints the expected events. The calls a scenario waits for are made with
`qxcore-cli send`, in the scenario's order."""
import json
import os
import sys

from harness import Failures, Session, start_monitor, start_sim

SIM, CLI, SCENARIOS, EXPECTED = sys.argv[1:5]
F = Failures()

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


def run(name):
    script = os.path.join(SCENARIOS, name + ".scenario")
    with open(os.path.join(EXPECTED, name + ".jsonl")) as f:
        expected = [l.rstrip("\n") for l in f if l.strip()]
    waits = [l.split()[1] for l in open(script) if l.startswith("wait ")]
    with Session() as s:
        sim = start_sim(s, SIM, "--script", script, stdin=False)
        monitor = start_monitor(s, CLI, len(expected))
        for method in waits:
            r = s.run([CLI, "send", method] + WAIT_ARGS[method])
            F.check(r.returncode == 0, "%s: send %s failed" % (name, method))
        F.check(monitor.wait_exit() == 0, "%s: monitor exit status" % name)
        got = monitor.out
        F.check(got == expected, "%s: monitor printed\n%s\nexpected\n%s"
                % (name, "\n".join(got), "\n".join(expected)))
        for line in got:
            json.loads(line)  # every line is JSON
        sim.wait_line("err", "qxcore-sim: end of commands")
        errors = [l for l in sim.err if l.startswith("qxcore-sim: line ")]
        F.check(not errors, "%s: the scenario reported errors: %s" % (name, errors))
        F.check(len(sim.out) == len(waits), "%s: sim logged %d calls, expected %d"
                % (name, len(sim.out), len(waits)))


for scenario in sys.argv[5:]:
    run(scenario)
F.finish()
