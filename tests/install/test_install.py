"""Installs qxcore into a temporary prefix, checks the installed layout,
builds the example out of tree against it both with pkg-config (make) and
with find_package(QXCore) (CMake), and runs each build against the
installed qxcore-sim on a private bus. A second consumer includes the
headers both as <kiv.h> and as <qxcore/kiv.h>, built both ways, the CMake one
with a PkgConfig::GLIB of its own for glib-2.0 alone."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from figure import figure  # noqa: E402
from harness import Session, main, program_args, start_sim, target  # noqa: E402

SECRET = "493817"  # the example's pairing code
# Cross builds: the toolchain file for the CMake build of the example (make
# takes CC and PKG_CONFIG from the environment).
TOOLCHAIN = os.environ.get("QXINSTALL_TOOLCHAIN")

INSTALLED = [
    "include/qxcore/kiv.h", "include/qxcore/kiv.hpp", "include/qxcore/kiv-qt.hpp",
    "include/qxcore/qxcore-dbus.h",
    "share/dbus-1/interfaces/com.halvern.QXCore.dbus.xml",
    "bin/qxcore-sim", "bin/qxcore-cli",
    "share/qxcore/examples/headunit.c", "share/qxcore/examples/Makefile",
    "share/qxcore/examples/CMakeLists.txt", "share/qxcore/examples/qt-host.cpp",
    "share/man/man1/qxcore-sim.1", "share/man/man1/qxcore-cli.1",
    "share/bash-completion/completions/qxcore-sim",
    "share/bash-completion/completions/qxcore-cli",
    "share/qxcore/python/qxcoresim/__init__.py",
    "share/qxcore/python/qxcoresim/pytest_plugin.py",
    "share/qxcore/python/qxcoresim-*.dist-info/entry_points.txt",
    "share/qxcore/dbusmock/qxcore.py", "share/man/man7/qxcoresim.7",
]
CMAKE_PACKAGE = ["QXCoreConfig.cmake", "QXCoreConfigVersion.cmake", "QXCoreTargets.cmake"]


def run(argv, **kw):
    r = subprocess.run(argv, capture_output=True, timeout=300, **kw)
    if r.returncode != 0:
        print("$", " ".join(argv), "\n", r.stdout.decode(errors="replace"),
              r.stderr.decode(errors="replace"))
    return r


class Install(unittest.TestCase):
    """One installation into a temporary prefix for every test of the case."""

    # What the installed tools need in their environment besides the bus.
    tool_env = {}

    @classmethod
    def setUpClass(cls):
        work = tempfile.TemporaryDirectory(prefix="qxinstall-")
        cls.addClassCleanup(work.cleanup)
        cls.work = work.name
        cls.prefix = os.path.join(cls.work, "prefix")
        r = run([CMAKE, "--install", BUILD, "--prefix", cls.prefix])
        if r.returncode != 0:
            raise AssertionError("cmake --install failed")
        cls.pcs = glob.glob(os.path.join(cls.prefix, "**", "pkgconfig", "qxcore.pc"),
                            recursive=True)
        cls.libdir = os.path.dirname(os.path.dirname(cls.pcs[0])) if cls.pcs else cls.prefix

    def test_layout(self):
        self.assertEqual(len(self.pcs), 1, "one qxcore.pc: %s" % self.pcs)
        libdir = self.libdir
        so = os.path.join(libdir, "libqxcore.so")
        self.assertTrue(os.path.islink(so), so)
        self.assertEqual(os.readlink(so), "libqxcore.so.1", "libqxcore.so -> .so.1")
        so1 = os.path.join(libdir, "libqxcore.so.1")
        self.assertTrue(os.path.islink(so1), so1)
        self.assertEqual(os.readlink(so1), "libqxcore.so.1.1.0", "libqxcore.so.1 -> .so.1.1.0")
        real = os.path.join(libdir, "libqxcore.so.1.1.0")
        self.assertTrue(os.path.isfile(real) and not os.path.islink(real),
                        "libqxcore.so.1.1.0 is the file")
        dyn = run(["readelf", "-d", real]).stdout.decode()
        self.assertIn("Library soname: [libqxcore.so.1]", dyn, "SONAME libqxcore.so.1")
        for rel in INSTALLED:
            with self.subTest(installed=rel):
                found = glob.glob(os.path.join(self.prefix, rel))
                self.assertTrue(len(found) == 1 and os.path.isfile(found[0]), found)
        for name in CMAKE_PACKAGE:
            with self.subTest(installed=name):
                self.assertTrue(os.path.isfile(os.path.join(libdir, "cmake", "QXCore", name)))
        scenarios = sorted(os.path.basename(p) for p in
                           glob.glob(os.path.join(self.prefix, "share/qxcore/scenarios/*.scenario")))
        self.assertEqual(scenarios, ["bluetooth-pairing.scenario", "incoming-call.scenario",
                                     "media-playback.scenario", "navigation.scenario"])

    def test_reference_links_resolve(self):
        """Installed away from GLib's reference, the links into it go to
        GLib's online reference; every other link stays in the tree."""
        html = os.path.join(self.prefix, "share/gtk-doc/html/qxcore")
        if not os.path.isdir(html):
            self.skipTest("built without the reference")
        sys.path.insert(0, os.path.join(SOURCE, "tests", "docs"))
        import links
        checked, broken = links.check(html)
        figure("reference: %d links checked in %s, %d broken" % (checked, html, len(broken)))
        self.assertGreater(checked, 1000)
        self.assertEqual(broken[:20], [], "%d broken links" % len(broken))

    def build_with_cmake(self, source, program="headunit"):
        bdir = os.path.join(self.work, "cmake-build-" + program)
        configure = [CMAKE, "-S", source, "-B", bdir, "-DCMAKE_PREFIX_PATH=" + self.prefix]
        if TOOLCHAIN:
            configure.append("-DCMAKE_TOOLCHAIN_FILE=" + TOOLCHAIN)
        r = run(configure)
        self.assertEqual(r.returncode, 0, "%s: cmake configure with find_package(QXCore)" % program)
        r = run([CMAKE, "--build", bdir])
        self.assertEqual(r.returncode, 0, "%s: cmake build against QXCore::qxcore" % program)
        return os.path.join(bdir, program)

    def run_example(self, headunit, scenario, expected_calls):
        s = Session()
        self.addCleanup(s.close)
        s.env.pop("LD_LIBRARY_PATH", None)
        s.env.update(self.tool_env)
        sim = start_sim(s, os.path.join(self.prefix, "bin", "qxcore-sim"), "--script",
                        os.path.join(self.prefix, "share/qxcore/scenarios", scenario + ".scenario"),
                        stdin=False)
        for name in self.tool_env:  # the head unit finds the library by itself
            s.env.pop(name)
        r = s.run([headunit, "--seconds", "30"], timeout=60)
        out = r.stdout.decode(errors="replace")
        self.assertEqual(r.returncode, 0, "%s with %s:\n%s%s"
                         % (headunit, scenario, out, r.stderr.decode(errors="replace")))
        self.assertIn("headunit: <- phone disconnected", out, "saw the disconnect")
        sim.wait_line("err", "qxcore-sim: end of commands")
        # Standard output has a reader thread of its own: wait for each line.
        for call in expected_calls:
            with self.subTest(call=call):
                sim.wait_line("out", call)  # the sim log
        sim.stop()  # the rest of its output read
        log = "\n".join(sim.out)
        everything = out + r.stderr.decode(errors="replace") + log + "\n".join(sim.err)
        self.assertNotIn(SECRET, everything, "the pairing code appears in an output")

    def test_example_with_pkg_config(self):
        src = os.path.join(self.work, "make-build")
        shutil.copytree(os.path.join(SOURCE, "examples"), src)
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(self.libdir, "pkgconfig"))
        r = run(["make", "-C", src], env=env)
        self.assertEqual(r.returncode, 0, "make against qxcore.pc")
        # The Qt host's build line (-fPIC), with each Qt whose .pc is there.
        for qt in ("Qt5Core", "Qt6Core"):
            if run(["pkg-config", "--exists", qt]).returncode != 0 or TOOLCHAIN:
                continue
            with self.subTest(qt=qt):
                run(["make", "-C", src, "clean"])
                r = run(["make", "-C", src, "qt-host", "QT=" + qt], env=env)
                self.assertEqual(r.returncode, 0, "make qt-host against qxcore.pc and " + qt)
        run(["make", "-C", src, "headunit"], env=env)
        self.run_example(os.path.join(src, "headunit"), "bluetooth-pairing",
                         ['"method":"set_bt_info"', '"method":"bt_on_ready_for_pair"',
                          '"authData":"<redacted, 6 bytes>"'])

    def test_example_with_find_package(self):
        headunit = self.build_with_cmake(os.path.join(SOURCE, "examples"))
        self.run_example(headunit, "incoming-call",
                         ['"method":"report_phone_action","args":{"caller_number":"+49301234567",'
                          '"caller_id":"Alice Example","action":1}'])

    def test_consumer(self):
        """Both include styles, with qxcore.pc and with a PkgConfig::GLIB of its
        own holding glib-2.0 alone (see consumer/CMakeLists.txt)."""
        consumer = os.path.join(SOURCE, "tests", "install", "consumer")
        cc = os.environ.get("CC", "cc")
        pkg_config = os.environ.get("PKG_CONFIG", "pkg-config")
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(self.libdir, "pkgconfig"))
        flags = run([pkg_config, "--cflags", "--libs", "qxcore"], env=env).stdout.decode().split()
        by_pc = os.path.join(self.work, "consumer-pc")
        with self.subTest(consumer="qxcore.pc"):
            r = run([cc, "-std=c99", "-Wall", "-Werror", os.path.join(consumer, "consumer.c"),
                     "-o", by_pc, "-Wl,-rpath," + self.libdir] + flags)
            self.assertEqual(r.returncode, 0, "consumer with both include styles against qxcore.pc")
            self.check_runs(by_pc)
        with self.subTest(consumer="find_package"):
            self.check_runs(self.build_with_cmake(consumer, "consumer"))
        # A cross build names its C++ compiler in CXX.
        cxx = os.environ.get("CXX", None if TOOLCHAIN else "c++")
        if cxx is not None:
            with self.subTest(consumer="C++ header"):
                by_cxx = os.path.join(self.work, "consumer-cxx")
                r = run([cxx, "-std=c++17", "-Wall", "-Wextra", "-Werror", "-pedantic",
                         "-fno-exceptions", os.path.join(consumer, "consumer.cpp"), "-o", by_cxx,
                         "-Wl,-rpath," + self.libdir] + flags)
                self.assertEqual(r.returncode, 0, "C++17 consumer of kiv.hpp against qxcore.pc")
                self.check_runs(by_cxx)

    def check_runs(self, program):
        env = dict(os.environ)
        env.pop("LD_LIBRARY_PATH", None)
        r = run(target([program]), env=env)
        self.assertEqual(r.returncode, 0, "%s runs" % program)
        self.assertEqual(r.stdout.decode().strip(), "com.halvern.QXCore.dbus")


if __name__ == "__main__":
    CMAKE, BUILD, SOURCE = program_args("CMAKE", "BUILD", "SOURCE")
    main()
