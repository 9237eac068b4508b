"""What qxcore-cli says about a request and the service's presence: `send`
prints the outcome on success and the reason with the kiv_result on failure;
`monitor --presence` prints the state after attaching and each change."""
import json
import subprocess
import sys

from harness import Failures, Session, start_sim

SIM, CLI = sys.argv[1], sys.argv[2]
F = Failures()

with Session() as s:
    # No service yet: the monitor's first report is "absent".
    monitor = s.start([CLI, "monitor", "--presence", "--count", "3"], stdin=subprocess.DEVNULL)
    monitor.wait_line("err", "qxcore-cli: monitor: attached")
    r = s.run([CLI, "send", "set_navi_focus", "1"])
    F.check(r.returncode == 1 and b"returned -1: no service owns com.core.qx" in r.stderr,
            "no service: %r" % r.stderr)

    sim = start_sim(s, SIM, "--result", "report_night_mode_data=3", "--error", "set_navi_status")
    CASES = [  # (arguments, exit status, stream, text)
        (["set_navi_focus", "1"], 0, "stdout", b"kiv_set_navi_focus returned 0: ok"),
        (["report_night_mode", "1"], 1, "stderr",
         b"kiv_report_night_mode returned -1: kiv_result 3 (kiv_result 3)"),
        (["set_navi_status", "1"], 1, "stderr",
         b"kiv_set_navi_status returned -1: com.core.qx.Error.Failed (kiv_result 0)"),
    ]
    for args, status, stream, text in CASES:
        r = s.run([CLI, "send"] + args)
        F.check(r.returncode == status, "send %s: exit %d" % (args, r.returncode))
        F.check(text in getattr(r, stream), "send %s: %r not in %s %r"
                % (args, text, stream, getattr(r, stream)))

    sim.stop()
    F.check(monitor.wait_exit() == 0, "monitor exits after three events")
    events = [json.loads(l) for l in monitor.out]
    F.check(events == [{"event": "service_status", "args": {"present": p}}
                       for p in (False, True, False)], "presence events: %s" % monitor.out)
F.finish()
