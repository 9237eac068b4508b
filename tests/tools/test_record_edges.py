"""qxcore-cli record against hostile and unlucky traffic, and qxcore-sim
--replay on what it wrote: the pairing secret in bodies of any type, an
answer forged by a third connection, a line that holds a very large string,
the replayer's memory, and the replay's latency, order and report files."""
import json
import os
import shutil
import subprocess
import tempfile

from gi.repository import Gio, GLib

from harness import WAIT, BusTest, main, program_args, start_sim

IFACE = "com.halvern.QXCore.dbus"
PATH = "/com/core/qx"
SECRET = "SeCrEt-4711-pairing"


def connect(s):
    return Gio.DBusConnection.new_for_address_sync(
        s.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def call_message(member, body, dest="com.core.qx"):
    m = Gio.DBusMessage.new_method_call(dest, PATH, IFACE, member)
    m.set_body(body)
    return m


def send(conn, message):
    """Sends a message; returns its serial."""
    ok, serial = conn.send_message(message, Gio.DBusSendMessageFlags.NONE)
    return serial


def sync(conn):
    """A round trip to the bus: what was sent before is delivered."""
    conn.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                   "GetId", None, None, Gio.DBusCallFlags.NONE, int(WAIT * 1000), None)


def wait_recorded(path, done):
    """Waits (bounded) until the lines written to `path` satisfy `done`: the
    recorder writes what it has received when it stops, but what is still
    on its way to it then is lost."""
    deadline = GLib.get_monotonic_time() + int(WAIT * 1e6)
    lines = []
    while GLib.get_monotonic_time() < deadline:
        with open(path, "rb") as f:
            lines = [json.loads(l) for l in f.read().decode().splitlines(True) if l.endswith("\n")]
        if done(lines):
            return
        GLib.usleep(50000)
    raise AssertionError("%s: not recorded in time: %s" % (path, [l.get("kind") for l in lines]))


def calls_recorded(n):
    return lambda lines: sum(l["kind"] == "call" for l in lines) >= n


def vm_peak_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for l in f:
            if l.startswith("VmHWM:"):
                return int(l.split()[1])
    return 0


# Lines of a recording: the service taking its name, a call of
# send_touch_event with the arguments of touch_args(i), its reply.
OWNER_LINE = ('{"t_us":0,"kind":"owner change","name":"com.core.qx","old_owner":"",'
              '"new_owner":":1.0","initial":true}')


def touch_call_line(t, serial, i):
    return ('{"t_us":%d,"kind":"call","member":"send_touch_event","sender":":1.1",'
            '"serial":%d,"args":%s}' % (t, serial, json.dumps(touch_args(i))))


def touch_reply_line(t, serial, call_line):
    return ('{"t_us":%d,"kind":"reply","member":"send_touch_event","sender":":1.0",'
            '"destination":":1.1","reply_serial":%d,"call_line":%d,'
            '"args":{"kiv_result":0}}' % (t, serial, call_line))


class RecordFaults(BusTest):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="qxrecfaults-")

    def record(self, s, name):
        path = os.path.join(self.work, name + ".jsonl")
        rec = s.start([CLI, "record", "--output", path])
        rec.wait_line("err", "qxcore-cli: record: monitoring")
        return rec, path

    def stop_and_read(self, rec, path):
        rec.stop()
        self.assertEqual(rec.p.returncode, 0, "record exit: %s" % rec.err)
        with open(path, "rb") as f:
            data = f.read()
        return data, [json.loads(l) for l in data.decode().splitlines()]

    def test_secret_in_any_body(self):
        """Whatever the body of send_bt_auth_data, only types and sizes."""
        secret_bytes = SECRET.encode()
        bodies = [
            ("(si)", GLib.Variant("(si)", (SECRET, 1))),
            ("(s)", GLib.Variant("(s)", (SECRET,))),
            ("(sii)", GLib.Variant("(sii)", (SECRET, 1, 2))),
            ("(vi)", GLib.Variant("(vi)", (GLib.Variant("s", SECRET), 1))),
            ("(ayi)", GLib.Variant("(ayi)", (secret_bytes, 1))),
        ]
        s = self.session()
        sim = start_sim(s, SIM, stdin=False)
        rec, path = self.record(s, "secret")
        conn = connect(s)
        for _, body in bodies:
            send(conn, call_message("send_bt_auth_data", body))
        sync(conn)
        sim.wait_line("out", "send_bt_auth_data")  # the well-typed one reached it
        wait_recorded(path, calls_recorded(len(bodies)))
        conn.close_sync(None)
        data, lines = self.stop_and_read(rec, path)
        calls = [l for l in lines if l["kind"] == "call"]
        self.assertEqual(len(calls), len(bodies), "calls recorded: %s" % calls)
        # The secret as text, as JSON bytes and as hex: in no form.
        forms = [SECRET.encode(), json.dumps(list(secret_bytes)).replace(" ", "").encode()[1:-1],
                 secret_bytes.hex().encode()]
        for (name, _), call in zip(bodies, calls):
            with self.subTest(body=name):
                text = json.dumps(call).encode()
                self.assertFalse(any(f in text for f in forms), "secret in %s" % text)
                if name == "(si)":
                    self.assertEqual(call["args"]["authData"],
                                     "<redacted, %d bytes>" % len(SECRET))
                else:
                    self.assertTrue(all(v.startswith("<redacted, ") for v in call["args_raw"]),
                                    "types and sizes only: %s" % call)
        self.assertFalse(any(f in data for f in forms), "secret somewhere in the recording")
        print("secret: %d bodies recorded, none holds it: %s"
              % (len(calls), [c.get("args_raw", c.get("args")) for c in calls]))

    def test_forged_answer(self):
        """A third connection answers a delayed call first: the recording keeps
        the service's answer for the call, the forged one as a stray reply,
        and a replay serves the service's."""
        s = self.session()
        sim = start_sim(s, SIM, "--delay", "send_key_event=1500", "--result",
                        "send_key_event=7", stdin=False)
        rec, path = self.record(s, "forged")
        caller, forger = connect(s), connect(s)
        body = GLib.Variant("(tub)", (1, 84, True))
        serial = send(caller, call_message("send_key_event", body))
        sync(caller)
        forged = Gio.DBusMessage.new()
        forged.set_message_type(Gio.DBusMessageType.METHOD_RETURN)
        forged.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        forged.set_reply_serial(serial)
        forged.set_destination(caller.get_unique_name())
        forged.set_body(GLib.Variant("(i)", (666,)))
        send(forger, forged)
        sync(forger)
        sim.wait_line("out", "send_key_event")
        # The real answer comes after the delay.
        deadline = GLib.get_monotonic_time() + int(WAIT * 1e6)
        replies = []
        while GLib.get_monotonic_time() < deadline:
            with open(path) as f:
                replies = [json.loads(l) for l in f if '"reply"' in l]
            if any(r["kind"] == "reply" for r in replies):
                break
            GLib.usleep(50000)
        caller.close_sync(None)
        forger_name = forger.get_unique_name()
        forger.close_sync(None)
        _, lines = self.stop_and_read(rec, path)
        sim_name = next(l["new_owner"] for l in lines if l["kind"] == "owner change")
        answers = [l for l in lines if l["kind"] in ("reply", "stray reply")]
        self.assertEqual([(a["kind"], a["sender"], a["args"]["kiv_result"]) for a in answers],
                         [("stray reply", forger_name, 666), ("reply", sim_name, 7)],
                         "answers: %s" % answers)
        self.assertNotIn("call_line", answers[0])
        print("forged answer: %s" % [(a["kind"], a["sender"], a["args"]) for a in answers])

        # Replayed, the call gets the service's answer.
        s2 = self.session()
        sim = start_sim(s2, SIM, "--replay", path, stdin=False)
        conn = connect(s2)
        reply = conn.call_sync("com.core.qx", PATH, IFACE, "send_key_event", body,
                               GLib.VariantType("(i)"), Gio.DBusCallFlags.NONE,
                               int(WAIT * 1000), None)
        conn.close_sync(None)
        self.assertEqual(sim.wait_exit(), 0, "replay exit: %s" % sim.err)
        self.assertEqual(reply.unpack(), (7,))
        self.assertTrue(any("stray" not in l and "no divergence" in l for l in sim.err)
                        and any("not from the connection the call went to" in l
                                for l in sim.err), "replay report: %s" % sim.err)
        print("forged answer replayed: kiv_result %d" % reply.unpack()[0])

    def replay_peak(self, path, calls):
        """Replays `path`, makes `calls` ((member, body) pairs); returns the
        replayer's report and its peak resident memory in KiB."""
        s = self.session()
        sim = start_sim(s, SIM, "--replay", path, stdin=False)
        conn = connect(s)
        for member, body in calls:
            conn.call_sync("com.core.qx", PATH, IFACE, member, body, None,
                           Gio.DBusCallFlags.NONE, int(WAIT * 3000), None)
        peak = vm_peak_kib(sim.p.pid)
        conn.close_sync(None)
        self.assertEqual(sim.wait_exit(WAIT * 3), 0, "replay exit: %s" % sim.err[-5:])
        return [l for l in sim.err if l.startswith("qxcore-sim: replay: ")], peak

    def long_recording(self, name, n, signals):
        """Writes NAME.jsonl, n calls each with its reply (and a signal
        after it with `signals`), and NAME-one.jsonl, its first call only;
        returns both paths."""
        lines = [OWNER_LINE]
        for i in range(n):
            t = 1000 + i * 10
            lines.append(touch_call_line(t, i + 2, i))
            lines.append(touch_reply_line(t + 1, i + 2, len(lines)))
            if signals:
                lines.append('{"t_us":%d,"kind":"signal","member":"usb_connect_status_cb",'
                             '"sender":":1.0","args":{"status":%d}}' % (t + 2, i))
            if i == 0:
                small = os.path.join(self.work, name + "-one.jsonl")
                with open(small, "w") as f:
                    f.write("\n".join(lines) + "\n")
        big = os.path.join(self.work, name + ".jsonl")
        with open(big, "w") as f:
            f.write("\n".join(lines) + "\n")
        return big, small

    def check_memory(self, path, peak, base, who, what, peak_label="peak"):
        """The peak memory of `who` above its one-call `base`, against the
        size of the recording at `path`: printed after `what` and bounded."""
        size = os.path.getsize(path)
        ratio = (peak - base) * 1024.0 / size
        print("memory: %s, %d bytes: %s %d KiB, one-call recording %d KiB: %.2fx the "
              "recording" % (what, size, peak_label, peak, base, ratio))
        if not SANITIZED:  # a sanitizer's allocator keeps freed blocks
            self.assertLess(ratio, 2.0, "%s memory %.2fx the recording" % (who, ratio))

    def test_large_line(self):
        """A 5 MB string (30 MB as escapes) is recorded and replays."""
        big = "\x01" * (5 << 20)
        calls = [("reserve_send_for_debug", GLib.Variant("(iiis)", (1, 2, 3, big)))]
        s = self.session()
        sim = start_sim(s, SIM, stdin=False)
        rec, path = self.record(s, "big")
        conn = connect(s)
        for member, body in calls:
            conn.call_sync("com.core.qx", PATH, IFACE, member, body, None,
                           Gio.DBusCallFlags.NONE, int(WAIT * 3000), None)
        wait_recorded(path, lambda lines: any(l["kind"] == "reply" for l in lines))
        conn.close_sync(None)
        sim.stop()
        self.stop_and_read(rec, path)
        report, _ = self.replay_peak(path, calls)
        self.assertTrue(report and report[-1].startswith("qxcore-sim: replay: no divergence"),
                        "big line: %s" % report)
        print("large line: a %d-byte line replays: %s" % (os.path.getsize(path), report[-1]))

    def test_memory(self):
        """A long recording (calls with arrays, answers, signals): the
        replayer's peak memory above a one-line recording's, against the
        file's size."""
        n = 20000
        big, small = self.long_recording("long", n, signals=True)
        made = [("send_touch_event", GLib.Variant(TOUCH_TYPE, touch_tuple(0)))]
        _, peak = self.replay_peak(big, made)
        _, base = self.replay_peak(small, made)
        self.check_memory(big, peak, base, "replayer", "recording of %d lines" % (1 + 3 * n),
                          "replayer peak")

    def test_head_unit_replay_memory(self):
        """qxcore-cli replay of a long recording against a service slower
        than the recording: its peak memory above a one-call recording's,
        against the file's size (calls in flight are bounded)."""
        n = 20000
        big, small = self.long_recording("calls", n, signals=False)

        def peak(path):
            s = self.session()
            start_sim(s, SIM, stdin=False)
            cli = s.start([CLI, "replay", path, "--speed", "100", "--strict"])
            hwm = 0  # VmHWM only grows: its last reading before the exit is the peak
            deadline = GLib.get_monotonic_time() + int(WAIT * 6e6)
            while cli.running() and GLib.get_monotonic_time() < deadline:
                try:
                    hwm = max(hwm, vm_peak_kib(cli.p.pid))
                except OSError:
                    pass
                GLib.usleep(10000)
            self.assertEqual(cli.wait_exit(WAIT * 3), 0, "replay: %s" % cli.err[-5:])
            self.assertTrue(cli.err and cli.err[-1].startswith("qxcore-cli: replay: no divergence"),
                            "replay: %s" % cli.err[-5:])
            return hwm

        top, base = peak(big), peak(small)
        self.check_memory(big, top, base, "head-unit replay", "head-unit replay of %d calls" % n)

    def test_long_pauses(self):
        """A recorded pause of 10^15 us and a latency above the bound replay
        as the bound (60 s, divided by --speed), and the report says so."""
        far = 10 ** 15

        def call(t, serial):
            return touch_call_line(t, serial, 1)
        reply = touch_reply_line
        owner = OWNER_LINE
        paused = os.path.join(self.work, "paused.jsonl")
        with open(paused, "w") as f:
            f.write("\n".join([owner, call(1000, 2), reply(1001, 2, 2), call(far, 3),
                               reply(far + 1, 3, 4)]) + "\n")
        slow = os.path.join(self.work, "slow-answer.jsonl")
        with open(slow, "w") as f:
            # Pauses within the bound, a latency beyond it.
            signal = ('{"t_us":%d,"kind":"signal","member":"usb_connect_status_cb",'
                      '"sender":":1.0","args":{"status":1}}')
            f.write("\n".join([owner, call(1000, 2), signal % 50000000, signal % 100000000,
                               reply(150000000, 2, 2)]) + "\n")

        s = self.session()
        start_sim(s, SIM, stdin=False)
        began = GLib.get_monotonic_time()
        done = s.run([CLI, "replay", paused, "--speed", "100", "--strict"], timeout=WAIT)
        took = (GLib.get_monotonic_time() - began) / 1e6
        err = done.stderr.decode(errors="replace").splitlines()
        self.assertEqual(done.returncode, 0, "\n".join(err))
        self.assertIn("qxcore-cli: replay: note: line 4: 999999999.9 s after the line before; "
                      "replayed as 60.0 s", err)
        self.assertTrue(err[-1].startswith("qxcore-cli: replay: no divergence (2 recorded calls"),
                        "\n".join(err))

        s2 = self.session()
        sim = start_sim(s2, SIM, "--replay", slow, "--latency", "--speed", "100", stdin=False)
        conn = connect(s2)
        began = GLib.get_monotonic_time()
        conn.call_sync("com.core.qx", PATH, IFACE, "send_touch_event",
                       GLib.Variant(TOUCH_TYPE, touch_tuple(1)), None, Gio.DBusCallFlags.NONE,
                       int(WAIT * 1000), None)
        answered = (GLib.get_monotonic_time() - began) / 1e6
        conn.close_sync(None)
        self.assertEqual(sim.wait_exit(), 0, "replay exit: %s" % sim.err[-5:])
        self.assertIn("qxcore-sim: replay: note: line 5: answered 149.9 s after its call "
                      "(line 2); a replay answers after 60.0 s", sim.err)
        print("pauses: a 10^15 us pause replayed in %.1f s, a 150 s latency answered in "
              "%.1f s (--speed 100)" % (took, answered))

    def test_latency_order_reports(self):
        """--latency answers after the recorded latency (scaled), --order
        finds a call made before the signal recorded ahead of it, and the
        report goes to JSON and JUnit XML files as well."""
        path = os.path.join(self.work, "timed.jsonl")
        rows = [
            {"t_us": 0, "kind": "owner change", "name": "com.core.qx", "old_owner": "",
             "new_owner": ":1.0"},
            {"t_us": 2000000, "kind": "signal", "member": "usb_connect_status_cb",
             "sender": ":1.0", "args": {"status": 1}},
            {"t_us": 2100000, "kind": "call", "member": "send_key_event", "sender": ":1.1",
             "serial": 2, "args": {"timestamp": 1, "keycode": 84, "isDown": True}},
            {"t_us": 6100000, "kind": "reply", "member": "send_key_event", "sender": ":1.0",
             "destination": ":1.1", "reply_serial": 2, "call_line": 3,
             "args": {"kiv_result": 5}},
            {"t_us": 6150000, "kind": "signal", "member": "usb_connect_status_cb",
             "sender": ":1.0", "args": {"status": 2}},
        ]
        with open(path, "w") as f:
            f.write("".join(json.dumps(r) + "\n" for r in rows))
        report_json = os.path.join(self.work, "report.json")
        report_xml = os.path.join(self.work, "report.xml")
        s = self.session()
        rec, seen = self.record(s, "timed-replayed")
        sim = start_sim(s, SIM, "--replay", path, "--speed", "2", "--latency", "--order",
                        "--strict", "--report-json", report_json, "--report-junit", report_xml,
                        stdin=False)
        conn = connect(s)
        # Made at once, before the signal (due 1 s after the start), with
        # another keycode.
        began = GLib.get_monotonic_time()
        reply = conn.call_sync("com.core.qx", PATH, IFACE, "send_key_event",
                               GLib.Variant("(tub)", (1, 217, True)), GLib.VariantType("(i)"),
                               Gio.DBusCallFlags.NONE, int(WAIT * 1000), None)
        took_ms = (GLib.get_monotonic_time() - began) / 1000
        wait_recorded(seen, lambda lines: any(l.get("args") == {"status": 2} for l in lines))
        conn.close_sync(None)
        self.assertEqual(sim.wait_exit(), 1, "--strict exit: %s" % sim.err)
        _, replayed = self.stop_and_read(rec, seen)
        with self.subTest(check="latency"):
            self.assertEqual(reply.unpack(), (5,))
            self.assertTrue(any('"delay_ms":2000' in l for l in sim.out) and took_ms >= 2000,
                            "answered after %d ms; call log %s" % (took_ms, sim.out))
            # The signal recorded after the answer comes after it.
            kinds = [(l["kind"], l.get("args")) for l in replayed if l["kind"] != "owner change"]
            self.assertLess(kinds.index(("reply", {"kiv_result": 5})),
                            kinds.index(("signal", {"status": 2})), kinds)
        divergences = [l for l in sim.err if "divergence: " in l]
        with self.subTest(check="text"):
            self.assertEqual(len(divergences), 2, sim.err)
            self.assertTrue(divergences[0].endswith(
                "arguments differ: send_key_event #1 (recording line 3): "
                "keycode recorded 84, made 217"), divergences)
            self.assertIn("order: send_key_event #1 (recording line 3): usb_connect_status_cb "
                          "(recording line 2) was recorded before this call and sent after it",
                          divergences[1])
        with self.subTest(check="json"):
            with open(report_json) as f:
                doc = json.load(f)
            self.assertEqual([(d["kind"], d.get("fields")) for d in doc["divergences"]],
                             [("arguments", [{"name": "keycode", "recorded": "84",
                                              "made": "217"}]), ("order", None)])
            self.assertEqual((doc["calls_recorded"], doc["calls_made"]), (1, 1))
        with self.subTest(check="junit"):
            import xml.etree.ElementTree as ET
            suite = ET.parse(report_xml).getroot().find("testsuite")
            cases = suite.findall("testcase")
            self.assertEqual((suite.get("tests"), suite.get("failures"), len(cases)),
                             ("1", "1", 1))
            self.assertEqual([f.get("type") for f in cases[0].findall("failure")],
                             ["arguments", "order"])
        print("latency: answered after %d ms (recorded 4000 ms, --speed 2); report: %s"
              % (took_ms, " | ".join(d[d.index("divergence: ") + 12:] for d in divergences)))


    def test_pcap(self):
        """record --pcap and the pcap command: tshark's D-Bus dissector lists
        the recorded messages in order with their senders, and no copy of
        the secret is in either capture."""
        if shutil.which("tshark") is None:
            self.skipTest("tshark is not installed")
        s = self.session()
        sim = start_sim(s, SIM)
        path = os.path.join(self.work, "captured.jsonl")
        pcap = os.path.join(self.work, "captured.pcap")
        rec = s.start([CLI, "record", "--output", path, "--pcap", pcap])
        rec.wait_line("err", "qxcore-cli: record: monitoring")
        # Instead of the JSON lines: the capture alone.
        pcap_only = os.path.join(self.work, "captured-only.pcap")
        rec_only = s.start([CLI, "record", "--pcap", pcap_only])
        rec_only.wait_line("err", "qxcore-cli: record: monitoring")
        conn = connect(s)
        for member, body in [
                ("send_key_event", GLib.Variant("(tub)", (1, 84, True))),
                ("send_bt_auth_data", GLib.Variant("(si)", (SECRET, 1))),
                ("send_bt_auth_data", GLib.Variant("(ayi)", (SECRET.encode(), 1))),
                ("send_bt_auth_data", GLib.Variant("(vi)", (GLib.Variant("s", SECRET), 1)))]:
            try:
                conn.call_sync("com.core.qx", PATH, IFACE, member, body, None,
                               Gio.DBusCallFlags.NONE, int(WAIT * 1000), None)
            except GLib.Error:
                pass  # the undeclared body is refused
        sim.write("emit usb_connect_status_cb (1)\necho sent\n")
        sim.wait_line("err", "sent")
        sync(conn)
        wait_recorded(path, lambda lines: any(l["kind"] == "signal" for l in lines))
        conn.close_sync(None)
        _, lines = self.stop_and_read(rec, path)
        rec_only.stop()
        self.assertEqual((rec_only.p.returncode, rec_only.out), (0, []), "capture only")
        converted = path[:-len(".jsonl")] + "-converted.pcap"
        r = s.run([CLI, "pcap", path, converted])
        self.assertEqual(r.returncode, 0, r.stderr)

        def listed(capture):
            r = subprocess.run(["tshark", "-r", capture, "-T", "fields", "-e", "dbus.sender",
                                "-e", "dbus.member"], capture_output=True, timeout=WAIT * 3)
            self.assertEqual(r.returncode, 0, r.stderr)
            return [tuple(l.split("\t")) for l in r.stdout.decode().splitlines()]
        expected = []
        for l in lines:
            if l.get("initial"):
                continue
            if l["kind"] == "owner change":
                expected.append(("org.freedesktop.DBus", "NameOwnerChanged"))
            elif l["kind"] in ("call", "signal"):
                expected.append((l["sender"], l["member"]))
            else:
                expected.append((l["sender"], ""))
        # The converted capture leaves out the call with an undeclared body.
        rebuildable = [e for e, l in zip(expected, [l for l in lines if not l.get("initial")])
                       if "args_raw" not in l]
        # (The callers leaving the bus may come before one recorder stops and
        # after the other.)
        def calls_and_signals(listing):
            return [m for m in listing if m[1] != "NameOwnerChanged"]
        self.assertEqual(calls_and_signals(listed(pcap_only)), calls_and_signals(expected),
                         "the capture alone holds the same messages")
        for capture, want in ((pcap, expected), (converted, rebuildable)):
            with self.subTest(capture=os.path.basename(capture)):
                got = listed(capture)
                self.assertEqual(got, want)
                with open(capture, "rb") as f:
                    data = f.read()
                self.assertNotIn(SECRET.encode(), data)
                self.assertIn(b"*" * len(SECRET), data, "a placeholder of the secret's length")
                print("pcap %s: %d messages, tshark: %s" % (os.path.basename(capture), len(got),
                      " ".join("%s:%s" % (a, b or "reply") for a, b in got)))

        # bustle's batch mode counts the calls and signals of each member.
        if shutil.which("bustle") is not None:
            r = subprocess.run(["bustle", "--count", pcap], capture_output=True, timeout=WAIT * 3,
                               env=dict(os.environ, DISPLAY="", DBUS_SESSION_BUS_ADDRESS="disabled:"))
            self.assertEqual(r.returncode, 0, r.stderr)
            counted = {}
            for l in r.stdout.decode().splitlines():
                n, what, name = l.split()
                counted[(what, name.rsplit(".", 1)[-1])] = int(n)
            want = {}
            for l in lines:
                if l["kind"] in ("call", "signal"):
                    key = ("method" if l["kind"] == "call" else "signal", l["member"])
                    want[key] = want.get(key, 0) + 1
            self.assertEqual({k: v for k, v in counted.items() if k[1] != "NameOwnerChanged"},
                             want, r.stdout.decode())
            print("bustle --count: %s" % sorted(counted.items()))


    def test_damaged_recording(self):
        """Each command that reads a recording names the bad line of a
        damaged one and writes nothing usable."""
        path = os.path.join(self.work, "damaged.jsonl")
        with open(path, "w") as f:
            f.write('{"t_us":5,"kind":"call","member":"set_navi_focus","sender":":1.2",'
                    '"serial":3,"args":{"type":1}}\n{"t_us":6,"kind":\n')
        s = self.session()
        out = os.path.join(self.work, "damaged.out")
        for argv, status, text in [
                ([CLI, "view", path, "--output", out], 1, "line 2: not a JSON object"),
                ([CLI, "pcap", path, out], 1, "line 2: not JSON"),
                ([CLI, "replay", path], 2, "line 2: not JSON"),
                ([SIM, "--replay", path], 2, "line 2: not JSON")]:
            with self.subTest(command=argv[1]):
                r = s.run(argv)
                self.assertEqual(r.returncode, status, r.stderr)
                self.assertIn(text, r.stderr.decode())
        # A recording that opens but cannot be read (a directory).
        for argv, status in [([CLI, "view", self.work, "--output", out], 1),
                             ([CLI, "pcap", self.work, out], 1), ([CLI, "replay", self.work], 2),
                             ([SIM, "--replay", self.work], 2)]:
            with self.subTest(command=argv[1], recording="directory"):
                r = s.run(argv)
                self.assertEqual(r.returncode, status, r.stderr)
                self.assertIn(self.work + ": cannot read it", r.stderr.decode())

    def test_one_validation(self):
        """A line that breaks the rules of a recording (a number that is no
        int64, such as 1e400, where an integer belongs; an unknown kind; a
        missing owner) is refused by every reader in the same words."""
        good = ('{"t_us":5,"kind":"call","member":"report_driving_status_data",'
                '"sender":":1.2","serial":3,"args":{"drivingStatus":1}}')
        cases = [
            ('{"t_us":1e400,"kind":"call","member":"set_navi_focus","args":{"type":1}}',
             'no "t_us": expected the time in microseconds, an integer from 0'),
            ('{"t_us":-1,"kind":"signal","member":"usb_connect_status_cb","args":{"status":1}}',
             'no "t_us": expected the time in microseconds, an integer from 0'),
            ('{"t_us":6,"kind":"reply","member":"report_driving_status_data","call_line":1e400,'
             '"args":{"kiv_result":0}}', 'no "call_line": expected the line of the call it answers'),
            ('{"t_us":6,"kind":"reply","member":"report_driving_status_data","call_line":1,'
             '"args":{"kiv_result":1e400}}', 'the reply of report_driving_status_data has no '
             '"kiv_result" from -2147483648 to 2147483647'),
            ('{"t_us":6,"kind":"call","member":"set_navi_focus","serial":1e400,"args":{"type":1}}',
             '"serial" is not a serial, an integer from 1 to 4294967295'),
            ('{"t_us":6,"kind":"signal","member":"usb_connect_status_cb","args":{"status":1e400}}',
             'usb_connect_status_cb: argument "status" is not an integer from -2147483648 to '
             '2147483647'),
            ('{"t_us":6,"kind":"owner change","name":"com.core.qx","old_owner":""}',
             'no "new_owner" string'),
            ('{"t_us":6,"kind":"party"}', 'unknown "kind" "party"; expected call, reply, error, '
             'stray reply, stray error, signal, owner change or omitted'),
        ]
        path = os.path.join(self.work, "invalid.jsonl")
        out = os.path.join(self.work, "invalid.out")
        s = self.session()
        for line, problem in cases:
            with open(path, "w") as f:
                f.write(good + "\n" + line + "\n")
            for argv in ([CLI, "view", path, "--output", out], [CLI, "pcap", path, out],
                         [CLI, "replay", path], [SIM, "--replay", path]):
                with self.subTest(line=line, command=argv[1]):
                    r = s.run(argv)
                    self.assertNotEqual(r.returncode, 0, r.stderr)
                    self.assertIn("line 2: " + problem, r.stderr.decode())
        print("validation: %d kinds of bad line, refused alike by view, pcap, replay and "
              "qxcore-sim --replay" % len(cases))

    def test_hostile_text_shown_escaped(self):
        """Controls, bidi overrides and line separators from a recording or a
        service reach neither a terminal raw (the replay report of either
        side, by the trace lines' rule) nor the session view unmarked."""
        hostile = "a\u009b2Jb\u2028c\u202ed\u2066e\u200bf\u0085g"
        raw = [c.encode() for c in "\u009b\u2028\u202e\u2066\u200b\u0085"]
        escaped = "a\\xc2\\x9b2Jb\\xe2\\x80\\xa8c\\xe2\\x80\\xaed\\xe2\\x81\\xa6e\\xe2\\x80\\x8bf\\xc2\\x85g"
        args = json.dumps({"arg0": 1, "arg1": 2, "arg2": 3, "arg3": hostile}, ensure_ascii=False)
        path = os.path.join(self.work, "hostile-text.jsonl")
        with open(path, "w", encoding="utf-8") as f:
            f.write('{"t_us":0,"kind":"owner change","name":"com.core.qx","old_owner":"",'
                    '"new_owner":":1.0","initial":true}\n')
            f.write('{"t_us":10,"kind":"call","member":"reserve_send_for_debug","sender":":1.1",'
                    '"serial":2,"args":%s}\n' % args)
            f.write('{"t_us":20,"kind":"signal","member":"reserve_for_debug_cb","sender":":1.0",'
                    '"args":%s}\n' % args)

        def terminal_safe(stderr, where):
            for r in raw:
                self.assertNotIn(r, stderr, "%s: raw %r" % (where, r))
            self.assertIn(escaped.encode(), stderr, where)

        # The service's side: the call made with other text, the recorded one shown.
        s = self.session()
        sim = start_sim(s, SIM, "--replay", path, stdin=False)
        conn = connect(s)
        conn.call_sync("com.core.qx", PATH, IFACE, "reserve_send_for_debug",
                       GLib.Variant("(iiis)", (1, 2, 3, "plain")), None, Gio.DBusCallFlags.NONE,
                       int(WAIT * 1000), None)
        conn.close_sync(None)
        sim.wait_exit()
        terminal_safe("\n".join(sim.err).encode(), "qxcore-sim --replay")
        # The head unit's side: the recorded signal never comes.
        s2 = self.session()
        start_sim(s2, SIM, stdin=False)
        r = s2.run([CLI, "replay", path, "--speed", "100"], timeout=WAIT)
        self.assertIn(b"recorded signal not received: reserve_for_debug_cb", r.stderr)
        terminal_safe(r.stderr, "qxcore-cli replay")
        # The view: each such character a marked box, none raw.
        page = os.path.join(self.work, "hostile-text.html")
        r = s2.run([CLI, "view", path, "--output", page])
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(page, "rb") as f:
            html = f.read()
        for r in raw:
            self.assertNotIn(r, html, "view: raw %r" % r)
        # The style of the marks and the script come from the embedded files.
        self.assertIn(b".ctl{", html)
        self.assertIn(b'document.getElementById("diagram").addEventListener', html)
        for c in ("U+009B", "U+2028", "U+202E", "U+2066", "U+200B", "U+0085"):
            self.assertIn(('<span class="ctl" title="%s">%s</span>' % (c, c)).encode(), html)
        print("hostile text: replay reports and the view show %d kinds of control and bidi "
              "character escaped or marked" % len(raw))

    def test_view_redacts_a_plain_secret(self):
        """A hand-made recording with the pairing secret in plain text: the
        view shows its length only, in the row and in the details."""
        path = os.path.join(self.work, "plain-secret.jsonl")
        with open(path, "w") as f:
            f.write('{"t_us":5,"kind":"call","member":"send_bt_auth_data","sender":":1.2",'
                    '"serial":3,"args":{"authData":"%s","pairingMethod":1}}\n' % SECRET)
            f.write('{"t_us":6,"kind":"call","member":"send_bt_auth_data","sender":":1.2",'
                    '"serial":4,"args_raw":["%s",1]}\n' % SECRET)
        page = os.path.join(self.work, "plain-secret.html")
        r = self.session().run([CLI, "view", path, "--output", page])
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(page) as f:
            html = f.read()
        self.assertNotIn(SECRET, html)
        self.assertIn("&lt;redacted, %d bytes&gt;" % len(SECRET), html)

    def test_view_of_odd_phone_status(self):
        """A phone status without its header value is shown, not crashed on."""
        path = os.path.join(self.work, "odd-status.jsonl")
        with open(path, "w") as f:
            f.write('{"t_us":0,"kind":"signal","member":"phone_status_cb",'
                    '"args":{"status":{"entries":[]}}}\n')
        out = os.path.join(self.work, "odd-status.html")
        r = self.session().run([CLI, "view", path, "--output", out])
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(out) as f:
            self.assertIn("signal ?, 0 entries", f.read())


TOUCH_TYPE = "(tiauauauii)"


def touch_tuple(i):
    return (i, 2, [0, 1], [i % 800, 10], [i % 480, 20], 0, 0)


def touch_args(i):
    t = touch_tuple(i)
    return dict(zip(["timestamp", "numPointers", "pointerIds", "x", "y", "action", "actionIndex"],
                    t))


if __name__ == "__main__":
    SIM, CLI, SANITIZED = program_args("SIM", "CLI", "SANITIZED")
    SANITIZED = SANITIZED not in ("", "OFF", "0")
    main()
