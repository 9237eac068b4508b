"""The phone-status command builds the payload that the client decodes:
three entries with full-length, empty and non-ASCII texts and extreme
values come back through `qxcore-cli monitor` unchanged, and so does a
status without entries."""
import json
import sys

from harness import Failures, Session, start_monitor, start_sim

SIM, CLI = sys.argv[1], sys.argv[2]
F = Failures()

ENTRIES = [
    {"value1": 1, "text1": "+49301234567", "text2": "Alice Example", "text3": "SIM 1",
     "value2": 0, "text4": "mobile"},
    {"value1": 4294967295, "text1": "x" * 256, "text2": "", "text3": "Zoë 東京 ☎",
     "value2": 2147483648, "text4": "y" * 255},
    {"value1": 0, "text1": "", "text2": "tab\tquote\"back\\slash", "text3": "", "value2": 7,
     "text4": ""},
]

with Session() as s:
    sim = start_sim(s, SIM)
    monitor = start_monitor(s, CLI, 2)
    sim.write("phone-status " + json.dumps({"header_value": 3000000000, "entries": ENTRIES},
                                           ensure_ascii=False) + "\n")
    sim.write("phone-status []\n")
    F.check(monitor.wait_exit() == 0, "monitor exits after two events")
    events = [json.loads(l) for l in monitor.out]
    F.check(len(events) == 2, "two events: %s" % monitor.out)
    first = events[0]
    F.check(first["event"] == "phone_status_cb", "event name")
    F.check(first["args"] == {"entries": ENTRIES, "entry_count": 3, "header_value": 3000000000},
            "decoded:\n%s\nexpected:\n%s" % (first["args"], ENTRIES))
    F.check(events[1]["args"] == {"entries": [], "entry_count": 0, "header_value": 0},
            "no entries: %s" % events[1])
    F.check(not [l for l in sim.err if l.startswith("qxcore-sim: line")], "no command errors")
F.finish()
