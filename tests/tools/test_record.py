"""qxcore-cli record and qxcore-sim --replay end to end: every scenario is
recorded between examples/headunit.c and qxcore-sim, then replayed against
the same head unit (no divergence) and against a variant of it that skips
one request and changes the argument of another (exactly those two)."""
import json
import os
import re
import subprocess
import tempfile
import time

from harness import WAIT, BusTest, Session, chromium, main, program_args, start_sim, target

SECRET = "493817"  # the pairing code the example sends


def start_recorder(s, path):
    p = s.start([CLI, "record", "--output", path], stdin=subprocess.DEVNULL)
    p.wait_line("err", "qxcore-cli: record: monitoring")
    return p


def read_recording(path):
    with open(path, "rb") as f:
        data = f.read()
    return data, [json.loads(l) for l in data.decode("utf-8").splitlines()]


def run_headunit(s, headunit):
    """The head unit's exit status."""
    r = subprocess.run(target([headunit, "--seconds", "30"]), env=s.env, capture_output=True,
                       timeout=60)
    return r.returncode


def replay(s, path, headunit, *extra):
    """(head unit exit status, sim exit status, replay report lines)."""
    sim = start_sim(s, SIM, "--replay", path, "--strict", *extra, stdin=False)
    headunit_rc = run_headunit(s, headunit)
    rc = sim.wait_exit(WAIT * 3)
    report = [l for l in sim.err if l.startswith("qxcore-sim: replay: ")]
    return headunit_rc, rc, report


def record_scenario(name, work):
    """Records NAME between the head unit and the sim; returns what the
    checks look at."""
    path = os.path.join(work, name + ".jsonl")
    with Session() as s:
        rec = start_recorder(s, path)
        sim = start_sim(s, SIM, "--script", os.path.join(SCENARIOS, name + ".scenario"),
                        stdin=False)
        headunit_rc = run_headunit(s, HEADUNIT)
        sim.wait_line("err", "qxcore-sim: end of commands")
        sim.stop()
        rec.stop()
        data, lines = read_recording(path)
        return {"path": path, "headunit_rc": headunit_rc, "record_rc": rec.p.returncode,
                "record_err": list(rec.err), "sim_calls": len(sim.out),
                "data": data, "lines": lines}


# A payload the library drops (its header claims 2^31 entries) and texts
# with control bytes and escape sequences, in signals and in a call.
HOSTILE = [
    "emit phone_status_cb ([byte 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff, 0, 0, 0, 1],)",
    'phone-status {"header_value":1,"entries":[{"value1":1,"text1":"\\u0007\\u001b[2J",'
    '"text2":"Eve\\u007f"}]}',
    'phone-status {"entries":[{"text1":"tab\\there\\u001b]0;title\\u0007"}]}',
    'emit reserve_for_debug_cb (1, 2, 3, "line\\nbreak\\u0001\\u001b[31m\\"quoted\\"")',
    "emit bt_on_pair_req_cb ('\\u0000'.join, 1)",  # not a valid command: ignored by the sim
    "echo sent",
]


GOOD = ('{"t_us":5,"kind":"call","member":"set_navi_focus","sender":":1.2","serial":3,'
        '"args":{"type":1}}')
CORRUPT = [
    # (name, text, expected error)
    ("truncated", GOOD + "\n" + GOOD[:40], "line 2: cut off"),
    ("not json", GOOD + "\n{\"t_us\":1,,}\n" + GOOD + "\n", "line 2: not JSON"),
    ("not an object", "[1,2]\n", "line 1: not a JSON object"),
    ("no time", '{"kind":"call"}\n', 'line 1: no "t_us"'),
    ("unknown kind", GOOD + '\n{"t_us":7,"kind":"party"}\n', 'line 2: unknown "kind" "party"'),
    ("wrong type", '{"t_us":1,"kind":"signal","member":"usb_connect_status_cb","args":'
     '{"status":"on"}}\n', 'line 1: usb_connect_status_cb: argument "status" is not an integer'),
    ("out of range", '{"t_us":1,"kind":"signal","member":"usb_connect_status_cb","args":'
     '{"status":4294967296}}\n', 'line 1: usb_connect_status_cb: argument "status" is not'),
    ("bad payload", '{"t_us":1,"kind":"signal","member":"phone_status_cb","args":'
     '{"status":{"payload_hex":"abc"}}}\n', 'line 1: phone_status_cb: argument "status"'),
    ("bad entries", '{"t_us":1,"kind":"signal","member":"phone_status_cb","args":'
     '{"status":{"entries":[{"text1":7}]}}}\n', "line 1: phone_status_cb"),
    # A number that is no int64 is not a text either (not "<fraction>").
    ("fraction as text", '{"t_us":1,"kind":"signal","member":"phone_status_cb","args":'
     '{"status":{"entries":[{"text1":1.5}]}}}\n',
     'line 1: phone_status_cb: argument "status" entry 1: text1 is not a string'),
    ("bad error name", GOOD + '\n{"t_us":6,"kind":"error","member":"set_navi_focus",'
     '"call_line":1,"error":"no name"}\n', 'line 2: "error" "no name" is not a D-Bus error'),
    ("empty", "", "the recording is empty"),
]


REFUSING_BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    <deny send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Monitoring"/>
  </policy>
</busconfig>
"""



class Record(BusTest):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="qxrecord-")
        cls.work = cls.tmp.name
        # Each scenario recorded once; a scenario whose recording raised
        # keeps the exception, reported by its subtests.
        cls.recordings = {}
        for name in NAMES:
            try:
                cls.recordings[name] = record_scenario(name, cls.work)
            except Exception as e:  # reported per scenario
                cls.recordings[name] = e

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def recording(self, name):
        r = self.recordings[name]
        if isinstance(r, Exception):
            raise r
        return r

    def test_recordings(self):
        self.assertTrue(NAMES, "no scenario named")
        for name in NAMES:
            with self.subTest(scenario=name):
                r = self.recording(name)
                lines, data = r["lines"], r["data"]
                with self.subTest(check="head unit"):
                    self.assertEqual(r["headunit_rc"], 0, "%s: %s exit %d"
                                     % (name, HEADUNIT, r["headunit_rc"]))
                with self.subTest(check="record exit"):
                    self.assertEqual(r["record_rc"], 0, "%s: record exit status %s: %s"
                                     % (name, r["record_rc"], r["record_err"]))
                calls = [l for l in lines if l["kind"] == "call"]
                answers = [l for l in lines if l["kind"] in ("reply", "error")]
                signals = [l for l in lines if l["kind"] == "signal"]
                print("%s: %d lines, %d bytes: %d calls, %d answers, %d signals"
                      % (name, len(lines), len(data), len(calls), len(answers), len(signals)))
                with self.subTest(check="calls"):
                    self.assertEqual(len(calls), r["sim_calls"],
                                     "%s: %d calls recorded, the sim logged %d"
                                     % (name, len(calls), r["sim_calls"]))
                by_line = {i + 1: l for i, l in enumerate(lines)}
                with self.subTest(check="answers"):
                    self.assertTrue(len(answers) == len(calls) and
                                    all(by_line[a["call_line"]]["member"] == a["member"] and
                                        by_line[a["call_line"]]["serial"] == a["reply_serial"]
                                        for a in answers),
                                    "%s: every call has its answer" % name)
                with self.subTest(check="arguments"):
                    self.assertTrue(all("args" in l for l in calls + signals),
                                    "%s: arguments by name" % name)
                with self.subTest(check="secret"):
                    # As a JSON string: the digits alone can be part of a time.
                    self.assertNotIn(json.dumps(SECRET).encode(), data,
                                     "%s: the pairing code is in the recording" % name)
                with self.subTest(check="times"):
                    times = [l["t_us"] for l in lines]
                    self.assertEqual(times, sorted(times), "%s: times in order" % name)
                if name == "incoming-call":
                    with self.subTest(check="phone status"):
                        status = [l["args"]["status"] for l in lines
                                  if l["kind"] == "signal" and l["member"] == "phone_status_cb"]
                        self.assertTrue(
                            {"header_value": 4, "entries": []} in status and
                            any(e.get("text2") == "Alice Example"
                                for st in status for e in st["entries"]),
                            "incoming-call: phone status decoded into entries: %s" % status)

    def test_replay(self):
        self.assertTrue(NAMES, "no scenario named")
        for name in NAMES:
            with self.subTest(scenario=name):
                path = self.recording(name)["path"]
                with Session() as s:
                    headunit_rc, rc, report = replay(s, path, HEADUNIT)
                with self.subTest(check="head unit"):
                    self.assertEqual(headunit_rc, 0, "%s: %s exit %d"
                                     % (path, HEADUNIT, headunit_rc))
                with self.subTest(check="report"):
                    self.assertTrue(rc == 0 and report and
                                    report[-1].startswith("qxcore-sim: replay: no divergence"),
                                    "%s: replay exit %d, report:\n%s"
                                    % (name, rc, "\n".join(report)))
                print("%s replayed: %s" % (name, report[-1] if report else "no report"))

    def test_variant(self):
        """The variant skips report_night_mode_data and sends
        set_call_availability with the opposite value."""
        self.assertTrue(NAMES, "no scenario named")
        path = self.recording(NAMES[0])["path"]
        with self.subTest(ignore=None):
            with Session() as s:
                headunit_rc, rc, report = replay(s, path, VARIANT)
            with self.subTest(check="head unit"):
                self.assertEqual(headunit_rc, 0, "%s: %s exit %d" % (path, VARIANT, headunit_rc))
            divergences = [l for l in report if l.startswith("qxcore-sim: replay: divergence: ")]
            with self.subTest(check="exit"):
                self.assertEqual(rc, 1, "variant: --strict exit %d" % rc)
            with self.subTest(check="divergences"):
                self.assertTrue(
                    len(divergences) == 2 and
                    any("arguments differ: set_call_availability #1" in l and
                        l.endswith(": callAvailable recorded true, made false")
                        for l in divergences) and
                    any("recorded call not made: report_night_mode_data" in l
                        for l in divergences),
                    "variant: expected exactly the two divergences, got:\n%s" % "\n".join(report))
            with self.subTest(check="summary"):
                self.assertTrue(report and report[-1].startswith("qxcore-sim: replay: 2 divergences"),
                                "variant: summary %s" % report[-1:])
            print("variant: " + " | ".join(l[len("qxcore-sim: replay: divergence: "):]
                                           for l in divergences))
        # Left out of the comparison, the changed argument is no divergence.
        with self.subTest(ignore="callAvailable"):
            with Session() as s:
                headunit_rc, rc, report = replay(s, path, VARIANT, "--ignore", "callAvailable")
            with self.subTest(check="head unit"):
                self.assertEqual(headunit_rc, 0, "%s: %s exit %d" % (path, VARIANT, headunit_rc))
            with self.subTest(check="divergences"):
                self.assertTrue(
                    rc == 1 and
                    sum(l.startswith("qxcore-sim: replay: divergence: ") for l in report) == 1,
                    "variant with --ignore callAvailable: %s" % report)

    def test_head_unit_side(self):
        """qxcore-cli replay makes the recorded calls against qxcore-sim
        running the scenario again (no divergence), and against one whose
        answer to a request made once is changed (exactly that divergence)."""
        self.assertTrue(NAMES, "no scenario named")
        name = NAMES[0]
        r = self.recording(name)
        calls = [l for l in r["lines"] if l["kind"] == "call"]
        replies = {l["member"]: l for l in r["lines"]
                   if l["kind"] == "reply" and "kiv_result" in l.get("args", {})}
        once = [m for m in replies if sum(c["member"] == m for c in calls) == 1]
        self.assertTrue(once, "%s: no request made once with a kiv_result" % name)
        member, code = once[0], replies[once[0]]["args"]["kiv_result"]
        script = os.path.join(SCENARIOS, name + ".scenario")
        for changed in (False, True):
            with self.subTest(changed=member if changed else None):
                report_path = os.path.join(self.work, "head-unit-side.json")
                with Session() as s:
                    extra = ["--result", "%s=%d" % (member, code + 7)] if changed else []
                    start_sim(s, SIM, "--script", script, *extra, stdin=False)
                    done = s.run([CLI, "replay", r["path"], "--strict", "--report-json",
                                  report_path], timeout=WAIT * 4)
                err = done.stderr.decode(errors="replace").splitlines()
                report = [l for l in err if l.startswith("qxcore-cli: replay: ")]
                with open(report_path) as f:
                    divergences = json.load(f)["divergences"]
                if not changed:
                    self.assertTrue(done.returncode == 0 and report[-1].startswith(
                        "qxcore-cli: replay: no divergence"), "\n".join(err))
                else:
                    self.assertEqual(done.returncode, 1, "\n".join(err))
                    self.assertEqual([(d["kind"], d["member"], d["fields"]) for d in divergences],
                                     [("answer", member, [{"name": "kiv_result",
                                                           "recorded": str(code),
                                                           "made": str(code + 7)}])],
                                     "\n".join(err))
                print("%s against the service%s: %s" % (
                    name, " answering %s with %d" % (member, code + 7) if changed else "",
                    " | ".join(l[len("qxcore-cli: replay: "):] for l in report)))

    def test_view(self):
        """qxcore-cli view in headless Chromium: the DOM holds every message of
        a recorded scenario in its lane with its latency, the divergences of
        a replay report are marked, a screenshot is written, and a
        10,000-line recording renders."""
        if not CHROMIUM:
            self.skipTest("chromium is not installed")
        name = NAMES[0]
        r = self.recording(name)
        report = os.path.join(self.work, "variant-report.json")
        with Session() as s:
            replay(s, r["path"], VARIANT, "--report-json", report)
        page = os.path.join(self.work, name + ".html")
        with Session() as s:
            done = s.run([CLI, "view", r["path"], "--report", report, "--output", page])
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(page) as f:
            html = f.read()
        self.assertFalse(re.search(r"(src|href)=|@import|url\(", html), "no external resource")
        profile = tempfile.TemporaryDirectory(prefix="qxview-")
        self.addCleanup(profile.cleanup)
        rc, dom = chromium(CHROMIUM, profile.name, "--dump-dom", "file://" + page)
        self.assertEqual(rc, 0, "chromium --dump-dom")
        rows = {int(k): v for k, v in
                ((m.group(2), (m.group(1), m.group(3), m.group(4), m.group(5)))
                 for m in re.finditer(r'<div class="msg ([^"]*)" data-line="(\d+)" '
                                      r'data-kind="([^"]*)" data-lane="([^"]*)" '
                                      r'data-member="[^"]*"(?: data-latency-us="(-?\d+)")?',
                                      dom))}
        lines = r["lines"]
        lane = {"call": "to-service", "reply": "to-headunit", "error": "to-headunit",
                "signal": "to-headunit", "owner change": "note"}
        with self.subTest(check="messages"):
            self.assertEqual(sorted(rows), list(range(1, len(lines) + 1)))
            self.assertEqual([(rows[i + 1][1], rows[i + 1][2]) for i in range(len(lines))],
                             [(l["kind"], lane[l["kind"]]) for l in lines])
        with self.subTest(check="latency"):
            for i, l in enumerate(lines):
                if l["kind"] in ("reply", "error"):
                    want = l["t_us"] - lines[l["call_line"] - 1]["t_us"]
                    self.assertEqual(int(rows[i + 1][3]), want, "line %d" % (i + 1))
        with open(report) as f:
            marked = sorted({d["line"] for d in json.load(f)["divergences"] if "line" in d})
        with self.subTest(check="divergences"):
            diverged = sorted(k for k, v in rows.items() if "diverged" in v[0].split())
            self.assertTrue(marked and diverged == marked, "%s against %s" % (diverged, marked))
        shot = os.path.join(SCREENSHOTS, "qxcore-view.png")
        rc, _ = chromium(CHROMIUM, profile.name, "--screenshot=" + shot, "--window-size=1280,900",
                         "file://" + page)
        with open(shot, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", "screenshot is not a PNG")
        print("view: %d messages in the DOM with their lanes, %d latencies, divergences marked "
              "at lines %s; screenshot %s" % (len(rows), sum(1 for l in lines if l["kind"] in
                                                              ("reply", "error")), marked, shot))

        # A long session: 10,000 lines render and each is in the DOM.
        long_path = os.path.join(self.work, "long.jsonl")
        with open(long_path, "w") as f:
            for i in range(10000):
                f.write(json.dumps(lines[i % len(lines)] if lines[i % len(lines)]["kind"] not in
                                   ("reply", "error") else dict(lines[i % len(lines)],
                                                                call_line=0)) + "\n")
        long_page = os.path.join(self.work, "long.html")
        began = time.monotonic()
        done = subprocess.run(target([CLI, "view", long_path, "--output", long_page]),
                              capture_output=True, timeout=WAIT * 3)
        written = time.monotonic() - began
        self.assertEqual(done.returncode, 0, done.stderr)
        began = time.monotonic()
        rc, dom = chromium(CHROMIUM, profile.name, "--dump-dom", "file://" + long_page)
        rendered = time.monotonic() - began
        self.assertEqual(dom.count('<div class="msg '), 10000)
        print("view: 10,000 lines: %d bytes of HTML written in %.2f s, loaded and dumped by "
              "Chromium in %.2f s" % (os.path.getsize(long_page), written, rendered))

    def test_hostile(self):
        first = os.path.join(self.work, "hostile.jsonl")
        second = os.path.join(self.work, "hostile-replayed.jsonl")
        evil_arg = "evil\x01\x1b[0m\x7f"
        with Session() as s:
            rec = start_recorder(s, first)
            sim = start_sim(s, SIM)
            for i, row in enumerate(HOSTILE):
                with self.subTest(row=i, command=row):
                    sim.write(row + "\n")
            sim.wait_line("err", "sent")
            r = s.run([CLI, "send", "reserve_send_for_debug", "1", "2", "3", evil_arg])
            with self.subTest(check="send"):
                self.assertEqual(r.returncode, 0, "hostile: send failed: %s" % r.stderr)
            sim.stop()
            rec.stop()
            with self.subTest(check="record exit"):
                self.assertEqual(rec.p.returncode, 0, "hostile: record exit status %s: %s"
                                 % (rec.p.returncode, rec.err))
        data, lines = read_recording(first)
        with self.subTest(check="control bytes"):
            self.assertTrue(all(b >= 0x20 or b == 0x0a for b in data),
                            "hostile: raw control bytes written")
        signals = [l for l in lines if l["kind"] == "signal"]
        status = [l["args"]["status"] for l in signals if l["member"] == "phone_status_cb"]
        with self.subTest(check="dropped payload"):
            self.assertTrue(len(status) == 3 and
                            status[0] == {"payload_hex": "ffffffff7fffffff00000001"},
                            "hostile: dropped payload kept as bytes: %s" % status[:1])
        with self.subTest(check="texts"):
            self.assertTrue(len(status) == 3 and status[1]["entries"][0]["text1"] == "\x07\x1b[2J"
                            and "payload_hex" not in status[2],
                            "hostile: texts with control bytes decoded: %s" % status[1:])
        with self.subTest(check="call"):
            call = [l for l in lines if l["kind"] == "call"]
            self.assertTrue(len(call) == 1 and call[0]["args"]["arg3"] == evil_arg,
                            "hostile: call %s" % call)

        # Read back: replaying it sends the same signals, byte for byte.
        with Session() as s:
            rec = start_recorder(s, second)
            sim = start_sim(s, SIM, "--replay", first, stdin=False)
            # The signals go out before the call, at their recorded times.
            for _ in range(int(WAIT * 10)):
                _, got = read_recording(second)
                if sum(l["kind"] == "signal" for l in got) >= len(signals):
                    break
                time.sleep(0.1)
            r = s.run([CLI, "send", "reserve_send_for_debug", "1", "2", "3", evil_arg])
            with self.subTest(check="replay exit"):
                self.assertEqual(sim.wait_exit(), 0, "hostile: replay exit")
            rec.stop()
            with self.subTest(check="replay record exit"):
                self.assertEqual(rec.p.returncode, 0, "hostile replay: record exit status %s: %s"
                                 % (rec.p.returncode, rec.err))
            report = [l for l in sim.err if l.startswith("qxcore-sim: replay: ")]
            with self.subTest(check="replay report"):
                self.assertTrue(report and report[-1].startswith("qxcore-sim: replay: no divergence"),
                                "hostile: replay report %s" % report)
        _, again = read_recording(second)
        replayed = [(l["member"], l["args"]) for l in again if l["kind"] == "signal"]
        with self.subTest(check="replayed signals"):
            self.assertEqual(replayed, [(l["member"], l["args"]) for l in signals],
                             "hostile: replayed signals differ:\n%s\n%s" % (replayed, signals))

    def test_corrupt(self):
        s = self.session()
        for name, text, expected in CORRUPT:
            with self.subTest(row=name):
                path = os.path.join(self.work, "corrupt.jsonl")
                with open(path, "w") as f:
                    f.write(text)
                r = s.run([SIM, "--replay", path])
                err = r.stderr.decode(errors="replace")
                self.assertTrue(r.returncode == 2 and ("%s: %s" % (path, expected)) in err,
                                "corrupt %s: exit %d, stderr %r" % (name, r.returncode, err))
        # Unknown methods and signals are left out, never sent.
        with self.subTest(row="unknown"):
            path = os.path.join(self.work, "unknown.jsonl")
            with open(path, "w") as f:
                f.write('{"t_us":1,"kind":"signal","member":"self_destruct","args":{}}\n'
                        + GOOD + "\n")
            sim = start_sim(s, SIM, "--replay", path, stdin=False)
            s.run([CLI, "send", "set_navi_focus", "1"])
            with self.subTest(check="exit"):
                self.assertEqual(sim.wait_exit(), 0, "unknown: replay exit")
            with self.subTest(check="note"):
                self.assertTrue(any('note: line 1: "self_destruct" is not a signal' in l
                                    for l in sim.err),
                                "unknown signal noted: %s" % sim.err)

    def test_refusing_bus(self):
        """A bus whose policy refuses monitoring: one clear line, exit 1."""
        config = os.path.join(self.work, "refusing.conf")
        with open(config, "w") as f:
            f.write(REFUSING_BUS % self.work)
        daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork",
                                   "--print-address"], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, start_new_session=True)

        def stop_daemon():
            daemon.terminate()
            daemon.wait(5)
            daemon.stdout.close()
        self.addCleanup(stop_daemon)
        address = daemon.stdout.readline().decode().strip()
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
        r = subprocess.run(target([CLI, "record"]), env=env, capture_output=True, timeout=WAIT)
        err = r.stderr.decode(errors="replace").splitlines()
        self.assertTrue(r.returncode == 1 and len(err) == 1 and "refuses monitoring" in err[0]
                        and not r.stdout, "refused: exit %d, stderr %s" % (r.returncode, err))


if __name__ == "__main__":
    SIM, CLI, SCENARIOS, HEADUNIT, VARIANT, CHROMIUM, SCREENSHOTS, NAMES = program_args(
        "SIM", "CLI", "SCENARIOS", "HEADUNIT", "VARIANT", "CHROMIUM", "SCREENSHOTS", rest=True)
    CHROMIUM = "" if CHROMIUM in ("", "NONE") or CHROMIUM.endswith("-NOTFOUND") else CHROMIUM
    main()
