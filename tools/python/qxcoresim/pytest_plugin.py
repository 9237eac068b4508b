"""The pytest plugin of qxcoresim, registered by the package's entry point
(pytest11), so that installing the package gives its fixtures:

qxcore_bus: a private dbus-daemon for the test session (qxcoresim.Bus).
qxcore_sim: qxcore-sim on that bus (qxcoresim.Sim), started once and reset
    before each test; started again when a test ended it.
qxcore_app: a function that starts the application under test on that bus,
    qxcore_app(argv, env=None, stdin=..., cwd=None), and returns its
    qxcoresim.App; every application it started is stopped after the test.
qxcore_sim_options: how the simulator starts, a dict of Sim's keyword
    arguments (sim, args, scenario); override it in a conftest.py to give a
    scenario or options, or use --qxcore-sim and the ini option
    qxcore_sim_args.
"""
import subprocess

import pytest

from .process import App, Bus


def pytest_addoption(parser):
    group = parser.getgroup("qxcoresim", "qxcore-sim on a private bus")
    group.addoption("--qxcore-sim", metavar="PROGRAM", default=None,
                    help="the qxcore-sim to start (default: $QXCORE_SIM, else on PATH)")
    parser.addini("qxcore_sim_args", type="args", default=[],
                  help="more options of qxcore-sim, e.g. --result=report_night_mode_data=3")


@pytest.fixture(scope="session")
def qxcore_bus():
    with Bus() as bus:
        yield bus


@pytest.fixture(scope="session")
def qxcore_sim_options(pytestconfig):
    return {"sim": pytestconfig.getoption("qxcore_sim"),
            "args": pytestconfig.getini("qxcore_sim_args"), "scenario": None}


@pytest.fixture(scope="session")
def _qxcore_sims(qxcore_bus, qxcore_sim_options):
    from .sim import Sim
    started = []

    def current():
        if not started or not started[-1].running():
            if started:
                started[-1].stop()
            started.append(Sim(bus=qxcore_bus, **qxcore_sim_options).start())
        return started[-1]

    yield current
    for sim in started:
        sim.stop()


@pytest.fixture
def qxcore_sim(_qxcore_sims):
    sim = _qxcore_sims()
    sim.reset()
    return sim


@pytest.fixture
def qxcore_app(qxcore_bus):
    apps = []

    def start(argv, env=None, stdin=subprocess.DEVNULL, cwd=None):
        app = App(argv, env=env, address=qxcore_bus.address, stdin=stdin, cwd=cwd)
        apps.append(app)
        return app

    yield start
    for app in reversed(apps):
        app.stop()
