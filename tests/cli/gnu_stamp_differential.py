#!/usr/bin/env python3
"""The command's +FORMAT stamps against GNU date itself.

Random moments of the years 1000 to 9999 (and days around the turn of a
year) in zones with daylight saving changes and odd offsets, each given to
the command as -at:@SECONDS.NANOS with -tz:ZONE and one +FORMAT of every
conversion, flag, width and modifier (GNU date's own generator of the
engine's differential, tests/foreign/gnu_differential.py), and to
`LC_ALL=C TZ=zone date -f FILE +FORMAT`. The command's steps run in the
stamp driver (stamp_driver.cpp), all cases in one process, under an emulator
too: a cross build runs a sample (--moments). %n is left out: the driver
writes its stamps in the console's form, where "\\n" is CR LF; the cases of
habit_cases.py hold %n. Exits 77 (skipped) without GNU date.

usage: gnu_stamp_differential.py [--emulator=CMD] [--seed=N] [--moments=N] DRIVER
"""
import argparse
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "foreign"))
from gnu_differential import (RECORD, SEPARATOR, count_differences, date_argument,  # noqa: E402
                              date_records, has_gnu_date, random_moments, specs_for_zone)

ZONES = ["Asia/Kolkata", "Asia/Kathmandu", "Australia/Lord_Howe", "America/St_Johns",
         "Europe/Berlin", "America/New_York", "Pacific/Chatham", "UTC"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--emulator", default="")
    parser.add_argument("--seed", type=int, default=20240115)
    parser.add_argument("--moments", type=int, default=200)
    parser.add_argument("driver")
    # The other options of the black-box runs (--windows, --static, ...)
    # change nothing here.
    args, _ = parser.parse_known_args()
    emulator = [p for p in args.emulator.split(";") if p]

    if not has_gnu_date():
        print("GNU date not found: skipped")
        return 77

    rng = random.Random(args.seed)
    plan = []  # (zone, moments, specs)
    for zone in ZONES:
        specs = [s for s in specs_for_zone(rng) if not s.endswith("n")]
        plan.append((zone, random_moments(rng, args.moments), specs))

    expected = date_records(plan, lambda specs: SEPARATOR.join(specs) + RECORD)
    if expected is None:
        return 1
    lines = []
    for zone, moments, specs in plan:
        text = "+" + SEPARATOR.join(specs) + RECORD
        lines += ["-at:%s\t-tz:%s\t%s\n" % (date_argument(s, n), zone, text) for s, n in moments]
    run = subprocess.run(emulator + [args.driver], input="".join(lines).encode(),
                         capture_output=True)
    if run.returncode != 0:
        print("driver failed:", run.stderr.decode(errors="replace"))
        return 1
    actual = run.stdout.decode("utf-8", "surrogateescape").replace("\r\n", "\n")
    actual = actual.split(RECORD + RECORD + "\n")

    cases, failures = count_differences(plan, expected, actual, lambda specs: specs, "brezzet")
    print("%d conversions (%d moments in %d zones, one +FORMAT each), %d differ" % (
        cases, sum(len(m) for _, m, _ in plan), len(plan), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
