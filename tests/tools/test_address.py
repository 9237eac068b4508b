"""--address: qxcore-sim and qxcore-cli on a second private bus while
DBUS_SESSION_BUS_ADDRESS names the first. The sim owns its name on the
second only; send, monitor, record and replay with --address reach it there,
and without --address the cli finds no service on the first."""
import json
import os
import subprocess

from harness import BusTest, Proc, main, program_args, start_sim, target


class Address(BusTest):
    def test_second_bus(self):
        first, second = self.session(), self.session()
        env = first.env  # DBUS_SESSION_BUS_ADDRESS names the first bus
        at = ["--address", second.address]

        def run(args, **kw):
            return subprocess.run(target([CLI] + args), env=env, capture_output=True, timeout=60,
                                  **kw)

        sim = Proc(target([SIM] + at), env, stdin=subprocess.PIPE)
        first.procs.append(sim)
        sim.wait_line("err", "qxcore-sim: ready")
        self.assertIn("on %s" % second.address, sim.err[-1])

        r = run(["send", "set_navi_focus", "1"])
        self.assertEqual(r.returncode, 1, "no service on the first bus")
        self.assertIn(b"no service owns com.core.qx", r.stderr)

        path = os.path.join(first.tmp.name, "second.jsonl")
        rec = Proc(target([CLI] + at + ["record", "--output", path]), env,
                   stdin=subprocess.DEVNULL)
        first.procs.append(rec)
        rec.wait_line("err", "qxcore-cli: record: monitoring com.core.qx on %s" % second.address)
        monitor = Proc(target([CLI] + at + ["monitor", "--count", "1"]), env,
                       stdin=subprocess.DEVNULL)
        first.procs.append(monitor)
        monitor.wait_line("err", "qxcore-cli: monitor: attached")

        r = run(at + ["send", "--json", "report_night_mode_data", "1"])
        self.assertEqual((r.returncode, json.loads(r.stdout)["kiv_result"]), (0, 0), r.stderr)
        sim.wait_line("out", "report_night_mode_data")
        sim.write("emit navi_focus_cb (2,)\n")
        self.assertEqual(monitor.wait_exit(), 0)
        self.assertEqual(json.loads(monitor.out[0]),
                         {"event": "navi_focus_cb", "args": {"type": 2}})

        rec.stop()
        with open(path) as f:
            kinds = [json.loads(l)["kind"] for l in f]
        self.assertEqual(kinds.count("call"), 1, kinds)
        r = run(at + ["replay", path])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn(b"1 recorded calls made, 1 answered", r.stderr)
        self.assertNotIn(b"answer differs", r.stderr)
        self.assertEqual(sum("report_night_mode_data" in l for l in sim.out), 2,
                         "the replayed call reached the sim")

    def test_bad_addresses(self):
        s = self.session()
        cases = [  # (address, exit status, fragment on stderr)
            ("nonsense", 2, b"--address nonsense: expected a D-Bus address"),
            ("unix:path=" + os.path.join(s.tmp.name, "none"), 1, b"cannot attach"),
        ]
        for address, status, fragment in cases:
            with self.subTest(address=address):
                r = s.run([CLI, "--address", address, "send", "set_navi_focus", "1"])
                self.assertEqual(r.returncode, status, r.stderr)
                self.assertIn(fragment, r.stderr)
                self.assertNotIn(b"\n\n", r.stderr, "no blank line")


if __name__ == "__main__":
    SIM, CLI = program_args("SIM", "CLI")
    main()
