#!/usr/bin/env python3
"""Runs the built programs on black-box cases and compares exact bytes.

Usage: run_cases.py CASEFILE PROGRAM_DIR [FAKETIME | --zone-clock]

The case file is Python: it defines CASES, a list of dicts with
  name      a short label
  program   "brezzet" (default) or "greeting"
  args      the arguments, as str or bytes
  stdout    the exact expected bytes
  env       extra environment entries (optional)
  files     {name: bytes} placed beside a private copy of the program (optional)
  expect_files  {name: bytes} that must exist beside it afterwards (optional)
  absent_files  names that must not exist beside it afterwards (optional)
The clock is fixed at 2024-01-15 10:30:05 local time (TZ=UTC) with faketime.
A fully static program does not load faketime; with --zone-clock it runs on
the live clock instead, in a time zone made for the run whose offset from UTC
puts the live second at that local time (retried when the second turns over).
"""
import calendar
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

FIXED_TIME = "2024-01-15 10:30:05"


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
        for _ in range(5):
            now = time.time()
            if now % 1 > 0.5:
                time.sleep(1 - now % 1)  # start early in a second
            second = int(time.time())
            fixed_zone_file(zone, fixed - second)
            proc = subprocess.run(cmd, env=dict(env, TZ=":" + zone), **kwargs)
            if int(time.time()) == second:
                return proc
        return proc


def run_case(case, program_dir, faketime):
    program = case.get("program", "brezzet")
    with tempfile.TemporaryDirectory() as folder:
        exe = os.path.join(folder, os.path.basename(program_path(program_dir, program)))
        shutil.copy2(program_path(program_dir, program), exe)
        for name, data in case.get("files", {}).items():
            path = os.path.join(folder, name)
            if data is None:
                os.mkdir(path)
            else:
                with open(path, "wb") as f:
                    f.write(data)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TZ": "UTC", "LANG": "C.UTF-8"}
        env.update(case.get("env", {}))
        args = [a if isinstance(a, bytes) else a.encode() for a in case.get("args", [])]
        run = dict(stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                   timeout=60)
        if faketime == "--zone-clock":
            proc = run_on_zone_clock([exe] + args, env, **run)
        else:
            cmd = [faketime, "-f", FIXED_TIME, exe] + args if faketime else [exe] + args
            proc = subprocess.run(cmd, env=env, **run)
        problems = []
        if proc.returncode != case.get("exit", 0):
            problems.append("exit code %d, expected %d" % (proc.returncode, case.get("exit", 0)))
        if "stdout" in case and proc.stdout != case["stdout"]:
            problems.append("stdout %r\n   expected %r" % (proc.stdout, case["stdout"]))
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
            - set(case.get("expect_files", {}))
        if "expect_files" in case or "absent_files" in case:
            if leftovers:
                problems.append("unexpected files %s" % sorted(leftovers))
        return problems


def program_path(program_dir, program):
    for suffix in ("", ".exe"):
        path = os.path.join(program_dir, program + suffix)
        if os.path.exists(path):
            return path
    raise FileNotFoundError(os.path.join(program_dir, program))


def main():
    case_file, program_dir = sys.argv[1], sys.argv[2]
    faketime = sys.argv[3] if len(sys.argv) > 3 else None
    scope = {}
    with open(case_file, encoding="utf-8") as f:
        exec(compile(f.read(), case_file, "exec"), scope)
    failed = 0
    for case in scope["CASES"]:
        problems = run_case(case, program_dir, faketime)
        if problems:
            failed += 1
            print("FAIL %s\n  %s" % (case["name"], "\n  ".join(problems)))
        else:
            print("ok   %s" % case["name"])
    print("%d passed, %d failed" % (len(scope["CASES"]) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
