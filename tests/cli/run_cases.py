#!/usr/bin/env python3
"""Runs the built programs on black-box cases and compares exact bytes.

Usage: run_cases.py [--windows] [--static] [--live-clock | --zone-clock] [--sanitized]
                    [--emulator=CMD] CASEFILE PROGRAM_DIR [PRELOAD]

The case file is Python: it defines CASES, a list of dicts with
  name      a short label
  program   "brezzet" (default) or "greeting"
  args      the arguments, as str or bytes
  stdout    the exact expected bytes
  stderr    the exact expected bytes of standard error (optional; without it
            standard error is not compared; not for a dialog, whose standard
            error goes to the null device)
  stderr_windows  the same for the Windows build where they differ (optional;
            used with --windows)
  env       extra environment entries (optional)
  files     {name: bytes} placed beside a private copy of the program (optional;
            None makes a folder; a name with "/" lies in folders made for it)
  links     {name: target} symbolic links made beside it (optional)
  mtimes    {name: nanoseconds since 1970} modification times given to the
            files, folders and links' targets (optional)
  in_folder when true, the program runs in its own folder, so that a
            relative path names the files above (optional)
  expect_files  {name: bytes} that must exist beside it afterwards (optional)
  absent_files  names that must not exist beside it afterwards (optional)
  file_size_limit  the largest file the program may write, in bytes, as on a
            nearly full disk (RLIMIT_FSIZE; SIGXFSZ is ignored, so a write
            beyond it fails with EFBIG) (optional)
  read_only_folder  when true, the program's folder cannot be written; run as
            root, the program runs as the user nobody, whom permission bits
            do stop (optional; POSIX builds only, skipped under an emulator)
  batch     the text of a batch file that cmd runs in the program's folder,
            in place of the program itself (LF line ends, written as CR LF);
            it calls the program by its name (optional; only under an
            emulator: POSIX builds skip the case)
  reader_gone  when true, standard output is a pipe whose reading end is
            closed before the program starts (optional; only the exit code
            is compared)
  stdin     bytes the program reads as its standard input, from a regular
            file (optional; without it, and without stdin_folder or dialog,
            standard input is the null device)
  stdin_folder  when true, standard input is a folder opened for reading,
            whose reads fail (optional)
  dialog    a function of a Session (below) that talks with the running
            program through pipes on its standard input and output: it
            writes, waits for output, closes either end (optional). What the
            program wrote is then compared with stdout as usual; the run must
            end with the exit code by itself, within the guard time
  check     a function of the output bytes that returns a problem text, or
            None when they are right: for output that is not fixed bytes
            (optional)
  memory_limit  the largest address space the program may use, in bytes
            (RLIMIT_AS) (optional; skipped under an emulator and with
            --sanitized, whose runtimes reserve far more)
  stdin_unread  when true, the program must leave its standard input, a
            file, where it stood: it read none of it (optional)
  exit      the expected exit code (optional; 0 without it)
  stdout_windows  the expected bytes of the Windows build where they differ
            by design (optional; used with --windows)
  stdout_live  a function of a Clock giving the expected bytes, for stamps
            that the piece substitution below cannot follow (optional; used
            with --live-clock)
  clock     False for a case whose output does not depend on the clock (its
            moment comes from -at:, or it prints no stamp): it runs as it
            stands in every mode, without faketime, the zone of --zone-clock
            or the substitution of --live-clock (optional)
  fixed_clock  for a case that needs more of the fixed clock than the local
            date and time (its zone, its epoch seconds, its fraction): why;
            such a case is skipped with --zone-clock and --live-clock
            (optional)
  posix_only  for a case whose bytes the Windows build cannot give: why; it
            is skipped with --windows (optional)
  stdout_static  the expected bytes of a fully static build where they differ
            (optional; used with --static): such a program cannot load the C
            library's locales, so its locale texts are the built-in ones
The clock is fixed at 2024-01-15 10:30:05 local time (TZ=UTC) with faketime:
PRELOAD is the libfaketime library (or a ':'-separated preload list that
holds it), put into LD_PRELOAD of each run with FAKETIME set. The library is
preloaded directly rather than through the faketime command, whose per-run
semaphore is named after its process id and outlives a run that is killed,
so that a later run with the same id failed to start.

A Session, for the dialog of a case, offers: write(bytes) to the program's
standard input; close_input(); feed(chunks), which writes the chunks from a
thread of its own and then closes the input (for input larger than a pipe
holds); wait_for_output(bytes), which reads until the output holds the bytes;
read_to_end(each=None), which reads until the program closes its output,
handing each piece to each instead of keeping it when given; close_output(),
which closes the reading end, as a reader that goes away does; and output, the
bytes read so far. A dialog synchronises on the program's output only: every
wait ends when the awaited bytes arrive and fails after Session.GUARD seconds,
a bound that only a hanging program reaches. A dialog raises DialogError for a
problem it finds. Under an emulator, a dialog's program runs without the
wrapper's retry (BREZZET_WINE_STREAM=1), so that its output is passed on as it
comes.

--sanitized is for programs built with the sanitizers: cases with a
memory_limit are skipped.

--emulator=CMD runs each program through CMD (a ';'-separated command, such
as the Wine wrapper of the cross build); faketime, when given, reaches the
emulator (its Wine prefix must exist already: creating one under a fixed
clock stalls). --windows selects the stdout_windows bytes. --live-clock is
for programs whose clock faketime cannot reach: the fixed stamp pieces in the
expected bytes (the forms of 2024-01-15 and 10:30:05) are replaced by the
same forms of the real clock, read just before and just after the run; any second between the
two readings is accepted, for the date and for the time separately, since the
program reads its clock once for each. --zone-clock is for native programs
that faketime cannot reach (fully static ones): they run on the live clock in
a time zone made for the run, whose offset from UTC puts the live second at
the fixed local time, so every case keeps its exact bytes (a run that the
second turns over during is repeated).
"""
import calendar
import collections
import os
import re
import resource
import select
import signal
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

FIXED_TIME = "2024-01-15 10:30:05"

Clock = collections.namedtuple("Clock", "year month day hour minute second")

# The forms of the fixed date and time that the cases' stamps show, and how
# each is written for another clock. Longer forms come first.
DATE_PIECES = [
    (b"2024-01-15", lambda c: b"%04d-%02d-%02d" % (c.year, c.month, c.day)),
    (b"2024/1/15", lambda c: b"%d/%d/%d" % (c.year, c.month, c.day)),
    (b"20240115", lambda c: b"%04d%02d%02d" % (c.year, c.month, c.day)),
    (b"7e8", lambda c: b"%x" % c.year),
    (b"2024", lambda c: b"%d" % c.year),
]
TIME_PIECES = [
    (b"10:30:05", lambda c: b"%02d:%02d:%02d" % (c.hour, c.minute, c.second)),
    (b"103005", lambda c: b"%02d%02d%02d" % (c.hour, c.minute, c.second)),
    (b"30:05", lambda c: b"%02d:%02d" % (c.minute, c.second)),
]
PIECE_PATTERN = re.compile(b"|".join(re.escape(p) for p, _ in DATE_PIECES + TIME_PIECES))


def restamp(expected, clock):
    """The expected bytes with the fixed stamp pieces written for the clock."""
    forms = dict(DATE_PIECES + TIME_PIECES)
    return PIECE_PATTERN.sub(lambda m: forms[m.group(0)](clock), expected)


def clock_readings(before, after, tz):
    """The local clocks of every second from before to after, in the zone tz."""
    saved = os.environ.get("TZ")
    os.environ["TZ"] = tz
    time.tzset()
    try:
        return [Clock(*time.localtime(t)[:6]) for t in range(int(before), int(after) + 1)]
    finally:
        if saved is None:
            del os.environ["TZ"]
        else:
            os.environ["TZ"] = saved
        time.tzset()


def live_expectations(case, expected, readings):
    """Every stamp the run may show: date and time each from any reading."""
    results = []
    for d in readings:
        for t in readings:
            clock = Clock(d.year, d.month, d.day, t.hour, t.minute, t.second)
            results.append(case["stdout_live"](clock) if "stdout_live" in case
                           else restamp(expected, clock))
    return results


def fixed_zone_file(path, offset):
    """Writes a one-rule time zone file (TZif) whose local time is UTC + offset."""
    header = b"TZif" + b"\0" * 16 + struct.pack(">6l", 0, 0, 0, 0, 1, 4)
    with open(path, "wb") as f:
        f.write(header + struct.pack(">lBB", offset, 0, 0) + b"FIX\0")


def run_on_zone_clock(cmd, env, **kwargs):
    """Runs cmd on the live clock with the local time at FIXED_TIME."""
    fixed = calendar.timegm(time.strptime(FIXED_TIME, "%Y-%m-%d %H:%M:%S"))
    with tempfile.TemporaryDirectory() as zone_dir:
        zone = os.path.join(zone_dir, "fixed.tzif")
        # A run that ends in another second than it began is run again: on a
        # loaded machine as often as it takes (the bound is a guard only).
        for _ in range(100):
            now = time.time()
            if now % 1 > 0.5:
                time.sleep(1 - now % 1)  # start early in a second
            second = int(time.time())
            fixed_zone_file(zone, fixed - second)
            if kwargs.get("stdin", -1) >= 0:
                os.lseek(kwargs["stdin"], 0, os.SEEK_SET)  # a repeated run reads it again
            proc = subprocess.run(cmd, env=dict(env, TZ=":" + zone), **kwargs)
            if int(time.time()) == second:
                return proc
        return proc


class DialogError(Exception):
    """A problem that a case's dialog found."""


class Session:
    """The running program of a dialog, with pipes on its standard input and
    output (see the module's documentation)."""
    GUARD = 60  # seconds: a failure guard only, never a part of a result

    def __init__(self, proc):
        self.proc = proc
        self.output = b""
        self.output_open = True
        self.feeder = None
        self.feed_error = None

    def write(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def close_input(self):
        if not self.proc.stdin.closed:
            self.proc.stdin.close()

    def feed(self, chunks):
        def run():
            try:
                for chunk in chunks:
                    self.proc.stdin.write(chunk)
                self.close_input()
            except (BrokenPipeError, ValueError) as error:
                self.feed_error = error
        self.feeder = threading.Thread(target=run, daemon=True)
        self.feeder.start()

    def _read_some(self):
        """The next bytes of the output; b"" at its end."""
        fd = self.proc.stdout.fileno()
        poller = select.poll()
        poller.register(fd, select.POLLIN)
        if not poller.poll(self.GUARD * 1000):
            raise DialogError("no output for %d s; so far %r" % (self.GUARD, self.output[-200:]))
        return os.read(fd, 1 << 20)

    def wait_for_output(self, data):
        while data not in self.output:
            chunk = self._read_some()
            if not chunk:
                raise DialogError("output ended before %r; it is %r" % (data, self.output[-200:]))
            self.output += chunk

    def read_to_end(self, each=None):
        while True:
            chunk = self._read_some()
            if not chunk:
                return
            if each:
                each(chunk)
            else:
                self.output += chunk

    def close_output(self):
        self.proc.stdout.close()
        self.output_open = False


def run_dialog(case, cmd, env, preexec):
    """Runs the program with the case's dialog; returns (exit code or None,
    output, problems)."""
    problems = []
    proc = subprocess.Popen(cmd, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, bufsize=0, preexec_fn=preexec)
    session = Session(proc)
    code = None
    try:
        case["dialog"](session)
        if session.output_open:
            session.read_to_end()
        code = proc.wait(timeout=Session.GUARD)
    except DialogError as error:
        problems.append(str(error))
    except subprocess.TimeoutExpired:
        problems.append("the program did not end within %d s" % Session.GUARD)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        session.close_input()
        if session.output_open:
            session.close_output()
        if session.feeder:
            session.feeder.join(Session.GUARD)
    return code, session.output, problems


def restrictions(case, folder):
    """The preexec function that applies the case's file size limit, memory
    limit and read-only folder to the run, or None."""
    limit = case.get("file_size_limit")
    memory = case.get("memory_limit")
    nobody = case.get("read_only_folder") and os.geteuid() == 0
    if case.get("read_only_folder"):
        os.chmod(folder, 0o555)
    if limit is None and memory is None and not nobody:
        return None

    def apply():
        if limit is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if memory is not None:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        if nobody:
            os.setgroups([])
            os.setgid(65534)
            os.setuid(65534)
    return apply


def run_case(case, program_dir, preload, options):
    """The list of problems of one run; None when the case is skipped."""
    if case.get("read_only_folder") and options.emulator:
        return None  # a Wine prefix does not run as another user
    if "batch" in case and not options.emulator:
        return None  # a batch file needs Windows' command interpreter
    program = case.get("program", "brezzet")
    with tempfile.TemporaryDirectory() as folder:
        exe = os.path.join(folder, os.path.basename(program_path(program_dir, program)))
        shutil.copy2(program_path(program_dir, program), exe)
        for name, data in case.get("files", {}).items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if data is None:
                os.mkdir(path)
            else:
                with open(path, "wb") as f:
                    f.write(data)
        for name, target in case.get("links", {}).items():
            os.symlink(target, os.path.join(folder, name))
        for name, ns in case.get("mtimes", {}).items():
            os.utime(os.path.join(folder, name), ns=(ns, ns))
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TZ": "UTC", "LANG": "C.UTF-8"}
        if options.emulator:
            for name in ("HOME", "WINEPREFIX"):
                if name in os.environ:
                    env[name] = os.environ[name]
            # Wine times its waits by the monotonic clock: only the wall
            # clock is fixed.
            env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
        uses_clock = case.get("clock", True)
        if preload and uses_clock:
            env["LD_PRELOAD"] = preload
            env["FAKETIME"] = FIXED_TIME
        env.update(case.get("env", {}))
        args = [a if isinstance(a, bytes) else a.encode() for a in case.get("args", [])]
        cmd = options.emulator + [exe] + args
        in_folder = case.get("in_folder")
        if "batch" in case:
            with open(os.path.join(folder, "run.bat"), "wb") as f:
                f.write(case["batch"].replace("\n", "\r\n").encode())
            cmd, in_folder = options.emulator + ["cmd", "/c", "run.bat"], True
        run = dict(stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                   timeout=60, preexec_fn=restrictions(case, folder),
                   cwd=folder if in_folder else None)
        pipe_end = None
        if case.get("reader_gone"):
            reader, pipe_end = os.pipe()
            os.close(reader)
            run["stdout"] = pipe_end
        input_fd = None
        if "stdin" in case:
            with tempfile.TemporaryFile() as f:
                f.write(case["stdin"])
                input_fd = os.dup(f.fileno())
            os.lseek(input_fd, 0, os.SEEK_SET)
        elif case.get("stdin_folder"):
            input_fd = os.open(folder, os.O_RDONLY)
        if input_fd is not None:
            run["stdin"] = input_fd
        before = time.time()
        problems = []
        try:
            if "dialog" in case:
                if options.emulator:
                    env["BREZZET_WINE_STREAM"] = "1"
                code, stdout, problems = run_dialog(case, cmd, env, run["preexec_fn"])
                proc = subprocess.CompletedProcess(cmd, code, stdout, b"")
            elif options.zone_clock and uses_clock:
                proc = run_on_zone_clock(cmd, env, **run)
            else:
                proc = subprocess.run(cmd, env=env, **run)
            if case.get("stdin_unread") and input_fd is not None:
                if os.lseek(input_fd, 0, os.SEEK_CUR) != 0:
                    problems.append("standard input was read")
        finally:
            if pipe_end is not None:
                os.close(pipe_end)
            if input_fd is not None:
                os.close(input_fd)
        after = time.time()
        os.chmod(folder, 0o700)
        if proc.returncode is not None and proc.returncode != case.get("exit", 0):
            problems.append("exit code %d, expected %d" % (proc.returncode, case.get("exit", 0)))
            if proc.stderr:
                problems.append("stderr %r" % proc.stderr[-400:])
        if "check" in case:
            message = case["check"](proc.stdout)
            if message:
                problems.append(message)
        expected = case.get("stdout")
        if options.windows and "stdout_windows" in case:
            expected = case["stdout_windows"]
        if options.static and "stdout_static" in case:
            expected = case["stdout_static"]
        if expected is not None:
            accepted = [expected]
            if options.live_clock and uses_clock:
                readings = clock_readings(before, after, env["TZ"])
                accepted = live_expectations(case, expected, readings)
            if proc.stdout not in accepted:
                problems.append("stdout %r\n   expected %r" % (proc.stdout, accepted[0]))
        expected_err = case.get("stderr")
        if options.windows and "stderr_windows" in case:
            expected_err = case["stderr_windows"]
        if expected_err is not None and proc.stderr != expected_err:
            problems.append("stderr %r\n   expected %r" % (proc.stderr, expected_err))
        for name, data in case.get("expect_files", {}).items():
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                problems.append("missing file %s" % name)
                continue
            with open(path, "rb") as f:
                got = f.read()
            if callable(data):
                message = data(got)
                if message:
                    problems.append("%s: %s" % (name, message))
            elif got != data:
                problems.append("file %s is %r\n   expected %r" % (name, got[:400], data[:400]))
        for name in case.get("absent_files", []):
            if os.path.exists(os.path.join(folder, name)):
                problems.append("file %s should not exist" % name)
        leftovers = set(os.listdir(folder)) - {os.path.basename(exe)} - set(case.get("files", {})) \
            - set(case.get("links", {})) - set(case.get("expect_files", {}))
        if "expect_files" in case or "absent_files" in case:
            if leftovers:
                problems.append("unexpected files %s" % sorted(leftovers))
        return problems


def skip_reason(case, options):
    """Why the case cannot run in these options' mode, or None."""
    if options.windows and "posix_only" in case:
        return case["posix_only"]
    if (options.zone_clock or options.live_clock) and "fixed_clock" in case:
        return case["fixed_clock"]
    if "memory_limit" in case and options.emulator:
        return "an emulator reserves more address space than the limit"
    if "memory_limit" in case and options.sanitized:
        return "the sanitizers reserve more address space than the limit"
    return None


def program_path(program_dir, program):
    for suffix in ("", ".exe"):
        path = os.path.join(program_dir, program + suffix)
        if os.path.exists(path):
            return path
    raise FileNotFoundError(os.path.join(program_dir, program))


class Options:
    def __init__(self):
        self.windows = False
        self.static = False
        self.live_clock = False
        self.zone_clock = False
        self.sanitized = False
        self.emulator = []


def main():
    options = Options()
    positional = []
    for arg in sys.argv[1:]:
        if arg == "--windows":
            options.windows = True
        elif arg == "--static":
            options.static = True
        elif arg == "--live-clock":
            options.live_clock = True
        elif arg == "--zone-clock":
            options.zone_clock = True
        elif arg == "--sanitized":
            options.sanitized = True
        elif arg.startswith("--emulator="):
            options.emulator = [part for part in arg[len("--emulator="):].split(";") if part]
        else:
            positional.append(arg)
    case_file, program_dir = positional[0], positional[1]
    preload = positional[2] if len(positional) > 2 else None
    scope = {"Clock": Clock, "DialogError": DialogError}
    with open(case_file, encoding="utf-8") as f:
        exec(compile(f.read(), case_file, "exec"), scope)
    failed = skipped = 0
    for case in scope["CASES"]:
        reason = skip_reason(case, options)
        if reason:
            skipped += 1
            print("skip %s: %s" % (case["name"], reason))
            continue
        problems = run_case(case, program_dir, preload, options)
        if problems is None:
            print("skip %s" % case["name"])
        elif problems:
            failed += 1
            print("FAIL %s\n  %s" % (case["name"], "\n  ".join(problems)))
        else:
            print("ok   %s" % case["name"])
    print("%d passed, %d failed, %d skipped" % (len(scope["CASES"]) - failed - skipped, failed,
                                                skipped))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
