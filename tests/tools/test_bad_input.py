"""Bad simulator commands get one error line naming the line number, the
command and what was expected, and the service keeps serving; arbitrary
bytes do not bring it down. Bad command-line arguments of qxcore-cli exit
with status 2 and a clear message, and never reach the service."""
import random

from harness import BusTest, main, program_args, start_sim

# (command line, fragments that its error line must contain)
BAD_COMMANDS = [
    ("frobnicate 1 2", ["frobnicate: unknown command", "expected one of emit"]),
    ("emit", ["emit: missing signal", "expected emit SIGNAL ARGS"]),
    ("emit no_such_cb (1,)", ["unknown signal \"no_such_cb\"", "expected a signal"]),
    ("emit mic_req_cb", ["missing arguments", "(bbbi)"]),
    ("emit mic_req_cb (true, false)", ["do not match (bbbi)", "expected emit mic_req_cb (bbbi)"]),
    ("emit video_playback_cb (\"three\",)", ["do not match (i)"]),
    ("emit video_playback_cb (99999999999,)", ["do not match (i)", "out of range"]),
    ("emit video_playback_cb (1,) trailing", ["do not match (i)"]),
    ("emit phone_status_cb ([1, 2, 300],)", ["do not match (ay)"]),
    ("phone-status", ["missing entries", "expected phone-status"]),
    ("phone-status [{\"value1\":1,", ["invalid JSON", "expected a list of entries"]),
    ("phone-status [{\"value1\":-1}]", ["entry 1: value1 is not an integer from 0 to 4294967295"]),
    ("phone-status [{\"value1\":4294967296}]", ["value1 is not an integer"]),
    ("phone-status [{\"colour\":1}]", ["unknown field \"colour\"", "expected value1, text1"]),
    ("phone-status [{\"text1\":\"%s\"}]" % ("z" * 257), ["text1 is 257 bytes", "at most 256"]),
    ("phone-status [{\"text2\":\"a\\u0000b\"}]", ["contains a NUL"]),
    ("phone-status [1]", ["entry 1 is not an object"]),
    ("phone-status {\"header_value\":-5,\"entries\":[]}", ["header_value is not an integer"]),
    ("phone-status " + "[" * 100 + "]" * 100, ["nested too deeply"]),
    ("result", ["missing arguments", "expected result METHOD CODE"]),
    ("result no_such_method 1", ["unknown method \"no_such_method\""]),
    ("result set_video_focus 1", ["has no kiv_result", "expected a method that answers"]),
    ("result send_key_event 2147483648", ["not a result code", "-2147483648 to 2147483647"]),
    ("result send_key_event 1x", ["not a result code"]),
    ("sleep", ["expected sleep MS"]),
    ("sleep -5", ["expected sleep MS"]),
    ("sleep 99999999999", ["expected sleep MS"]),
    ("sleep 10 20", ["expected sleep MS"]),
    ("wait", ["expected wait METHOD"]),
    ("wait nothing_here", ["unknown method \"nothing_here\""]),
    ("wait set_video_focus 0", ["not a timeout"]),
    ("quit now", ["expected quit with no arguments"]),
    ("emit \xff\xfe", ["not valid UTF-8"]),
]


# (arguments, fragments of the message on stderr)
BAD_ARGS = [
    (["send", "no_such_request"], ["unknown request \"no_such_request\""]),
    (["send"], ["missing REQUEST"]),
    (["send", "set_video_focus", "1"], ["takes 2 arguments, got 1", "focus_mode:int32"]),
    (["send", "set_video_focus", "1", "0", "9"], ["takes 2 arguments, got 3"]),
    (["send", "set_navi_focus", "abc"], ["type: \"abc\" is not valid", "-2147483648 to"]),
    (["send", "set_navi_focus", "2147483648"], ["type: \"2147483648\" is not valid"]),
    (["send", "set_navi_focus", "-2147483649"], ["is not valid"]),
    (["send", "set_navi_focus", " 1"], ["is not valid"]),
    (["send", "set_navi_focus", "1.5"], ["is not valid"]),
    (["send", "set_navi_focus", ""], ["is not valid"]),
    (["send", "send_key_event", "-1", "1", "1"], ["timestamp: \"-1\" is not valid", "0 to 18446744073709551615"]),
    (["send", "send_key_event", "18446744073709551616", "1", "1"], ["timestamp"]),
    (["send", "send_key_event", "1", "4294967296", "1"], ["keycode", "0 to 4294967295"]),
    (["send", "send_key_event", "1", "1", "256"], ["isDown: \"256\" is not valid", "true, false"]),
    (["send", "send_key_event", "1", "1", "yes"], ["isDown"]),
    (["send", "send_touch_event", "1", "2", "1", "1,2", "1,2", "0", "0"],
     ["pointerIds has 1 element but numPointers is 2"]),
    (["send", "send_touch_event", "1", "0", "1", "", "", "0", "0"],
     ["pointerIds has 1 element but numPointers is 0"]),
    (["send", "send_touch_event", "1", "1", "x", "1", "1", "0", "0"], ["pointerIds: \"x\""]),
    (["send", "report_gps_satellite_data", "2", "1", "1", "1", "1", "1", "1", "1"],
     ["prns has 1 element but numberInUse is 2"]),
    (["send", "report_gps_satellite_data", "0", "1", "2", "", "1,2", "1", "1,2", "1,2"],
     ["usedInFix has 1 element but numberInView is 2"]),
    (["send", "set_bt_info", "AA", "1,2", "3"], ["pairingMethod has 2 elements but pairingMethodLen is 3"]),
    (["send", "report_phone_action", "1", b"\xff\xfe".decode("latin-1"), "1"], ["caller_id", "UTF-8"]),
    (["frobnicate"], ["unknown command \"frobnicate\""]),
    ([], ["missing command"]),
    (["monitor", "--count", "0"], ["expected a positive integer"]),
    (["monitor", "--count", "x"], ["expected a positive integer"]),
    (["monitor", "extra"], ["unexpected argument"]),
    (["monitor", "--count"], ["monitor --count needs a value"]),
    (["send", "--json", "set_navi_focus"], ["takes 1 argument, got 0"]),
    (["--address"], ["expected a D-Bus address"]),
    (["pcap"], ["expected RECORDING FILE"]),
    (["replay"], ["expected the RECORDING"]),
    (["replay", "session.jsonl", "--speed", "0"], ["expected a number from 0.01 to 100"]),
    (["replay", "/nonexistent/session.jsonl"], ["cannot read it"]),
    (["view"], ["expected the RECORDING"]),
    (["view", "a.jsonl", "b.jsonl"], ["unexpected argument \"b.jsonl\""]),
]


# (options of qxcore-sim, fragment of the message on stderr)
BAD_SIM_OPTIONS = [
    (["--result", "set_video_focus=1"], "has no kiv_result"),
    (["--result", "send_key_event"], "expected METHOD=NUMBER"),
    (["--result", "nothing=1"], "expected METHOD=NUMBER"),
    (["--delay", "send_key_event=-1"], "expected METHOD=NUMBER"),
    (["--error", "nothing"], "expected a method"),
    (["--bogus"], "Unknown option"),
    (["stray"], "unexpected argument"),
    (["--latency"], "need --replay FILE"),
    (["--report-json", "report.json"], "need --replay FILE"),
]


class SimCommands(BusTest):
    def test_bad_commands_and_junk(self):
        s = self.session()
        sim = start_sim(s, SIM)
        data = b"".join((line.encode("latin-1") if "\xff" in line else line.encode()) + b"\n"
                        for line, _ in BAD_COMMANDS)
        data += b"emit video_playback_cb (1,)\necho after-table\n"
        sim.p.stdin.write(data)
        sim.p.stdin.flush()
        sim.wait_line("err", "after-table")
        errors = [l for l in sim.err if l.startswith("qxcore-sim: line ")]
        self.assertEqual(len(errors), len(BAD_COMMANDS), "one error line per bad command")
        for n, (line, fragments) in enumerate(BAD_COMMANDS, start=1):
            with self.subTest(line=n, command=line):
                match = [e for e in errors if e.startswith("qxcore-sim: line %d: " % n)]
                self.assertEqual(len(match), 1, "one error line, got %s" % match)
                for fragment in fragments:
                    self.assertIn(fragment, match[0])

        # Arbitrary bytes, a NUL, an overlong line: errors, no crash.
        rng = random.Random(4711)
        junk = b"".join(bytes(rng.randrange(256) for _ in range(rng.randrange(1, 200))) + b"\n"
                        for _ in range(300))
        junk += b"emit\x00 mic_req_cb\n" + b"e" * (2 << 20) + b"\n"
        for word in (b"emit mic_req_cb ", b"phone-status ", b"result ", b"wait "):
            for _ in range(100):
                junk += word + bytes(rng.choice(b"()[]{},:\"'@ab01-xyz\\ ")
                                     for _ in range(rng.randrange(40))) + b"\n"
        sim.p.stdin.write(junk + b"echo after-junk\n")
        sim.p.stdin.flush()
        sim.wait_line("err", "after-junk", timeout=60)
        self.assertTrue(any("line longer than" in l for l in sim.err), "overlong line reported")
        self.assertTrue(any("NUL byte" in l for l in sim.err), "NUL reported")
        r = s.run([CLI, "send", "set_navi_focus", "1"])
        self.assertEqual(r.returncode, 0, "the service still answers after bad input")
        sim.p.stdin.write(b"quit\n")
        sim.p.stdin.flush()
        self.assertEqual(sim.wait_exit(), 0, "sim quits with 0 after bad input")


class CliArguments(BusTest):
    def test_bad_arguments(self):
        s = self.session()
        sim = start_sim(s, SIM)
        for args, fragments in BAD_ARGS:
            with self.subTest(args=args):
                argv = [CLI] + [a.encode("latin-1") if "\xff" in a else a for a in args]
                r = s.run(argv)
                err = r.stderr.decode(errors="replace")
                self.assertEqual(r.returncode, 2)
                for fragment in fragments:
                    self.assertIn(fragment, err)
        # A good call after them: once its log line is there, a bad one
        # that had reached the service would be there before it.
        self.assertEqual(s.run([CLI, "send", "kiv_report_night_mode", "1"]).returncode, 0)
        sim.wait_line("out", '"report_night_mode_data"')
        self.assertEqual(len(sim.out), 1, "bad arguments reached the service: %s" % sim.out)

    def test_help(self):
        """The help lists every request with its parameters."""
        s = self.session()
        for argv in ([CLI, "--help"], [CLI, "send", "--help"]):
            with self.subTest(argv=argv[1:]):
                r = s.run(argv)
                text = r.stdout.decode()
                self.assertEqual(r.returncode, 0)
                for name in ("kiv_send_touch_event (send_touch_event)", "pointerIds:uint32[]",
                             "kiv_set_bt_Info (set_bt_info)", "authData:string",
                             "kiv_req_bt_delayed_pair (req_bt_delayed_pair)", "timestamp:uint64"):
                    self.assertIn(name, text)
                self.assertEqual(text.count("  kiv_"), 22, "lists 22 requests")


class SimOptions(BusTest):
    def test_bad_options(self):
        s = self.session()
        for args, fragment in BAD_SIM_OPTIONS:
            with self.subTest(args=args):
                r = s.run([SIM] + args, input=b"")
                self.assertEqual(r.returncode, 2)
                self.assertIn(fragment, r.stderr.decode())

    def test_second_sim(self):
        """A second simulator on the same bus does not take the name."""
        s = self.session()
        first = start_sim(s, SIM)
        r = s.run([SIM], input=b"")
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertIn(b"another core service owns it", r.stderr)
        self.assertTrue(first.running(), "first sim still serving")


if __name__ == "__main__":
    SIM, CLI = program_args("SIM", "CLI")
    main()
