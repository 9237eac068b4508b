"""The HTML reference in headless Chromium: the index renders with its title
and the links to every page, and each page's rendered DOM holds the entry
(its anchor) of every exported symbol. A screenshot of the index is left in
the build tree."""
import os
import re
import signal
import subprocess
import sys
import tempfile

CHROMIUM, HTML, SYMBOLS, SCREENSHOT = sys.argv[1:5]
BOUND = 60  # seconds for one Chromium run
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print("FAIL:", message, flush=True)


def chromium(profile, *args):
    """Runs headless Chromium with a fresh profile, away from every D-Bus."""
    argv = [CHROMIUM, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + profile] + (["--no-sandbox"] if os.geteuid() == 0 else [])
    env = dict(os.environ, HOME=profile, XDG_CONFIG_HOME=profile, XDG_CACHE_HOME=profile,
               DBUS_SESSION_BUS_ADDRESS="disabled:", DBUS_SYSTEM_BUS_ADDRESS="disabled:")
    p = subprocess.Popen(argv + list(args), env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, start_new_session=True)
    try:
        out, err = p.communicate(timeout=BOUND)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.communicate()
        raise AssertionError("chromium %s did not finish within %ss" % (args, BOUND))
    finally:
        try:
            os.killpg(p.pid, signal.SIGKILL)  # helpers left behind, if any
        except ProcessLookupError:
            pass
    check(p.returncode == 0, "chromium %s exited %d: %s" % (args, p.returncode, err[-400:]))
    return out.decode("utf-8", "replace")


def url(page):
    return "file://" + os.path.join(HTML, page)


symbols = [l.strip() for l in open(SYMBOLS) if l.strip() and not l.startswith("#")]
with tempfile.TemporaryDirectory(prefix="qxdocs-") as profile:
    index = chromium(profile, "--dump-dom", url("index.html"))
    check("qxcore Reference Manual" in index, "index: no title")
    pages = sorted(set(re.findall(r'href="([^"#/:]+\.html)"', index)) - {"index.html"})
    check(len(pages) >= 11, "index links to %d pages: %r" % (len(pages), pages))

    anchors = {}
    for page in pages:
        dom = chromium(profile, "--dump-dom", url(page))
        check("<h2" in dom or "<h1" in dom, "%s: nothing rendered" % page)
        for name in re.findall(r'<a name="([^"]+)"', dom):
            anchors.setdefault(name, page)
    found = [s for s in symbols if s.replace("_", "-") in anchors]
    missing = sorted(set(symbols) - set(found))
    check(not missing, "exported symbols without an entry: %s" % " ".join(missing))

    if os.path.exists(SCREENSHOT):
        os.unlink(SCREENSHOT)
    chromium(profile, "--screenshot=" + SCREENSHOT, "--window-size=1280,960", url("index.html"))
    with open(SCREENSHOT, "rb") as f:
        check(f.read(8) == b"\x89PNG\r\n\x1a\n", "screenshot is not a PNG")

print("reference: %d pages rendered, %d of %d exported symbols have their entry; screenshot %s"
      % (len(pages), len(found), len(symbols), SCREENSHOT))
if failures:
    sys.exit(1)
print("all checks passed")
