"""Checks the links of an HTML reference: every href and src of every page
leads to a file that exists, and its #fragment to an anchor in that file.
Links out of the reference are resolved where the reference is installed
(a temporary copy can stand for its installed place), online links only by
their form (no network is used): pages of GLib's reference on docs.gtk.org."""
import html.parser
import os
import re
import urllib.parse

# The only online links the reference has: GLib's reference on docs.gtk.org,
# a namespace's index or one of its pages (kind.Name[.member].html).
ONLINE = re.compile(r"^https://docs\.gtk\.org/(glib|gobject|gio)/([a-z_]+\.[A-Za-z0-9_]+(\.[A-Za-z0-9_]+)?\.html)?$")


class _Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links, self.anchors = [], set()

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if value is None:
                continue
            if name in ("href", "src"):
                self.links.append(value)
            elif name == "id" or (tag == "a" and name == "name"):
                self.anchors.add(value)


_parsed = {}


def parse(path):
    if path not in _parsed:
        page = _Page()
        with open(path, encoding="utf-8", errors="replace") as f:
            page.feed(f.read())
        _parsed[path] = page
    return _parsed[path]


def check(html_dir, places=None):
    """Returns (links checked, [broken link descriptions]). PLACES maps an
    installed directory to the copy that stands for it ({installed: copy})."""
    places = places or {}
    html_dir = os.path.realpath(html_dir)
    virtual = {os.path.realpath(copy): installed for installed, copy in places.items()}
    checked, broken = 0, []
    for name in sorted(os.listdir(html_dir)):
        if not name.endswith(".html"):
            continue
        page_path = os.path.join(html_dir, name)
        # Where the page is once installed, to resolve links that leave it.
        base = virtual.get(html_dir, html_dir)
        for link in parse(page_path).links:
            checked += 1
            fault = _fault(link, base, name, places)
            if fault:
                broken.append("%s: %s (%s)" % (name, link, fault))
    return checked, broken


def _fault(link, base, page, places):
    url = urllib.parse.urlsplit(link)
    if url.scheme in ("http", "https"):
        return None if ONLINE.match(link) else "not a page of GLib's online reference"
    if url.scheme or url.netloc:
        return "unexpected scheme"
    target = os.path.normpath(os.path.join(base, urllib.parse.unquote(url.path or page)))
    for installed, copy in places.items():
        if target == installed or target.startswith(installed + os.sep):
            target = copy + target[len(installed):]
    if not os.path.isfile(target):
        return "no file %s" % target
    if url.fragment and target.endswith(".html") and url.fragment not in parse(target).anchors:
        return "no anchor %s" % url.fragment
    return None


def literal_markup(text):
    """Markdown that did not render: ** or a backtick in a page's text."""
    return [m.group(0) for m in re.finditer(r".{0,30}(\*\*|`).{0,30}", text)]
