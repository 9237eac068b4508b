"""The bash completion of qxcore-cli and qxcore-sim, in bash itself: it
loads through bash-completion's own loader from share/bash-completion,
completes commands, options and their values, and offers exactly the
request names and argument names that `qxcore-cli send --help` lists."""
import os
import re
import subprocess
import tempfile
import unittest

from harness import main, program_args, target

LOADER = "/usr/share/bash-completion/bash_completion"


def requests_listed(cli):
    """The request names (kiv_ and D-Bus) that `qxcore-cli send --help` lists."""
    help_text = subprocess.run(target([cli, "send", "--help"]), capture_output=True, timeout=60,
                               check=True).stdout.decode()
    names = set()
    for kiv, method in re.findall(r"^  (kiv_\w+) \((\w+)\)$", help_text, re.M):
        names |= {kiv, method}
    return names


def arguments_listed(cli):
    """The argument names of the requests that `qxcore-cli send --help` lists."""
    help_text = subprocess.run(target([cli, "send", "--help"]), capture_output=True, timeout=60,
                               check=True).stdout.decode()
    return set(re.findall(r" (\w+):[a-z0-9]+(?:\[\])?", help_text))


def complete_all(cases, share, tmp):
    """Runs every case through the completion functions in one bash; returns
    bash's result and the reply set of each case."""
    script = ['source %s' % LOADER,
              'for c in qxcore-cli qxcore-sim; do __load_completion $c; complete -p $c; done',
              't() { COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=();',
              '  local f; f=$(complete -p "$1" | sed "s/.*-F \\([^ ]*\\).*/\\1/"); "$f";',
              '  printf "%s\\n" "${COMPREPLY[@]}" "--end--"; }']
    for words, _ in cases:
        script.append("t " + " ".join("'%s'" % w for w in words))
    env = dict(os.environ, XDG_DATA_DIRS=share, BASH_COMPLETION_USER_DIR=tmp, HOME=tmp)
    r = subprocess.run(["bash", "--norc", "--noprofile", "-c", "\n".join(script)], cwd=tmp,
                       env=env, capture_output=True, timeout=60)
    out = r.stdout.decode().split("\n")
    replies, current = [], []
    for line in out[2:]:
        if line == "--end--":
            replies.append({x for x in current if x})
            current = []
        else:
            current.append(line)
    return r, out[:2], replies


class CompletionTest(unittest.TestCase):
    def test_requests_listed(self):
        self.assertEqual(len(REQUESTS), 44, "22 requests listed: %s" % sorted(REQUESTS))

    def test_cases(self):
        with tempfile.TemporaryDirectory(prefix="qxcompletion-") as tmp:
            open(os.path.join(tmp, "qxcore-sim.scenario"), "w").close()
            cases = CASES + [(["qxcore-sim", "--script", "qxcore-s"], {"qxcore-sim.scenario"})]
            r, loaded, replies = complete_all(cases, SHARE, tmp)
            self.assertTrue(r.returncode == 0 and loaded == ["complete -F _qxcore_cli qxcore-cli",
                                                             "complete -F _qxcore_sim qxcore-sim"],
                            "loaded by bash-completion: %s %s" % (loaded, r.stderr.decode()))
            self.assertEqual(len(replies), len(cases), "a reply per case: %s" % r.stderr.decode())
            for (words, expected), got in zip(cases, replies):
                with self.subTest(words=words):
                    self.assertEqual(got, expected)


if __name__ == "__main__":
    SIM, CLI, SHARE = program_args("sim", "cli", "share")
    REQUESTS = requests_listed(CLI)
    ARGUMENTS = arguments_listed(CLI)
    # The help's layout must still be read right, or "--ignore" would be
    # checked against nothing.
    assert {"pointerIds", "elevationsE3", "callAvailable"} <= ARGUMENTS, ARGUMENTS
    # (words on the command line, the last being completed; expected replies)
    CASES = [
        (["qxcore-cli", ""], {"--address", "--help", "--version", "monitor", "send", "record", "pcap", "replay", "view"}),
        (["qxcore-cli", "record", ""], {"--output", "--pcap", "--duration", "--timeout", "--help"}),
        (["qxcore-cli", "record", "--timeout", ""], set()),
        (["qxcore-cli", "record", "--duration", ""], set()),
        (["qxcore-cli", "--address", "unix:path=/x", "s"], {"send"}),
        (["qxcore-cli", "--address", ""], set()),
        (["qxcore-cli", "monitor", ""], {"--count", "--presence", "--timeout", "--help"}),
        (["qxcore-cli", "monitor", "--count", ""], set()),
        (["qxcore-cli", "send", ""], REQUESTS | {"--help"}),
        (["qxcore-cli", "send", "kiv_set_navi_"], {"kiv_set_navi_focus", "kiv_set_navi_status"}),
        (["qxcore-cli", "send", "set_navi_focus", ""], set()),
        (["qxcore-cli", "send", "-"], {"--json", "--timeout", "--help"}),
        (["qxcore-cli", "send", "--timeout", ""], set()),
        (["qxcore-cli", "send", "--json", "--timeout", "2", "kiv_set_navi_"],
         {"kiv_set_navi_focus", "kiv_set_navi_status"}),
        (["qxcore-cli", "send", "--json", "set_navi_focus", "-"], set()),
        (["qxcore-cli", "replay", "--t"], {"--timeout"}),
        (["qxcore-sim", "--s"], {"--script", "--speed", "--strict"}),
        (["qxcore-sim", "--r"], {"--result", "--replay", "--report-json", "--report-junit"}),
        (["qxcore-sim", "--ignore", "elev"], {"elevationsE3"}),
        (["qxcore-sim", "--ignore", "=", "num"], {"numPointers", "numberInUse", "numberInView"}),
        (["qxcore-sim", "--ignore", ""], ARGUMENTS),
        (["qxcore-sim", "--strict", "--v"], {"--version"}),
        (["qxcore-sim", "--error", "set_navi_f"], {"set_navi_focus"}),
        (["qxcore-sim", "--error", "=", "kiv_set_call"], {"kiv_set_call_avail"}),
        (["qxcore-sim", "--delay", "=", "set_navi_f"], {"set_navi_focus="}),
        (["qxcore-sim", "--delay=set_navi_f"], {"--delay=set_navi_focus="}),
        # Only the requests that reply a kiv_result take --result.
        (["qxcore-sim", "--result", "=", "report_night"], {"report_night_mode_data="}),
        (["qxcore-sim", "--result", "=", "set_navi_f"], set()),
        (["qxcore-sim", "--address", ""], set()),
    ]
    main()
