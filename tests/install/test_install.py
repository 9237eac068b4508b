"""Installs qxcore into a temporary prefix, checks the installed layout,
builds the example out of tree against it both with pkg-config (make) and
with find_package(QXCore) (CMake), and runs each build against the
installed qxcore-sim on a private bus."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tools"))
from harness import Failures, Session, start_sim  # noqa: E402

CMAKE, BUILD, SOURCE = sys.argv[1:4]
F = Failures()
SECRET = "493817"  # the example's pairing code
# Cross builds: the toolchain file for the CMake build of the example (make
# takes CC and PKG_CONFIG from the environment).
TOOLCHAIN = os.environ.get("QXINSTALL_TOOLCHAIN")


def run(argv, **kw):
    r = subprocess.run(argv, capture_output=True, timeout=300, **kw)
    if r.returncode != 0:
        print("$", " ".join(argv), "\n", r.stdout.decode(errors="replace"),
              r.stderr.decode(errors="replace"))
    return r


def check_layout(prefix):
    pcs = glob.glob(os.path.join(prefix, "**", "pkgconfig", "qxcore.pc"), recursive=True)
    F.check(len(pcs) == 1, "one qxcore.pc: %s" % pcs)
    libdir = os.path.dirname(os.path.dirname(pcs[0]))
    so = os.path.join(libdir, "libqxcore.so")
    F.check(os.path.islink(so) and os.readlink(so) == "libqxcore.so.1", "libqxcore.so -> .so.1")
    so1 = os.path.join(libdir, "libqxcore.so.1")
    F.check(os.path.islink(so1) and os.readlink(so1) == "libqxcore.so.1.0.0",
            "libqxcore.so.1 -> .so.1.0.0")
    real = os.path.join(libdir, "libqxcore.so.1.0.0")
    F.check(os.path.isfile(real) and not os.path.islink(real), "libqxcore.so.1.0.0 is the file")
    dyn = run(["readelf", "-d", real]).stdout.decode()
    F.check("Library soname: [libqxcore.so.1]" in dyn, "SONAME libqxcore.so.1")
    for rel in ["include/qxcore/kiv.h", "include/qxcore/qxcore-dbus.h",
                "share/dbus-1/interfaces/com.halvern.QXCore.dbus.xml",
                "bin/qxcore-sim", "bin/qxcore-cli",
                "share/qxcore/examples/headunit.c", "share/qxcore/examples/Makefile",
                "share/qxcore/examples/CMakeLists.txt",
                "share/man/man1/qxcore-sim.1", "share/man/man1/qxcore-cli.1",
                "share/bash-completion/completions/qxcore-sim",
                "share/bash-completion/completions/qxcore-cli"]:
        F.check(os.path.isfile(os.path.join(prefix, rel)), "installed: " + rel)
    for name in ["QXCoreConfig.cmake", "QXCoreConfigVersion.cmake", "QXCoreTargets.cmake"]:
        F.check(os.path.isfile(os.path.join(libdir, "cmake", "QXCore", name)), "installed: " + name)
    scenarios = sorted(os.path.basename(p) for p in
                       glob.glob(os.path.join(prefix, "share/qxcore/scenarios/*.scenario")))
    F.check(scenarios == ["bluetooth-pairing.scenario", "incoming-call.scenario",
                          "media-playback.scenario", "navigation.scenario"],
            "scenarios: %s" % scenarios)
    return libdir


def build_with_pkg_config(work, libdir):
    src = os.path.join(work, "make-build")
    shutil.copytree(os.path.join(SOURCE, "examples"), src)
    env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(libdir, "pkgconfig"))
    r = run(["make", "-C", src], env=env)
    F.check(r.returncode == 0, "make against qxcore.pc")
    return os.path.join(src, "headunit")


def build_with_cmake(work, prefix):
    bdir = os.path.join(work, "cmake-build")
    configure = [CMAKE, "-S", os.path.join(SOURCE, "examples"), "-B", bdir,
                 "-DCMAKE_PREFIX_PATH=" + prefix]
    if TOOLCHAIN:
        configure.append("-DCMAKE_TOOLCHAIN_FILE=" + TOOLCHAIN)
    r = run(configure)
    F.check(r.returncode == 0, "cmake configure with find_package(QXCore)")
    r = run([CMAKE, "--build", bdir])
    F.check(r.returncode == 0, "cmake build against QXCore::qxcore")
    return os.path.join(bdir, "headunit")


def run_example(prefix, headunit, scenario, expected_calls):
    with Session() as s:
        s.env.pop("LD_LIBRARY_PATH", None)
        sim = start_sim(s, os.path.join(prefix, "bin", "qxcore-sim"), "--script",
                        os.path.join(prefix, "share/qxcore/scenarios", scenario + ".scenario"),
                        stdin=False)
        r = s.run([headunit, "--seconds", "30"], timeout=60)
        out = r.stdout.decode(errors="replace")
        F.check(r.returncode == 0, "%s with %s: exit %d\n%s%s"
                % (headunit, scenario, r.returncode, out, r.stderr.decode(errors="replace")))
        F.check("headunit: <- phone disconnected" in out, "%s: saw the disconnect" % scenario)
        sim.wait_line("err", "qxcore-sim: end of commands")
        log = "\n".join(sim.out)
        for call in expected_calls:
            F.check(call in log, "%s: sim log lacks %s" % (scenario, call))
        everything = out + r.stderr.decode(errors="replace") + log + "\n".join(sim.err)
        F.check(SECRET not in everything, "the pairing code appears in an output")


with tempfile.TemporaryDirectory(prefix="qxinstall-") as work:
    prefix = os.path.join(work, "prefix")
    r = run([CMAKE, "--install", BUILD, "--prefix", prefix])
    F.check(r.returncode == 0, "cmake --install")
    libdir = check_layout(prefix)
    by_make = build_with_pkg_config(work, libdir)
    by_cmake = build_with_cmake(work, prefix)
    if os.path.exists(by_make):
        run_example(prefix, by_make, "bluetooth-pairing",
                    ['"method":"set_bt_info"', '"method":"bt_on_ready_for_pair"',
                     '"authData":"<redacted, 6 bytes>"'])
    if os.path.exists(by_cmake):
        run_example(prefix, by_cmake, "incoming-call",
                    ['"method":"report_phone_action","args":{"caller_number":"+49301234567",'
                     '"caller_id":"Alice Example","action":1}'])
F.finish()
