"""The built Debian packages, unpacked into a temporary root as dpkg would
install them: each package holds its part of the tree, the example builds
against the development package with pkg-config and with CMake and runs
against the packaged qxcore-sim, the tools show their man pages and version,
the typelib loads in Python, the reference's links all resolve, and the
Python package imports from the unpacked tree, where the examples of the
chapter "Testing your head unit" run as installed.

    test_packages.py CMAKE SOURCE DEB-DIR VERSION
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import test_install  # noqa: E402
from figure import figure  # noqa: E402
from harness import main, program_args  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "docs"))
import links  # noqa: E402
import test_testing_chapter  # noqa: E402

# What each package must hold (globs below its root), and what it must not.
CONTENTS = {
    "libqxcore1": ["usr/lib/*/libqxcore.so.1", "usr/lib/*/libqxcore.so.1.1.0"],
    "libqxcore-dev": ["usr/include/qxcore/kiv.h", "usr/include/qxcore/qxcore-dbus.h",
                      "usr/lib/*/libqxcore.so", "usr/lib/*/pkgconfig/qxcore.pc",
                      "usr/lib/*/cmake/QXCore/QXCoreConfig.cmake",
                      "usr/share/gir-1.0/QXCore-1.0.gir", "usr/share/qxcore/examples/headunit.c",
                      "usr/share/doc/libqxcore-dev/README.md*"],
    "gir1.2-qxcore-1.0": ["usr/lib/*/girepository-1.0/QXCore-1.0.typelib"],
    "qxcore-tools": ["usr/bin/qxcore-sim", "usr/bin/qxcore-cli",
                     "usr/share/man/man1/qxcore-sim.1.gz", "usr/share/man/man1/qxcore-cli.1.gz",
                     "usr/share/bash-completion/completions/qxcore-sim",
                     "usr/share/qxcore/scenarios/incoming-call.scenario",
                     "usr/share/dbus-1/interfaces/com.halvern.QXCore.dbus.xml",
                     "usr/share/doc/qxcore-tools/README.md*"],
    "python3-qxcoresim": ["usr/lib/python3/dist-packages/qxcoresim/__init__.py",
                          "usr/lib/python3/dist-packages/qxcoresim/pytest_plugin.py",
                          "usr/lib/python3/dist-packages/qxcoresim-*.dist-info/entry_points.txt",
                          "usr/share/qxcore/dbusmock/qxcore.py",
                          "usr/share/man/man7/qxcoresim.7.gz",
                          "usr/share/doc/python3-qxcoresim/examples/test_headunit.py",
                          "usr/share/doc/python3-qxcoresim/examples/ci.sh"],
    "libqxcore-doc": ["usr/share/gtk-doc/html/qxcore/index.html",
                      "usr/share/gtk-doc/html/qxcore/qxcore.devhelp2"],
}


def run(argv, **kw):
    r = subprocess.run(argv, capture_output=True, timeout=120, **kw)
    return r.returncode, r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")


def deb(name):
    found = glob.glob(os.path.join(DEBS, "%s_%s_*.deb" % (name, VERSION)))
    if len(found) != 1:
        raise AssertionError("one %s_%s_*.deb in %s: %s" % (name, VERSION, DEBS, found))
    return found[0]


class Packages(test_install.Install, test_testing_chapter.Chapter):
    """Every package unpacked into one root; the install tests and the
    chapter's examples run on it."""

    @classmethod
    def setUpClass(cls):
        work = tempfile.TemporaryDirectory(prefix="qxpackages-")
        cls.addClassCleanup(work.cleanup)
        cls.work = work.name
        cls.root = os.path.join(cls.work, "root")
        cls.files = {}
        for name in CONTENTS:
            rc, out, err = run(["dpkg-deb", "-x", deb(name), cls.root])
            if rc != 0:
                raise AssertionError("dpkg-deb -x %s: %s" % (name, err))
            rc, out, err = run(["dpkg-deb", "-c", deb(name)])
            cls.files[name] = [line.split()[5].lstrip(".").lstrip("/")
                               for line in out.splitlines() if len(line.split()) >= 6]
        cls.prefix = os.path.join(cls.root, "usr")
        cls.pcs = glob.glob(os.path.join(cls.prefix, "lib", "*", "pkgconfig", "qxcore.pc"))
        cls.libdir = os.path.dirname(os.path.dirname(cls.pcs[0])) if cls.pcs else cls.prefix
        # The packaged tools have no rpath: dpkg would put the library on the
        # loader's path.
        cls.tool_env = {"LD_LIBRARY_PATH": cls.libdir}
        # The chapter's examples as installed, with the example head unit
        # built against the development package.
        cls.python_dir = os.path.join(cls.root, "usr/lib/python3/dist-packages")
        cls.examples = os.path.join(cls.root, "usr/share/doc/python3-qxcoresim/examples")
        cls.template = os.path.join(cls.root, "usr/share/qxcore/dbusmock/qxcore.py")
        src = os.path.join(cls.work, "chapter-headunit")
        shutil.copytree(os.path.join(cls.prefix, "share/qxcore/examples"), src)
        rc, out, err = run(["make", "-C", src, "headunit"],
                           env=dict(os.environ, PKG_CONFIG_PATH=cls.pcs[0].rsplit("/", 1)[0]))
        if rc != 0:
            raise AssertionError("make headunit against the package: %s%s" % (out, err))
        cls.headunit = os.path.join(src, "headunit")
        cls.env = dict(os.environ, PATH=os.path.join(cls.prefix, "bin") + os.pathsep
                       + os.environ["PATH"], PYTHONPATH=cls.python_dir, **cls.tool_env)

    def tool(self, name):
        return os.path.join(self.prefix, "bin", name)

    def test_layout(self):
        for name, patterns in CONTENTS.items():
            for pattern in patterns:
                with self.subTest(package=name, path=pattern):
                    matched = [f for f in self.files[name] if glob.fnmatch.fnmatch(f, pattern)]
                    self.assertEqual(len(matched), 1, "%s in %s" % (pattern, name))

    def test_tools_show_version_and_man_page(self):
        env = dict(os.environ, **self.tool_env)
        for tool in ("qxcore-sim", "qxcore-cli"):
            with self.subTest(tool=tool):
                rc, out, err = run([self.tool(tool), "--version"], env=env)
                self.assertEqual(rc, 0, err)
                self.assertIn(VERSION, out)
                page = os.path.join(self.prefix, "share/man/man1", tool + ".1.gz")
                rc, out, err = run(["man", "-l", "-Tutf8", page], env=dict(env, MANWIDTH="100"))
                self.assertEqual(rc, 0, err)
                self.assertIn(tool, out)
                self.assertIn(VERSION, out)

    def test_typelib_loads(self):
        code = ("import gi; gi.require_version('QXCore', '1.0');"
                " from gi.repository import QXCore;"
                " print(QXCore.dbus_interface_info().name)")
        typelib = glob.glob(os.path.join(self.libdir, "girepository-1.0"))
        env = dict(os.environ, GI_TYPELIB_PATH=typelib[0], **self.tool_env)
        rc, out, err = run(["/usr/bin/python3", "-c", code], env=env)  # the system's, with gi
        self.assertEqual((rc, out.strip()), (0, "com.halvern.QXCore.dbus"), err)

    def test_python_package_from_the_installed_tree(self):
        code = ("import importlib.metadata as m, qxcoresim, qxcoresim.sim;"
                " print(qxcoresim.__file__);"
                " print(sorted(e.value for e in m.entry_points(group='pytest11')))")
        rc, out, err = run([test_testing_chapter.PYTHON, "-c", code], env=self.env)
        self.assertEqual(rc, 0, err)
        path, plugins = out.splitlines()
        self.assertEqual(path, os.path.join(self.python_dir, "qxcoresim", "__init__.py"))
        self.assertIn("qxcoresim.pytest_plugin", plugins)

    def test_reference_links_resolve(self):
        """As installed by dpkg: links into GLib's reference point to
        libglib2.0-doc's installed pages, which the doc package depends on."""
        html = os.path.join(self.root, "usr/share/gtk-doc/html/qxcore")
        checked, broken = links.check(html, {"/usr/share/gtk-doc/html/qxcore": html})
        figure("reference: %d links checked in the installed package, %d broken"
               % (checked, len(broken)))
        self.assertGreater(checked, 1000)
        self.assertEqual(broken[:20], [], "%d broken links" % len(broken))


if __name__ == "__main__":
    CMAKE, SOURCE, DEBS, VERSION = program_args("CMAKE", "SOURCE", "DEB-DIR", "VERSION")
    test_install.CMAKE, test_install.SOURCE = CMAKE, SOURCE
    main()
