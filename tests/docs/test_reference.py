"""The HTML reference in headless Chromium: the index renders with its title
and the links to every page, and each page's rendered DOM holds the entry
(its anchor) of every exported symbol. A screenshot of the index is left in
the build tree."""
import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import harness  # noqa: E402
from figure import figure  # noqa: E402
from harness import main, program_args  # noqa: E402

BOUND = 60  # seconds for one Chromium run
FIGURES = {"pages": 0, "found": 0, "symbols": 0}


def chromium(test, profile, *args):
    """Runs headless Chromium with a fresh profile, away from every D-Bus."""
    status, out = harness.chromium(CHROMIUM, profile, *args, bound=BOUND)
    test.assertEqual(status, 0, "chromium %s exited with %d" % (args, status))
    return out


def exported_names(version_script):
    """The names of the version script's global: part."""
    text = re.sub(r"/\*.*?\*/", "", open(version_script).read(), flags=re.S)
    return re.findall(r"([A-Za-z_]\w*);", text.split("global:")[1].split("local:")[0])


def url(page):
    return "file://" + os.path.join(HTML, page)


class Reference(unittest.TestCase):
    def setUp(self):
        profile = tempfile.TemporaryDirectory(prefix="qxdocs-")
        self.addCleanup(profile.cleanup)
        self.profile = profile.name

    def test_every_symbol_has_its_entry(self):
        symbols = exported_names(SYMBOLS)
        index = chromium(self, self.profile, "--dump-dom", url("index.html"))
        self.assertIn("qxcore Reference Manual", index, "index: no title")
        pages = sorted(set(re.findall(r'href="([^"#/:]+\.html)"', index)) - {"index.html"})
        self.assertGreaterEqual(len(pages), 11, "index links to %r" % pages)

        anchors = {}
        for page in pages:
            with self.subTest(page=page):
                dom = chromium(self, self.profile, "--dump-dom", url(page))
                self.assertTrue("<h2" in dom or "<h1" in dom, "nothing rendered")
                for name in re.findall(r'<a name="([^"]+)"', dom):
                    anchors.setdefault(name, page)
        found = [s for s in symbols if s.replace("_", "-") in anchors]
        FIGURES.update(pages=len(pages), found=len(found), symbols=len(symbols))
        missing = sorted(set(symbols) - set(found))
        self.assertEqual(missing, [], "exported symbols without an entry")

    def test_screenshot(self):
        if os.path.exists(SCREENSHOT):
            os.unlink(SCREENSHOT)
        chromium(self, self.profile, "--screenshot=" + SCREENSHOT, "--window-size=1280,960",
                 url("index.html"))
        with open(SCREENSHOT, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", "screenshot is not a PNG")


if __name__ == "__main__":
    CHROMIUM, HTML, SYMBOLS, SCREENSHOT = program_args("CHROMIUM", "HTML", "VERSION-SCRIPT", "SCREENSHOT")
    try:
        main()
    finally:
        figure("reference: %d pages rendered, %d of %d exported symbols have their entry;"
               " screenshot %s" % (FIGURES["pages"], FIGURES["found"], FIGURES["symbols"],
                                   SCREENSHOT))
