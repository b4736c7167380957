#!/usr/bin/env python3
"""ISO 8601 and RFC 3339 texts of random moments and offsets, in every
spelling the program reads, against Python's datetime.fromisoformat.

Usage: iso_differential.py [--emulator=CMD] [--windows] [--static] [--sanitized]
                           [--live-clock | --zone-clock] [--count=N]
                           [--at-count=N] [--seed=N] [--jobs=N] PROGRAM_DIR

Each text is a date, T or t or a blank, hours and minutes, optionally seconds
and a fraction of one to nine digits after a dot or a comma, and optionally
an offset (Z or z, +hh, +hhmm or +hh:mm, either sign), one blank before it or
none. The reference is fromisoformat (3.11 or later) on the text with t, z and
the comma mapped to T, Z and the dot; a text it does not read is left out
(its spellings have hand-written cases in whole_cases.py). A text without an
offset is read in UTC (TZ=UTC). Fractions are compared to the microsecond:
the program shows -frac:.%2:06d, the reference keeps six digits.

All --count texts (default 3000) run through one `-convert`, each a line
followed by " x"; the first --at-count of them (default 200; 40 under an
emulator) also run one by one through -at:. The last line is "N passed,
N failed"; the exit code is 1 when a text fails.
"""
import concurrent.futures
import datetime
import os
import random
import subprocess
import sys

SHOWN = ["-frac:.%2:06d", "-iso", "-utc"]
EARLIEST = datetime.datetime(2, 1, 1)
LATEST = datetime.datetime(9998, 12, 31)


def spelling(rng):
    """A random moment's text and the reference's reading of it (or None)."""
    moment = EARLIEST + datetime.timedelta(
        seconds=rng.randrange(int((LATEST - EARLIEST).total_seconds())))
    text = "%04d-%02d-%02d" % (moment.year, moment.month, moment.day)
    text += rng.choice(["T", "t", " "]) + "%02d:%02d" % (moment.hour, moment.minute)
    if rng.random() < 0.8:
        text += ":%02d" % moment.second
        if rng.random() < 0.5:
            digits = "".join(rng.choice("0123456789") for _ in range(rng.randrange(1, 10)))
            text += rng.choice(".,") + digits
    zone = rng.choice(["", "Z", "z", "hh", "hhmm", "hh:mm", "hh:mm"])
    if zone:
        if rng.random() < 0.3:
            text += " "
        if zone in ("Z", "z"):
            text += zone
        else:
            hours, minutes = rng.randrange(24), rng.randrange(60) if zone != "hh" else 0
            sign = rng.choice("+-")
            text += sign + "%02d" % hours + {"hh": "", "hhmm": "%02d" % minutes,
                                              "hh:mm": ":%02d" % minutes}[zone]
    mapped = text.replace("t", "T").replace("z", "Z").replace(",", ".")
    try:
        read = datetime.datetime.fromisoformat(mapped)
    except ValueError:
        return text, None
    if read.tzinfo is not None:
        try:
            read = read.astimezone(datetime.timezone.utc).replace(tzinfo=None)
        except OverflowError:
            return text, None
    return text, "%04d-%02d-%02dT%02d:%02d:%02d.%06dZ" % (
        read.year, read.month, read.day, read.hour, read.minute, read.second, read.microsecond)


def main():
    emulator, count, at_count, seed, jobs, positional = [], 3000, None, 1, 4, []
    for arg in sys.argv[1:]:
        if arg.startswith("--emulator="):
            emulator = [part for part in arg[len("--emulator="):].split(";") if part]
        elif arg in ("--windows", "--static", "--sanitized", "--live-clock", "--zone-clock"):
            # No text's moment depends on the build or the clock; a CR before
            # a line's LF is passed over.
            pass
        elif arg.startswith("--count="):
            count = int(arg[8:])
        elif arg.startswith("--at-count="):
            at_count = int(arg[11:])
        elif arg.startswith("--seed="):
            seed = int(arg[7:])
        elif arg.startswith("--jobs="):
            jobs = int(arg[7:])
        else:
            positional.append(arg)
    if sys.version_info < (3, 11):
        print("SKIP: fromisoformat reads these spellings from Python 3.11 on")
        return 77
    if at_count is None:
        at_count = 40 if emulator else 200
    program = os.path.join(positional[0], "brezzet")
    if not os.path.exists(program):
        program += ".exe"
    rng = random.Random(seed)
    cases = []
    while len(cases) < count:
        text, expected = spelling(rng)
        if expected is not None:
            cases.append((text, expected))
    env = dict(os.environ, TZ="UTC")
    failures = []

    given = "".join(text + " x\n" for text, _ in cases).encode()
    run = subprocess.run(emulator + [program] + SHOWN + ["-convert"], input=given,
                         stdout=subprocess.PIPE, env=env, timeout=600)
    lines = run.stdout.decode("utf-8", "replace").split("\n")
    for (text, expected), line in zip(cases, lines):
        if line.rstrip("\r") != expected + " x":
            failures.append("-convert %r: %r, expected %r" % (text, line, expected + " x"))
    if len(lines) < len(cases):
        failures.append("-convert wrote %d lines for %d" % (len(lines), len(cases)))

    def at(case):
        text, expected = case
        out = subprocess.run(emulator + [program] + SHOWN + ["-at:" + text],
                             stdout=subprocess.PIPE, env=env, timeout=120).stdout
        got = out.decode("utf-8", "replace")
        return None if got == expected else "-at:%r: %r, expected %r" % (text, got, expected)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        failures += [f for f in pool.map(at, cases[:at_count]) if f]
    for failure in failures[:20]:
        print("FAIL " + failure)
    total = len(cases) + min(at_count, len(cases))
    print("%d passed, %d failed" % (total - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
