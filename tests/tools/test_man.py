"""The man pages render without a groff warning and agree with the tools:
every option and command that --help shows is in the man page and the
reverse, every control method the running simulator serves is documented,
and --version prints the project's version."""
import re
import subprocess
import sys

from harness import Failures, Session, start_sim, target

SIM, CLI, MANDIR, VERSION = sys.argv[1:5]
F = Failures()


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


def options(text):
    return set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))


for tool in (SIM, CLI):
    name = tool.rsplit("/", 1)[-1]
    page = "%s/%s.1" % (MANDIR, name)
    rc, _, err = run(["groff", "-ww", "-z", "-man", page])
    F.check(rc == 0 and err == "", "%s renders without warnings: %s" % (page, err))
    rc, out, _ = run(target([tool, "--version"]))
    F.check(rc == 0 and out == "%s %s\n" % (name, VERSION), "%s --version: %r" % (name, out))
    F.check("qxcore %s" % VERSION in open(page).read(), "the page names version %s" % VERSION)

    rc, help_text, _ = run(target([tool, "--help"]))
    text = sections(page)
    documented = options("".join(v for k, v in text.items() if k not in ("EXAMPLES", "SEE ALSO")))
    F.check(options(help_text) == documented,
            "%s: options in --help %s, in the man page %s"
            % (name, sorted(options(help_text)), sorted(documented)))
    if tool == SIM:
        block = help_text.split("Commands, one per line:")[1].split("Lines starting")[0]
        commands = re.findall(r"^  ([a-z-]+)", block, re.M)
    else:
        commands = re.findall(r"^  qxcore-cli \[--address ADDRESS\] ([a-z]+)", help_text, re.M)
    F.check(sorted(commands) == sorted(tags(page, "COMMANDS")) and commands,
            "%s: commands in --help %s, in the man page %s"
            % (name, commands, tags(page, "COMMANDS")))

with Session() as s:
    start_sim(s, SIM)
    text = subprocess.run(["gdbus", "introspect", "--address", s.address, "--dest",
                           "com.core.qx", "--object-path", "/com/core/qx/sim", "--xml"],
                          capture_output=True, timeout=20).stdout.decode()
    iface = text.split('<interface name="com.halvern.QXCore.Sim">')[1].split("</interface>")[0]
    served = re.findall(r'<method name="(\w+)">', iface)
    F.check(sorted(served) == sorted(tags("%s/qxcore-sim.1" % MANDIR, "CONTROL INTERFACE")),
            "control methods served %s and documented %s"
            % (served, tags("%s/qxcore-sim.1" % MANDIR, "CONTROL INTERFACE")))
F.finish()
