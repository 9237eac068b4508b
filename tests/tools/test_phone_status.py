"""The phone-status command builds the payload that the client decodes:
three entries with full-length, empty and non-ASCII texts and extreme
values come back through `qxcore-cli monitor` unchanged, and so does a
status without entries."""
import json

from harness import BusTest, main, program_args, start_monitor, start_sim

ENTRIES = [
    {"value1": 1, "text1": "+49301234567", "text2": "Alice Example", "text3": "SIM 1",
     "value2": 0, "text4": "mobile"},
    {"value1": 4294967295, "text1": "x" * 256, "text2": "", "text3": "Zoë 東京 ☎",
     "value2": 2147483648, "text4": "y" * 255},
    {"value1": 0, "text1": "", "text2": "tab\tquote\"back\\slash", "text3": "", "value2": 7,
     "text4": ""},
]

class PhoneStatus(BusTest):
    def test_round_trip(self):
        s = self.session()
        sim = start_sim(s, SIM)
        monitor = start_monitor(s, CLI, 2)
        sim.write("phone-status " + json.dumps({"header_value": 3000000000, "entries": ENTRIES},
                                               ensure_ascii=False) + "\n")
        sim.write("phone-status []\n")
        self.assertEqual(monitor.wait_exit(), 0, "monitor exits after two events")
        events = [json.loads(l) for l in monitor.out]
        self.assertEqual(len(events), 2, "two events: %s" % monitor.out)
        first = events[0]
        self.assertEqual(first["event"], "phone_status_cb", "event name")
        self.assertEqual(first["args"], {"entries": ENTRIES, "entry_count": 3,
                                         "header_value": 3000000000})
        self.assertEqual(events[1]["args"], {"entries": [], "entry_count": 0, "header_value": 0},
                         "no entries")
        self.assertEqual([l for l in sim.err if l.startswith("qxcore-sim: line")], [],
                         "no command errors")


if __name__ == "__main__":
    SIM, CLI = program_args("SIM", "CLI")
    main()
