#!/usr/bin/env python3
"""Compares the zone states of brezzet's zone library with Python's zoneinfo,
for every zone of a TZif folder at many moments: each change the zone's file
lists, a second before and after it, random moments of 1850-2150, and moments
of the years 1 to 1800 and 2400 to 9999.

    zoneinfo_differential.py [--builtin] [--zoneinfo DIR] PROGRAM [EMULATOR...]

PROGRAM is the zone_states test program (run through EMULATOR when given).
It reads the system's database in DIR (TZDIR); with --builtin, TZDIR names an
empty folder, so that every state comes from the program's built-in copy.
The reference is zoneinfo on DIR. Compared: the UTC offset, whether daylight
saving time is in force (zoneinfo's dst() not zero) and the abbreviation.

zoneinfo cannot show local times beyond 9999-12-31 or before 0001-01-01;
moments whose local time falls there are left out. Two readings of TZ rules
differ from zoneinfo's on purpose, and no zone of the database uses either:
a zero-based day n counts from January 1 as 0, as POSIX says (zoneinfo puts
it a day early), and a change that a year's rule puts into the next year
("J365/48") happens then (zoneinfo looks at the rule of the moment's own
year only).
"""

import argparse
import datetime
import os
import random
import struct
import subprocess
import sys
import tempfile

try:
    import zoneinfo
except ImportError:  # before Python 3.9
    print("SKIP: this Python has no zoneinfo")
    sys.exit(77)

EPOCH = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)
DAY = 86400
SKIPPED = {"localtime", "posixrules"}  # the machine's zone and a rule-less TZ text's default


def changes_of(path):
    """The change moments of a TZif file's 64-bit data (32-bit in version 1)."""
    with open(path, "rb") as f:
        data = f.read()
    isut, isstd, leaps, count, types, chars = struct.unpack(">6L", data[20:44])
    at, size = 44, 4
    if data[4] != 0:
        at += count * 5 + types * 6 + chars + leaps * 8 + isstd + isut
        count = struct.unpack(">L", data[at + 32:at + 36])[0]
        at, size = at + 44, 8
    return struct.unpack(">%d%s" % (count, "q" if size == 8 else "l"), data[at:at + count * size])


def seconds(year, month=1, day=1, hour=0):
    return int((datetime.datetime(year, month, day, hour, tzinfo=datetime.timezone.utc)
                - EPOCH).total_seconds())


def moments_for(changes, rng):
    moments = set()
    for c in changes:
        moments.update((c - 1, c, c + 1))
    low, high = seconds(1850), seconds(2150)
    moments.update(rng.randrange(low, high) for _ in range(60))
    for year in (1, 2, 100, 1000, 1600, 1800, 2038, 2100, 2400, 2401, 5000, 9998, 9999):
        moments.update(seconds(year, m, 15, 12) for m in (1, 4, 7, 10))
    moments.update((seconds(1, 1, 2), seconds(9999, 12, 30)))
    return sorted(moments)


def reference(zone, moment):
    """(offset, is_dst, abbreviation) by zoneinfo, or None where it cannot say."""
    try:
        local = (EPOCH + datetime.timedelta(seconds=moment)).astimezone(zone)
    except OverflowError:
        return None
    return (int(local.utcoffset().total_seconds()), local.dst() != datetime.timedelta(0),
            local.tzname())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--builtin", action="store_true")
    parser.add_argument("--zoneinfo", default="/usr/share/zoneinfo")
    parser.add_argument("program", nargs="+")
    args = parser.parse_args()

    zoneinfo.reset_tzpath([args.zoneinfo])
    names = sorted(zoneinfo.available_timezones() - SKIPPED)
    rng = random.Random(17)
    queries, expected = [], []
    for name in names:
        zone = zoneinfo.ZoneInfo(name)
        for moment in moments_for(changes_of(os.path.join(args.zoneinfo, name)), rng):
            state = reference(zone, moment)
            if state is not None:
                queries.append(f"{name}\t{moment}\n")
                expected.append((name, moment, state))

    with tempfile.TemporaryDirectory() as empty:
        env = dict(os.environ, TZDIR=empty if args.builtin else args.zoneinfo)
        run = subprocess.run(args.program, input="".join(queries), capture_output=True,
                             text=True, env=env, check=False)
    if run.returncode != 0:
        print(f"zone_states failed ({run.returncode}): {run.stderr}", file=sys.stderr)
        return 1
    lines = run.stdout.splitlines()
    if len(lines) != len(expected):
        print(f"{len(lines)} lines for {len(expected)} queries", file=sys.stderr)
        return 1

    failures = 0
    for line, (name, moment, state) in zip(lines, expected):
        fields = line.split("\t")
        got = None
        if len(fields) == 4 and fields[0] == name:
            got = (int(fields[1]), fields[2] == "1", fields[3])
        if got != state:
            failures += 1
            if failures <= 20:
                print(f"{name} at {moment}: zoneinfo {state}, brezzet {line!r}")
    source = "built-in copy" if args.builtin else "system files"
    print(f"{len(names)} zones, {len(expected)} moments ({source}): {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
