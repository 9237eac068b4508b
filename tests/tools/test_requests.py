"""Requests made with `qxcore-cli send` against qxcore-sim: the exit status
follows the configured answer, and the simulator logs each call as the
expected JSON line. Also: late answers do not hold back other calls, a
sleeping script does not stop the answering, and the pairing secret never
appears in any output."""
import os
import subprocess

from harness import BusTest, main, program_args, start_sim

# (arguments of `qxcore-cli send`, exit status, JSON line logged by the sim)
TABLE = [
    (["kiv_set_video_focus", "1", "0"], 0,
     '{"method":"set_video_focus","args":{"focus_mode":1,"unsolicited":false}}'),
    (["set_audio_focus", "-3", "2"], 0,
     '{"method":"set_audio_focus","args":{"focus_state":-3,"unsolicited":true}}'),
    (["kiv_send_key_event", "8589934592", "66", "1"], 1,
     '{"method":"send_key_event","args":{"timestamp":8589934592,"keycode":66,"isDown":true},'
     '"kiv_result":7}'),
    (["send_key_event_long_press", "18446744073709551615", "0xffffffff"], 0,
     '{"method":"send_key_event_long_press","args":{"timestamp":18446744073709551615,'
     '"keycode":4294967295},"kiv_result":0}'),
    (["kiv_send_touch_event", "1000", "2", "1,2", "[100, 200]", "300,400", "0", "1"], 0,
     '{"method":"send_touch_event","args":{"timestamp":1000,"numPointers":2,"pointerIds":[1,2],'
     '"x":[100,200],"y":[300,400],"action":0,"actionIndex":1},"kiv_result":0}'),
    (["send_touch_event", "5", "0", "", "[]", "", "1", "0"], 0,
     '{"method":"send_touch_event","args":{"timestamp":5,"numPointers":0,"pointerIds":[],'
     '"x":[],"y":[],"action":1,"actionIndex":0},"kiv_result":0}'),
    (["set_navi_focus", "2"], 0, '{"method":"set_navi_focus","args":{"type":2}}'),
    (["kiv_set_call_avail", "true"], 0,
     '{"method":"set_call_availability","args":{"callAvailable":true}}'),
    (["kiv_report_location", "1700000000000", "525200000", "-134050000", "1", "5000", "0",
      "3400", "1", "13900", "0", "-1"], 0,
     '{"method":"report_location_data","args":{"timestamp":1700000000000,"latitudeE7":525200000,'
     '"longitudeE7":-134050000,"hasAccuracy":true,"accuracyE3":5000,"hasAltitude":false,'
     '"altitudeE2":3400,"hasSpeed":true,"speedE3":13900,"hasBearing":false,"bearingE6":-1},'
     '"kiv_result":0}'),
    (["kiv_report_gps_satellite", "3", "1", "4", "5,12,29", "38000,41000,35000,22000",
      "1,true,1,false", "1,2,3,4", "5,6,7,8"], 0,
     '{"method":"report_gps_satellite_data","args":{"numberInUse":3,"hasNumberInView":true,'
     '"numberInView":4,"prns":[5,12,29],"snrsE3":[38000,41000,35000,22000],'
     '"usedInFix":[true,true,true,false],"azimuthsE3":[1,2,3,4],"elevationsE3":[5,6,7,8]},'
     '"kiv_result":0}'),
    # No satellites: the library sends one-element arrays next to counts of 0.
    (["report_gps_satellite_data", "0", "0", "0", "", "", "", "", ""], 0,
     '{"method":"report_gps_satellite_data","args":{"numberInUse":0,"hasNumberInView":false,'
     '"numberInView":0,"prns":[0],"snrsE3":[0],"usedInFix":[false],"azimuthsE3":[0],'
     '"elevationsE3":[0]},"kiv_result":0}'),
    (["kiv_report_speed", "13900", "1", "0", "1", "-2147483648"], 0,
     '{"method":"report_speed_data","args":{"speedE3":13900,"hasCruiseEngaged":true,'
     '"cruiseEngaged":false,"hasCruiseSetSpeed":true,"cruiseSetSpeed":-2147483648},'
     '"kiv_result":0}'),
    (["report_driving_status_data", "2147483647"], 0,
     '{"method":"report_driving_status_data","args":{"drivingStatus":2147483647},"kiv_result":0}'),
    (["kiv_report_night_mode", "1"], 1,
     '{"method":"report_night_mode_data","args":{"night_mode":true},"kiv_result":3}'),
    (["report_sensor_err", "4", "-1"], 0,
     '{"method":"report_sensor_error","args":{"sensor_type":4,"errorType":-1},"kiv_result":0}'),
    (["kiv_set_bt_Info", "F0:99:B6:12:34:56", "1,2", "2"], 0,
     '{"method":"set_bt_info","args":{"BTAddress":"F0:99:B6:12:34:56","pairingMethod":[1,2],'
     '"pairingMethodLen":2}}'),
    (["req_bt_delayed_pair"], 0, '{"method":"req_bt_delayed_pair","args":{}}'),
    (["bt_on_ready_for_pair", "false"], 0,
     '{"method":"bt_on_ready_for_pair","args":{"alreadyPaired":false}}'),
    (["kiv_send_bt_auth_data", "7319-5531", "2"], 0,
     '{"method":"send_bt_auth_data","args":{"authData":"<redacted, 9 bytes>","pairingMethod":2}}'),
    (["kiv_report_phone_action", "+49 30 1234567", "Jürgen \"JJ\" Ö", "1"], 0,
     '{"method":"report_phone_action","args":{"caller_number":"+49 30 1234567",'
     '"caller_id":"Jürgen \\"JJ\\" Ö","action":1},"kiv_result":0}'),
    (["report_media_pb_action", "3"], 0,
     '{"method":"report_media_pb_action","args":{"action":3},"kiv_result":0}'),
    (["kiv_set_navi_status", "1"], 1,
     '{"method":"set_navi_status","args":{"start":true},"error":"com.core.qx.Error.Failed"}'),
    (["send_share_message", "1", "-2", "3"], 0,
     '{"method":"send_share_message","args":{"what":1,"arg1":-2,"arg2":3}}'),
    (["kiv_reserve_send_for_debug", "0", "1", "2", "tab\there\nnew line \\ back"], 0,
     '{"method":"reserve_send_for_debug","args":{"arg0":0,"arg1":1,"arg2":2,'
     '"arg3":"tab\\there\\nnew line \\\\ back"}}'),
]


def send(session, *args, input=None):
    return session.run([CLI, "send"] + list(args), input=input)


class Requests(BusTest):
    def test_table(self):
        s = self.session()
        sim = start_sim(s, SIM, "--result", "send_key_event=7", "--result",
                        "kiv_report_night_mode=3", "--error", "set_navi_status")
        outputs = []
        for n, (args, status, line) in enumerate(TABLE):
            with self.subTest(args=args):
                r = send(s, *args)
                outputs.append(r.stdout + r.stderr)
                self.assertEqual(r.returncode, status, "stderr: %s"
                                 % r.stderr.decode(errors="replace"))
                self.assertEqual(sim.wait_lines("out", n + 1)[n], line)
        self.assertEqual(len(TABLE), len(sim.wait_lines("out", len(TABLE))),
                         "one log line per request")

        # A result code set by a command applies to the next calls.
        sim.write("result report_media_pb_action 5\necho synced-1\n")
        sim.wait_line("err", "synced-1")
        self.assertEqual(send(s, "report_media_pb_action", "1").returncode, 1, "result 5 -> exit 1")
        sim.write("result report_media_pb_action 0\necho synced-2\n")
        sim.wait_line("err", "synced-2")
        self.assertEqual(send(s, "report_media_pb_action", "1").returncode, 0, "result 0 -> exit 0")

        # The secret from standard input; it appears nowhere.
        r = send(s, "send_bt_auth_data", "-", "1", input=b"9911-7733\n")
        self.assertEqual(r.returncode, 0, "authData from stdin")
        outputs.append(r.stdout + r.stderr)
        sim.write("quit\n")
        self.assertEqual(sim.wait_exit(), 0, "sim quits with 0")
        everything = b"".join(outputs).decode(errors="replace") + "\n".join(sim.out + sim.err)
        for secret in ("7319-5531", "9911-7733"):
            with self.subTest(secret=secret):
                self.assertNotIn(secret, everything, "pairing secret appears in an output")
        self.assertIn('"authData":"<redacted, 9 bytes>"', sim.out[-1], "stdin secret redacted")

    def test_late_answers(self):
        """A call answered late holds back neither other calls nor the script."""
        s = self.session()
        sim = start_sim(s, SIM, "--delay", "send_key_event=60000")
        slow = s.start([CLI, "send", "send_key_event", "1", "2", "1"], stdin=subprocess.DEVNULL)
        sim.wait_line("out", '"delay_ms":60000')
        r = send(s, "set_navi_focus", "3")
        self.assertEqual(r.returncode, 0, "a call made while another waits is answered")
        self.assertTrue(slow.running(), "the delayed call is still waiting")
        sim.write("emit video_playback_cb (1,)\necho after-emit\n")
        sim.wait_line("err", "after-emit")
        self.assertTrue(slow.running(), "commands run while the delayed call waits")
        # quit answers what is pending before leaving.
        sim.write("quit\n")
        self.assertEqual(slow.wait_exit(), 0, "the delayed call is answered at quit")
        self.assertEqual(sim.wait_exit(), 0, "sim exits 0")

    def test_sleeping_script(self):
        s = self.session()
        log = os.path.join(s.tmp.name, "calls.jsonl")
        sim = start_sim(s, SIM, "--log", log)
        sim.write("sleep 60000\necho woke\n")
        r = send(s, "report_driving_status", "1")
        self.assertEqual(r.returncode, 0, "calls are answered while the script sleeps")
        self.assertFalse(any("woke" in l for l in sim.err), "the script is still asleep")
        sim.p.send_signal(subprocess.signal.SIGTERM)
        self.assertEqual(sim.wait_exit(), 0, "SIGTERM ends the sim with 0")
        with open(log) as f:
            lines = f.read().splitlines()
        self.assertEqual(lines, ['{"method":"report_driving_status_data","args":{"drivingStatus":1},'
                                 '"kiv_result":0}'], "--log FILE holds the call")
        self.assertEqual(sim.out, [], "nothing on stdout with --log")

    def test_waits(self):
        """wait takes calls made before it, one each, and gives up after its timeout."""
        s = self.session()
        sim = start_sim(s, SIM)
        self.assertEqual(send(s, "set_navi_focus", "1").returncode, 0, "call before the wait")
        sim.write("wait set_navi_focus\necho first-wait-done\n")
        sim.wait_line("err", "first-wait-done")
        sim.write("wait kiv_set_navi_focus 300\necho second-wait-done\n")
        i = sim.wait_line("err", "second-wait-done")
        self.assertTrue(any("line 3: wait: no call of set_navi_focus within 300 ms; going on" in l
                            for l in sim.err[:i]), "timed-out wait reported: %s" % sim.err)
        sim.write("wait report_speed_data\necho third-wait-done\n")
        self.assertEqual(send(s, "report_speed", "1", "0", "0", "0", "0").returncode, 0, "call")
        sim.wait_line("err", "third-wait-done")
        sim.write("quit\n")
        self.assertEqual(sim.wait_exit(), 0, "sim exits 0")

    def test_no_service(self):
        r = send(self.session(), "set_navi_focus", "1")
        self.assertEqual(r.returncode, 1, "no service -> exit 1")
        self.assertIn(b"returned -1", r.stderr, "no service -> message")


if __name__ == "__main__":
    SIM, CLI = program_args("SIM", "CLI")
    main()
