"""The HTML reference as files: every link resolves where the reference is
installed (/usr/share/gtk-doc/html/qxcore, beside GLib's reference of
libglib2.0-doc), no Markdown shows unrendered, the title page names the
version, each section page ends with its example, the chapters on
applications, the C++ header and the Qt adapter are there, and no entity
shows literally."""
import glob
import html
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import links  # noqa: E402
from figure import figure  # noqa: E402
from harness import main, program_args  # noqa: E402

INSTALLED = "/usr/share/gtk-doc/html/qxcore"


def text_of(page):
    """The page's text outside code (programlisting, literal code)."""
    t = open(page, encoding="utf-8").read()
    t = re.sub(r"<(pre|code)\b.*?</\1>", " ", t, flags=re.S)
    return html.unescape(re.sub(r"<[^>]+>", " ", t))


class Pages(unittest.TestCase):
    def pages(self):
        return sorted(glob.glob(os.path.join(HTML, "*.html")))

    def test_every_link_resolves_where_installed(self):
        checked, broken = links.check(HTML, {INSTALLED: HTML})
        figure("reference: %d links checked (as installed in %s), %d broken"
               % (checked, INSTALLED, len(broken)))
        self.assertGreater(checked, 1000)
        self.assertEqual(broken[:20], [], "%d broken links" % len(broken))

    def test_markup_renders(self):
        for page in self.pages():
            with self.subTest(page=os.path.basename(page)):
                self.assertEqual(links.literal_markup(text_of(page)), [])

    def test_no_entity_shows_literally(self):
        # An entity escaped twice (as in code that gtk-doc's Markdown escaped
        # again) shows as "&amp;" on the page, code included.
        for page in self.pages():
            with self.subTest(page=os.path.basename(page)):
                t = open(page, encoding="utf-8").read()
                self.assertEqual(re.findall(r".{0,40}&amp;(?:[a-z]+|#[0-9]+);", t), [])

    def test_cxx_chapters(self):
        for page, marker in [("cxx-header.html", "pkg-config --cflags --libs qxcore"),
                             ("cxx-example.html", "kiv::Scope scope_;"),
                             ("cxx-scope.html", "never iterated again"),
                             ("qt-adapter.html", "QT_NO_GLIB=1"),
                             ("qt-adapter.html", "-fPIC"),
                             ("qt-adapter-example.html", "kiv::qt::receiver")]:
            with self.subTest(page=page):
                code = open(os.path.join(HTML, page), encoding="utf-8").read()
                self.assertIn(marker, html.unescape(re.sub(r"<[^>]+>", "", code)))

    def test_title_page_names_the_version(self):
        self.assertIn("For qxcore %s." % VERSION, text_of(os.path.join(HTML, "index.html")))

    def test_every_section_page_has_its_example(self):
        sections = re.findall(r"<FILE>([^<]+)</FILE>", open(SECTIONS).read())
        pages = [p for p in self.pages()
                 if re.search(r'<div class="refsect1">', open(p, encoding="utf-8").read())]
        self.assertEqual(len(pages), len(sections), "one page per section: %s" % pages)
        for page in pages:
            with self.subTest(page=os.path.basename(page)):
                t = open(page, encoding="utf-8").read()
                self.assertIn("<h4>Example</h4>", t)
                self.assertIn('class="programlisting"', t.split("<h4>Example</h4>", 1)[-1])

    def test_applications_chapter(self):
        t = text_of(os.path.join(HTML, "using-qxcore.html"))
        self.assertIn("Using qxcore in an application", t)
        for page, marker in [("using-qxcore-gapplication.html", "g_application_run"),
                             ("using-qxcore-qt.html", "kiv::qt::receiver"),
                             ("using-qxcore-python.html", "QXCore.DbusProxy")]:
            with self.subTest(page=page):
                code = open(os.path.join(HTML, page), encoding="utf-8").read()
                self.assertIn(marker, html.unescape(re.sub(r"<[^>]+>", "", code)))

    def test_testing_chapter(self):
        """One page, with each of the chapter's examples whole."""
        page = os.path.join(HTML, "testing-head-unit.html")
        code = html.unescape(re.sub(r"<[^>]+>", "", open(page, encoding="utf-8").read()))
        self.assertIn("Testing your head unit", code)
        examples = os.path.join(os.path.dirname(SECTIONS), "examples", "testing")
        for name in sorted(os.listdir(examples)):
            with self.subTest(example=name):
                self.assertIn(open(os.path.join(examples, name)).read().strip(), code)


if __name__ == "__main__":
    HTML, SECTIONS, VERSION = program_args("HTML", "SECTIONS", "VERSION")
    main()
