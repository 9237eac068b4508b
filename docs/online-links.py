#!/usr/bin/env python3
"""Points the reference's links into GLib's installed gtk-doc reference
(../glib/, ../gobject/, ../gio/) at GLib's online reference on docs.gtk.org,
for a reference installed where GLib's is not. The page of each symbol comes
from GLib's introspection data (GIR): a type links to its type page, a
function to its function or method page, an enum member to its enum; a
symbol the GIR does not describe (basic types, macros) links to the
namespace's index.

    online-links.py HTML-DIR [GIR-DIR]
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

BASE = "https://docs.gtk.org/"
NS = {"glib": "GLib-2.0", "gobject": "GObject-2.0", "gio": "Gio-2.0"}
CORE = "{http://www.gtk.org/introspection/core/1.0}"
C = "{http://www.gtk.org/introspection/c/1.0}"
KIND = {"class": "class", "interface": "iface", "record": "struct", "union": "union",
        "enumeration": "enum", "bitfield": "flags", "callback": "callback", "alias": "alias"}


def gir_pages(path):
    """{C name: page} for one namespace's GIR."""
    pages = {}
    root = ET.parse(path).getroot()
    for ns in root.iter(CORE + "namespace"):
        for node in ns:
            tag = node.tag[len(CORE):]
            name = node.get("name")
            if tag == "function":
                pages[node.get(C + "identifier")] = "func.%s.html" % name
            elif tag == "constant":
                pages[node.get(C + "type") or ""] = "const.%s.html" % name
            elif tag in KIND:
                page = "%s.%s.html" % (KIND[tag], name)
                pages[node.get(C + "type") or ""] = page
                if tag in ("enumeration", "bitfield"):
                    for member in node.iter(CORE + "member"):
                        pages[member.get(C + "identifier")] = page
                for kind, prefix in (("method", "method"), ("constructor", "ctor"),
                                     ("function", "type_func")):
                    for f in node.findall(CORE + kind):
                        pages[f.get(C + "identifier")] = "%s.%s.%s.html" % (
                            prefix, name, f.get("name"))
    pages.pop(None, None)
    pages.pop("", None)
    return pages


def main():
    html_dir = sys.argv[1]
    gir_dir = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/gir-1.0"
    pages = {}
    for module, gir in NS.items():
        path = os.path.join(gir_dir, gir + ".gir")
        pages[module] = gir_pages(path) if os.path.exists(path) else {}

    def online(match):
        module, anchor = match.group(1), match.group(2) or ""
        symbol = re.sub(r"(-struct|:CAPS)$", "", anchor)
        for key in (symbol, symbol.replace("-", "_")):
            if key in pages[module]:
                return 'href="%s%s/%s"' % (BASE, module, pages[module][key])
        return 'href="%s%s/"' % (BASE, module)

    link = re.compile(r'href="\.\./(%s)/[^"#]*(?:#([^"]*))?"' % "|".join(NS))
    count = 0
    for name in sorted(os.listdir(html_dir)):
        if name.endswith(".html"):
            path = os.path.join(html_dir, name)
            text = open(path, encoding="utf-8").read()
            text, n = link.subn(online, text)
            count += n
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    print("online-links: %d links to %s" % (count, BASE))


if __name__ == "__main__":
    main()
