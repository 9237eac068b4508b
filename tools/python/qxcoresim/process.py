"""Processes for tests, standard library only: a private dbus-daemon
(`Bus`) and a started program whose output lines are collected (`App`).
Every wait is bounded; a process is stopped with SIGTERM to its process
group, then SIGKILL when it does not end, and always reaped."""
import os
import re
import select
import signal
import subprocess
import tempfile
import threading
import time

TIMEOUT = 20.0  # default bound of every wait, in seconds


class SimError(Exception):
    """A control call refused (name: the D-Bus error name, e.g.
    org.freedesktop.DBus.Error.InvalidArgs) or a process failing."""

    def __init__(self, message, name=None):
        super().__init__(message)
        self.name = name


class SimTimeout(SimError, AssertionError):
    """A wait that ran out: a test failure rather than an error."""


def stop_process(p, timeout=5.0, close=True):
    """Ends the Popen `p` and its process group (SIGTERM, then SIGKILL after
    `timeout` seconds), closes its pipes (unless `close` is false) and
    returns its exit status (a negative signal number when a signal ended
    it)."""
    if p.poll() is None:
        try:
            os.killpg(p.pid, signal.SIGTERM)
        except (ProcessLookupError, PermissionError):
            p.terminate()
        try:
            p.wait(timeout)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                p.kill()
            p.wait(timeout)
    if close:
        _close_pipes(p)
    return p.returncode


def _close_pipes(p):
    for stream in (p.stdin, p.stdout, p.stderr):
        if stream is not None:
            try:
                stream.close()
            except OSError:
                pass


def _matcher(pattern):
    """A test of one line: a function as it is, else a regular expression
    (a str or a compiled pattern) searched in the line."""
    if callable(pattern):
        return pattern
    regex = re.compile(pattern) if isinstance(pattern, str) else pattern
    return lambda line: regex.search(line) is not None


class Bus:
    """A private dbus-daemon (a session bus of its own, in a temporary
    directory); `address` is where it listens. Stopped by close() or at the
    end of a `with` block."""

    def __init__(self, timeout=TIMEOUT):
        self._tmp = tempfile.TemporaryDirectory(prefix="qxcoresim-")
        self._daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address",
             "--address=unix:dir=" + self._tmp.name],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        ready, _, _ = select.select([self._daemon.stdout], [], [], timeout)
        self.address = self._daemon.stdout.readline().decode().strip() if ready else ""
        if not self.address:
            self.close()
            raise SimError("dbus-daemon gave no address within %ss" % timeout)
        # The caller's environment with this bus as the session bus.
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)

    @property
    def pid(self):
        return self._daemon.pid

    @property
    def directory(self):
        """The bus's temporary directory (removed with the bus)."""
        return self._tmp.name

    def close(self):
        if self._daemon is not None:
            stop_process(self._daemon)
            self._daemon = None
        if self._tmp is not None:
            self._tmp.cleanup()
            self._tmp = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class App:
    """A program started with its output collected: each line of its
    standard output and error, read by a thread per stream, lands in
    `stdout` or `stderr` (lists of str, without the newline).

    argv: the program and its arguments;
    env: its environment (default: the caller's); with `address`, that bus
        is its session bus (DBUS_SESSION_BUS_ADDRESS);
    stdin: as for subprocess.Popen (default /dev/null; subprocess.PIPE for
        write());
    cwd: its working directory.

    The program runs in a process group of its own, which stop() ends."""

    def __init__(self, argv, env=None, address=None, stdin=subprocess.DEVNULL, cwd=None,
                 timeout=TIMEOUT):
        self.argv = list(argv)
        self.timeout = timeout
        env = dict(os.environ if env is None else env)
        if address is not None:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env = env
        self.stdout, self.stderr = [], []
        self._ended = {"stdout": False, "stderr": False}
        self._cond = threading.Condition()
        self.process = subprocess.Popen(self.argv, env=env, cwd=cwd, stdin=stdin,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        start_new_session=True)
        self._threads = [threading.Thread(target=self._read, args=(s, n), daemon=True)
                         for s, n in ((self.process.stdout, "stdout"),
                                      (self.process.stderr, "stderr"))]
        for t in self._threads:
            t.start()

    def _read(self, stream, name):
        lines = getattr(self, name)
        for raw in iter(stream.readline, b""):
            with self._cond:
                lines.append(raw.decode("utf-8", "replace").rstrip("\n"))
                self._cond.notify_all()
        with self._cond:
            self._ended[name] = True
            self._cond.notify_all()

    @property
    def pid(self):
        return self.process.pid

    @property
    def returncode(self):
        return self.process.returncode

    def running(self):
        return self.process.poll() is None

    def write(self, text):
        """Writes `text` to the program's standard input (started with
        stdin=subprocess.PIPE)."""
        self.process.stdin.write(text.encode())
        self.process.stdin.flush()

    def close_stdin(self):
        self.process.stdin.close()

    def output(self, tail=20):
        """The last `tail` lines of each stream, for a failure message."""
        with self._cond:
            return "stdout:\n%s\nstderr:\n%s" % ("\n".join(self.stdout[-tail:]),
                                                 "\n".join(self.stderr[-tail:]))

    def _wait_index(self, stream, pattern, timeout, start):
        """(stream name, index) of the first line from `start` on in
        `stream` ("stdout", "stderr" or "both") that `pattern` matches."""
        names = ("stdout", "stderr") if stream == "both" else (stream,)
        if any(n not in self._ended for n in names):
            raise ValueError("stream: stdout, stderr or both, not %r" % (stream,))
        test = _matcher(pattern)
        timeout = self.timeout if timeout is None else timeout
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                for name in names:
                    lines = getattr(self, name)
                    for i in range(start, len(lines)):
                        if test(lines[i]):
                            return name, i
                left = deadline - time.monotonic()
                ended = all(self._ended[n] for n in names)
                if left <= 0 or ended:
                    raise SimTimeout("%s: no %s line matching %r %s;\n%s"
                                     % (self.argv[0], "stdout or stderr" if stream == "both"
                                        else stream, getattr(pattern, "pattern", pattern),
                                        "before the end of its output" if ended
                                        else "within %ss" % timeout, self.output()))
                self._cond.wait(min(left, 0.5))

    def wait_for_line(self, pattern, stream="both", timeout=None, start=0):
        """The first line of `stream` ("stdout", "stderr" or "both") that
        `pattern` matches (a regular expression searched in the line, or a
        function of the line), also one written before; raises SimTimeout,
        with the lines seen, after `timeout` seconds or when the stream
        ended without one."""
        name, i = self._wait_index(stream, pattern, timeout, start)
        return getattr(self, name)[i]

    def wait(self, timeout=None):
        """Waits for the program to exit by itself and for the rest of its
        output; returns its exit status. Raises SimTimeout after
        `timeout` seconds (the program keeps running)."""
        timeout = self.timeout if timeout is None else timeout
        try:
            rc = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise SimTimeout("%s did not exit within %ss;\n%s"
                             % (self.argv[0], timeout, self.output())) from None
        for t in self._threads:
            t.join(timeout)  # a child it left may hold the pipes: bounded
        return rc

    def stop(self, timeout=5.0):
        """Ends the program (SIGTERM to its process group, SIGKILL after
        `timeout` seconds) and returns its exit status: its own when it
        exited, -15 when SIGTERM ended it. Safe to call more than once."""
        rc = stop_process(self.process, timeout, close=False)
        for t in self._threads:  # the rest of the output, then the pipes
            t.join(timeout)
        _close_pipes(self.process)
        return rc
