"""qxcore-cli record and qxcore-sim --replay end to end: every scenario is
recorded between examples/headunit.c and qxcore-sim, then replayed against
the same head unit (no divergence) and against a variant of it that skips
one request and changes the argument of another (exactly those two)."""
import json
import os
import subprocess
import sys
import tempfile
import time

from harness import WAIT, Failures, Session, start_sim, target

SIM, CLI, SCENARIOS, HEADUNIT, VARIANT = sys.argv[1:6]
F = Failures()
SECRET = "493817"  # the pairing code the example sends


def start_recorder(s, path):
    p = s.start([CLI, "record", "--output", path], stdin=subprocess.DEVNULL)
    p.wait_line("err", "qxcore-cli: record: monitoring")
    return p


def stop_recorder(rec, name):
    rec.stop()
    F.check(rec.p.returncode == 0, "%s: record exit status %s: %s"
            % (name, rec.p.returncode, rec.err))


def read_recording(path):
    with open(path, "rb") as f:
        data = f.read()
    return data, [json.loads(l) for l in data.decode("utf-8").splitlines()]


def run_headunit(s, headunit, name):
    r = subprocess.run(target([headunit, "--seconds", "30"]), env=s.env, capture_output=True,
                       timeout=60)
    F.check(r.returncode == 0, "%s: %s exit %d" % (name, headunit, r.returncode))


def replay(s, path, headunit, *extra):
    sim = start_sim(s, SIM, "--replay", path, "--strict", *extra, stdin=False)
    run_headunit(s, headunit, path)
    rc = sim.wait_exit(WAIT * 3)
    report = [l for l in sim.err if l.startswith("qxcore-sim: replay: ")]
    return rc, report


def record_scenario(name, work):
    path = os.path.join(work, name + ".jsonl")
    with Session() as s:
        rec = start_recorder(s, path)
        sim = start_sim(s, SIM, "--script", os.path.join(SCENARIOS, name + ".scenario"),
                        stdin=False)
        run_headunit(s, HEADUNIT, name)
        sim.wait_line("err", "qxcore-sim: end of commands")
        sim.stop()
        stop_recorder(rec, name)
        data, lines = read_recording(path)
        calls = [l for l in lines if l["kind"] == "call"]
        answers = [l for l in lines if l["kind"] in ("reply", "error")]
        signals = [l for l in lines if l["kind"] == "signal"]
        print("%s: %d lines, %d bytes: %d calls, %d answers, %d signals"
              % (name, len(lines), len(data), len(calls), len(answers), len(signals)))
        F.check(len(calls) == len(sim.out), "%s: %d calls recorded, the sim logged %d"
                % (name, len(calls), len(sim.out)))
        by_line = {i + 1: l for i, l in enumerate(lines)}
        F.check(len(answers) == len(calls) and
                all(by_line[a["call_line"]]["member"] == a["member"] and
                    by_line[a["call_line"]]["serial"] == a["reply_serial"] for a in answers),
                "%s: every call has its answer" % name)
        F.check(all("args" in l for l in calls + signals), "%s: arguments by name" % name)
        # As a JSON string: the digits alone can be part of a time.
        F.check(json.dumps(SECRET).encode() not in data,
                "%s: the pairing code is in the recording" % name)
        times = [l["t_us"] for l in lines]
        F.check(times == sorted(times), "%s: times in order" % name)
    return path, lines


def check_scenarios(work):
    recordings = {}
    for name in sys.argv[6:]:
        path, lines = record_scenario(name, work)
        recordings[name] = lines
        with Session() as s:
            rc, report = replay(s, path, HEADUNIT)
        F.check(rc == 0 and report and report[-1].startswith("qxcore-sim: replay: no divergence"),
                "%s: replay exit %d, report:\n%s" % (name, rc, "\n".join(report)))
        print("%s replayed: %s" % (name, report[-1] if report else "no report"))
    if "incoming-call" in recordings:
        status = [l["args"]["status"] for l in recordings["incoming-call"]
                  if l["kind"] == "signal" and l["member"] == "phone_status_cb"]
        F.check({"header_value": 4, "entries": []} in status and
                any(e.get("text2") == "Alice Example" for st in status for e in st["entries"]),
                "incoming-call: phone status decoded into entries: %s" % status)
    return recordings


def check_variant(work):
    """The variant skips report_night_mode_data and sends
    set_call_availability with the opposite value."""
    path = os.path.join(work, sys.argv[6] + ".jsonl")
    with Session() as s:
        rc, report = replay(s, path, VARIANT)
    divergences = [l for l in report if l.startswith("qxcore-sim: replay: divergence: ")]
    F.check(rc == 1, "variant: --strict exit %d" % rc)
    F.check(len(divergences) == 2 and
            any("arguments differ: set_call_availability" in l and
                'recorded {"callAvailable":true}, made {"callAvailable":false}' in l
                for l in divergences) and
            any("recorded call not made: report_night_mode_data" in l for l in divergences),
            "variant: expected exactly the two divergences, got:\n%s" % "\n".join(report))
    F.check(report and report[-1].startswith("qxcore-sim: replay: 2 divergences"),
            "variant: summary %s" % report[-1:])
    print("variant: " + " | ".join(l[len("qxcore-sim: replay: divergence: "):] for l in divergences))
    # Left out of the comparison, the changed argument is no divergence.
    with Session() as s:
        rc, report = replay(s, path, VARIANT, "--ignore", "callAvailable")
    F.check(rc == 1 and sum(l.startswith("qxcore-sim: replay: divergence: ") for l in report) == 1,
            "variant with --ignore callAvailable: %s" % report)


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


def check_hostile(work):
    first = os.path.join(work, "hostile.jsonl")
    second = os.path.join(work, "hostile-replayed.jsonl")
    evil_arg = "evil\x01\x1b[0m\x7f"
    with Session() as s:
        rec = start_recorder(s, first)
        sim = start_sim(s, SIM)
        sim.write("\n".join(HOSTILE) + "\n")
        sim.wait_line("err", "sent")
        r = s.run([CLI, "send", "reserve_send_for_debug", "1", "2", "3", evil_arg])
        F.check(r.returncode == 0, "hostile: send failed: %s" % r.stderr)
        sim.stop()
        stop_recorder(rec, "hostile")
    data, lines = read_recording(first)
    F.check(all(b >= 0x20 or b == 0x0a for b in data), "hostile: raw control bytes written")
    signals = [l for l in lines if l["kind"] == "signal"]
    status = [l["args"]["status"] for l in signals if l["member"] == "phone_status_cb"]
    F.check(len(status) == 3 and status[0] == {"payload_hex": "ffffffff7fffffff00000001"},
            "hostile: dropped payload kept as bytes: %s" % status[:1])
    F.check(len(status) == 3 and status[1]["entries"][0]["text1"] == "\x07\x1b[2J"
            and "payload_hex" not in status[2],
            "hostile: texts with control bytes decoded: %s" % status[1:])
    call = [l for l in lines if l["kind"] == "call"]
    F.check(len(call) == 1 and call[0]["args"]["arg3"] == evil_arg, "hostile: call %s" % call)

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
        F.check(sim.wait_exit() == 0, "hostile: replay exit")
        stop_recorder(rec, "hostile replay")
        report = [l for l in sim.err if l.startswith("qxcore-sim: replay: ")]
        F.check(report and report[-1].startswith("qxcore-sim: replay: no divergence"),
                "hostile: replay report %s" % report)
    _, again = read_recording(second)
    replayed = [(l["member"], l["args"]) for l in again if l["kind"] == "signal"]
    F.check(replayed == [(l["member"], l["args"]) for l in signals],
            "hostile: replayed signals differ:\n%s\n%s" % (replayed, signals))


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
    ("bad error name", GOOD + '\n{"t_us":6,"kind":"error","member":"set_navi_focus",'
     '"call_line":1,"error":"no name"}\n', 'line 2: "error" "no name" is not a D-Bus error'),
    ("empty", "", "the recording is empty"),
]


def check_corrupt(work):
    with Session() as s:
        for name, text, expected in CORRUPT:
            path = os.path.join(work, "corrupt.jsonl")
            with open(path, "w") as f:
                f.write(text)
            r = s.run([SIM, "--replay", path])
            err = r.stderr.decode(errors="replace")
            F.check(r.returncode == 2 and ("%s: %s" % (path, expected)) in err,
                    "corrupt %s: exit %d, stderr %r" % (name, r.returncode, err))
        # Unknown methods and signals are left out, never sent.
        path = os.path.join(work, "unknown.jsonl")
        with open(path, "w") as f:
            f.write('{"t_us":1,"kind":"signal","member":"self_destruct","args":{}}\n' + GOOD + "\n")
        sim = start_sim(s, SIM, "--replay", path, stdin=False)
        s.run([CLI, "send", "set_navi_focus", "1"])
        F.check(sim.wait_exit() == 0, "unknown: replay exit")
        F.check(any('note: line 1: "self_destruct" is not a signal' in l for l in sim.err),
                "unknown signal noted: %s" % sim.err)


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


def check_refused(work):
    """A bus whose policy refuses monitoring: one clear line, exit 1."""
    config = os.path.join(work, "refusing.conf")
    with open(config, "w") as f:
        f.write(REFUSING_BUS % work)
    daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork",
                               "--print-address"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        address = daemon.stdout.readline().decode().strip()
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
        r = subprocess.run(target([CLI, "record"]), env=env, capture_output=True, timeout=WAIT)
        err = r.stderr.decode(errors="replace").splitlines()
        F.check(r.returncode == 1 and len(err) == 1 and "refuses monitoring" in err[0]
                and not r.stdout, "refused: exit %d, stderr %s" % (r.returncode, err))
    finally:
        daemon.terminate()
        daemon.wait(5)
        daemon.stdout.close()


with tempfile.TemporaryDirectory(prefix="qxrecord-") as work:
    check_scenarios(work)
    check_variant(work)
    check_hostile(work)
    check_corrupt(work)
    check_refused(work)
F.finish()
