#!/usr/bin/env python3
"""GNU date's +FORMAT as gnu_format_driver writes it, against GNU date itself.

Random moments of the years 1000 to 9999 (and days around the turn of a
year, where the week-based fields change) in zones with daylight saving
changes and odd offsets, each written with every conversion, flag, width and
modifier: one long format text per zone, run by `LC_ALL=C TZ=zone date -f
FILE +FORMAT` for all the zone's moments at once, and by the driver for all
zones in one process. Exits 77 (skipped) without GNU date.

usage: gnu_differential.py [--seed=N] DRIVER
"""
import argparse
import datetime
import os
import random
import subprocess
import sys
import tempfile

ZONES = ["Asia/Kolkata", "Asia/Kathmandu", "Australia/Lord_Howe", "America/St_Johns",
         "Europe/Berlin", "America/New_York", "UTC"]
CONVERSIONS = list("aAbBcCdDeFgGhHIjklmMnNpPqrRsStTuUVwWxXyYzZ%") + [":z", "::z", ":::z"]
# Letters that GNU date does not know, written as they stand.
UNKNOWN = list("EfiJKLoOQvX") + ["::::z", ":a", "::"]
FLAGS = "-_0^#+"
SEPARATOR = "\x1f"  # between the conversions of one format text
RECORD = "\x1e"     # after a moment's text
FIRST = int(datetime.datetime(1000, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
LAST = int(datetime.datetime(9999, 12, 30, tzinfo=datetime.timezone.utc).timestamp())


def random_spec(rng):
    """A % with random flags, width and modifier before a conversion."""
    text = "%"
    for _ in range(rng.choice([0, 0, 1, 1, 2])):
        text += rng.choice(FLAGS)
    if rng.random() < 0.5:
        text += str(rng.randint(1, 24))
    if rng.random() < 0.2:
        text += rng.choice("EO")
    return text + (rng.choice(UNKNOWN) if rng.random() < 0.05 else rng.choice(CONVERSIONS))


def specs_for_zone(rng):
    """Every conversion plain and with each flag and a width, then random ones."""
    specs = ["%" + c for c in CONVERSIONS] + ["%" + u for u in UNKNOWN]
    for c in CONVERSIONS:
        for flag in FLAGS:
            specs.append("%" + flag + c)
        specs.append("%" + str(rng.randint(1, 16)) + c)
        specs.append("%E" + c)
        specs.append("%O" + c)
    specs += [random_spec(rng) for _ in range(250)]
    return specs


def random_moments(rng, count):
    """(seconds, nanoseconds): uniform over the years, and near the turn of a year."""
    moments = [(0, 0), (FIRST, 0), (LAST, 999999999)]
    while len(moments) < count:
        if rng.random() < 0.3:
            year = rng.randint(1000, 9998)
            day = datetime.datetime(year, 12, 25, tzinfo=datetime.timezone.utc)
            seconds = int(day.timestamp()) + rng.randint(0, 14 * 86400)
        else:
            seconds = rng.randint(FIRST, LAST)
        nanos = rng.choice([0, rng.randint(0, 999), rng.randint(0, 999999999),
                            rng.randint(0, 999) * 1000000])
        moments.append((seconds, nanos))
    return moments


def date_argument(seconds, nanos):
    """@SECONDS.NANOS as date reads it: a negative moment counts down from zero."""
    if nanos == 0:
        return "@%d" % seconds
    if seconds >= 0:
        return "@%d.%09d" % (seconds, nanos)
    return "@-%d.%09d" % (-seconds - 1, 1000000000 - nanos)


def has_gnu_date():
    """Whether the date command here is GNU date, the reference."""
    try:
        version = subprocess.run(["date", "--version"], capture_output=True, text=True).stdout
    except OSError:
        version = ""
    return "GNU coreutils" in version


def date_records(plan, format_of):
    """What GNU date writes in the C locale for every moment of the plan, by
    zone: each moment's record, the format text format_of(specs) ending in
    RECORD; None (and a line said) when date fails."""
    expected = {}
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "moments")
        for zone, moments, specs in plan:
            with open(path, "w") as f:
                f.writelines(date_argument(s, n) + "\n" for s, n in moments)
            env = dict(os.environ, LC_ALL="C", TZ=zone)
            run = subprocess.run(["date", "-f", path, "+" + format_of(specs)], env=env,
                                 capture_output=True)
            if run.returncode != 0:
                print("date failed for", zone, run.stderr.decode(errors="replace"))
                return None
            records = run.stdout.decode("utf-8", "surrogateescape").split(RECORD + "\n")
            expected[zone] = records[:len(moments)]
    return expected


def count_differences(plan, expected, actual, specs_of, who):
    """Compares each conversion of each moment (the parts of a record split
    at SEPARATOR, named by specs_of(specs)) with GNU date's, saying the first
    40 that differ; returns the numbers of conversions and of differences."""
    cases = failures = 0
    at = 0
    for zone, moments, specs in plan:
        for (seconds, nanos), want in zip(moments, expected[zone]):
            got = actual[at] if at < len(actual) else ""
            at += 1
            want_parts, got_parts = want.split(SEPARATOR), got.split(SEPARATOR)
            for i, spec in enumerate(specs_of(specs)):
                cases += 1
                w = want_parts[i] if i < len(want_parts) else None
                g = got_parts[i] if i < len(got_parts) else None
                if w != g:
                    failures += 1
                    if failures <= 40:
                        print("%s %s %s: date %r, %s %r" % (
                            zone, date_argument(seconds, nanos), spec, w, who, g))
    return cases, failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=20240115)
    parser.add_argument("--moments", type=int, default=300)
    parser.add_argument("driver")
    args = parser.parse_args()
    if not has_gnu_date():
        print("GNU date not found: skipped")
        return 77

    rng = random.Random(args.seed)
    plan = []  # (zone, moments, specs)
    for zone in ZONES:
        plan.append((zone, random_moments(rng, args.moments), specs_for_zone(rng)))

    # An unfinished conversion at the end of the text, as it stands.
    def format_of(specs):
        return SEPARATOR.join(specs) + SEPARATOR + "%_5" + RECORD

    expected = date_records(plan, format_of)
    if expected is None:
        return 1
    lines = []
    for zone, moments, specs in plan:
        lines += ["%s\t%d\t%d\t%s\n" % (zone, s, n, format_of(specs)) for s, n in moments]
    run = subprocess.run([args.driver], input="".join(lines).encode(), capture_output=True)
    if run.returncode != 0:
        print("driver failed:", run.stderr.decode(errors="replace"))
        return 1
    actual = run.stdout.decode("utf-8", "surrogateescape").split(RECORD + RECORD + "\n")

    cases, failures = count_differences(plan, expected, actual,
                                        lambda specs: specs + ["%_5 (at the end)"], "driver")
    print("%d cases (%d moments in %d zones), %d differ" % (
        cases, sum(len(m) for _, m, _ in plan), len(plan), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
