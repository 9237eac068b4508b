"""The man pages render without a groff warning and agree with the tools:
every option and command that --help shows is in the man page and the
reverse, every control method and signal the running simulator serves is documented,
the array counts that the man pages list are those of the
interface description (as qxcore-cli --help derives them from it), and
--version prints the project's version."""
import re
import subprocess

from harness import BusTest, main, program_args, start_sim, target


def run(argv):
    r = subprocess.run(argv, capture_output=True, timeout=60)
    return r.returncode, r.stdout.decode(), r.stderr.decode()


def sections(page):
    """Rendered text of each section of the man page, by heading."""
    rc, text, err = run(["groff", "-man", "-Tascii", "-P-cbou", "-rLL=200n", page])
    out, name = {}, None
    for line in text.split("\n"):
        if re.match(r"^[A-Z][A-Z ]+$", line):
            name = line
        elif name:
            out[name] = out.get(name, "") + line + "\n"
    return out


def tags(page, section):
    """First word of every .TP tag of a section of the roff source."""
    words, inside, after_tp = [], False, False
    for line in open(page):
        line = line.rstrip("\n")
        if line.startswith(".SH"):
            inside = line[4:].strip('"') == section
        elif inside and line == ".TP":
            after_tp = True
        elif inside and after_tp:
            word = re.sub(r"^\.[A-Z]+ ", "", line).split()[0].strip('"').replace("\\-", "-")
            words.append(re.sub(r"\(.*", "", word))
            after_tp = False
    return words


def count_pairs(text):
    """The (count, array) pairs of text such as "numPointers for pointerIds,
    x, y (...); numberInUse for prns" or "n for a/b/c"."""
    text = re.sub(r"\s+", " ", text.replace("`", ""))
    pairs = set()
    for count, arrays in re.findall(r"(\w+) for (\w+(?:(?:/|, )(?!\w+ for )\w+)*)", text):
        pairs.update((count, a) for a in re.split(r"/|, ", arrays))
    return pairs


def options(text):
    return set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))


class ManPages(BusTest):
    def test_pages_agree_with_the_tools(self):
        for tool in (SIM, CLI):
            name = tool.rsplit("/", 1)[-1]
            with self.subTest(tool=name):
                page = "%s/%s.1" % (MANDIR, name)
                rc, _, err = run(["groff", "-ww", "-z", "-man", page])
                self.assertEqual((rc, err), (0, ""), "%s renders without warnings" % page)
                rc, out, _ = run(target([tool, "--version"]))
                self.assertEqual((rc, out), (0, "%s %s\n" % (name, VERSION)), "--version")
                self.assertIn("qxcore %s" % VERSION, open(page).read(), "the page names the version")

                rc, help_text, _ = run(target([tool, "--help"]))
                text = sections(page)
                documented = options("".join(v for k, v in text.items()
                                             if k not in ("EXAMPLES", "SEE ALSO")))
                self.assertEqual(sorted(options(help_text)), sorted(documented),
                                 "options in --help, in the man page")
                if tool == SIM:
                    block = help_text.split("Commands, one per line:")[1].split("Lines starting")[0]
                    commands = re.findall(r"^  ([a-z-]+)", block, re.M)
                else:
                    commands = re.findall(r"^  qxcore-cli \[--address ADDRESS\] ([a-z]+)",
                                          help_text, re.M)
                self.assertTrue(commands, "commands in --help")
                self.assertEqual(sorted(commands), sorted(tags(page, "COMMANDS")),
                                 "commands in --help, in the man page")

    def test_control_methods_documented(self):
        s = self.session()
        start_sim(s, SIM)
        text = subprocess.run(["gdbus", "introspect", "--address", s.address, "--dest",
                               "com.core.qx", "--object-path", "/com/core/qx/sim", "--xml"],
                              capture_output=True, timeout=20).stdout.decode()
        iface = text.split('<interface name="com.halvern.QXCore.Sim">')[1].split("</interface>")[0]
        served = re.findall(r'<(?:method|signal) name="(\w+)"', iface)
        self.assertEqual(sorted(served), sorted(tags("%s/qxcore-sim.1" % MANDIR, "CONTROL INTERFACE")),
                         "control methods served and documented")


    def test_array_counts_listed(self):
        rc, help_text, _ = run(target([CLI, "--help"]))
        derived = count_pairs(help_text.split("count it goes with:")[1].split("(empty")[0])
        self.assertIn(("numPointers", "x"), derived, "the help lists the counts")
        self.assertEqual(len(derived), 9, derived)
        strict = sections("%s/qxcore-sim.1" % MANDIR)["OPTIONS"].split("The counts are")[1]
        # The roff source: the rendered page may hyphenate a long name.
        send = open("%s/qxcore-cli.1" % MANDIR).read().split("count it goes with")[1]
        for where, text in (("qxcore-sim(1)", strict.split(".\n")[0]),
                            ("qxcore-cli(1)", send.split("; empty")[0])):
            with self.subTest(where=where):
                self.assertEqual(count_pairs(text), derived)

    def test_python_helper_page(self):
        """qxcoresim(7) renders and points to the reference's chapter."""
        page = "%s/../man7/qxcoresim.7" % MANDIR
        rc, _, err = run(["groff", "-ww", "-z", "-man", page])
        self.assertEqual((rc, err), (0, ""), "%s renders without warnings" % page)
        text = "".join(sections(page).values())
        self.assertIn('"Testing your head unit"', text)
        self.assertIn("testing-head-unit.html", text)


if __name__ == "__main__":
    SIM, CLI, MANDIR, VERSION = program_args("SIM", "CLI", "MANDIR", "VERSION")
    main()
