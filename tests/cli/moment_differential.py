#!/usr/bin/env python3
"""Runs brezzet on random moments, zones, starts and shifts and compares each
stamp with an independent reference written on Python's zoneinfo
(moment_reference.py beside this file).

Usage: moment_differential.py [--emulator=CMD] [--count=N] [--seed=N] PROGRAM_DIR

The cases are drawn with a fixed seed, so a run is repeatable; moments are
drawn near the zones' offset changes as often as at random.
"""
import datetime
import os
import random
import subprocess
import sys
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import moment_reference  # noqa: E402

ZONES = [
    "UTC", "Europe/Berlin", "Europe/London", "Europe/Dublin", "Europe/Moscow",
    "America/New_York", "America/Santiago", "America/St_Johns", "America/Havana",
    "America/Sao_Paulo", "America/Los_Angeles", "Asia/Kolkata", "Asia/Kathmandu",
    "Asia/Tehran", "Asia/Gaza", "Asia/Tokyo", "Australia/Lord_Howe", "Australia/Sydney",
    "Pacific/Apia", "Pacific/Chatham", "Pacific/Kiritimati", "Africa/Casablanca",
    "Antarctica/Troll", "Etc/GMT+12", "Etc/GMT-14",
]
UNITS = ["second", "minute", "hour", "day", "week", "month", "quarter", "year"]
SHIFT_UNITS = ["y", "mo", "w", "d", "h", "min", "s"]
STAMP = ["-date:%04d-%02d-%02d", "-decor:T", "-time:%02d:%02d:%02d", "-frac:.%3:09d",
         "-zone:%5:s"]


def offset_changes(zone, first_year, last_year):
    """The moments (epoch seconds) at which the zone's offset changes."""
    tz = zoneinfo.ZoneInfo(zone)
    changes = []
    step = 6 * 3600
    t = int(datetime.datetime(first_year, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
    end = int(datetime.datetime(last_year, 1, 1, tzinfo=datetime.timezone.utc).timestamp())

    def offset(s):
        return datetime.datetime.fromtimestamp(s, tz).utcoffset()
    before = offset(t)
    while t < end:
        after = offset(t + step)
        if after != before:
            lo, hi = t, t + step
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if offset(mid) == before:
                    lo = mid
                else:
                    hi = mid
            changes.append(hi)
        t += step
        before = after
    return changes


def random_shift(rng):
    groups = []
    for g in range(rng.randint(1, 3)):
        sign = rng.choice(["+", "-"] if g else ["", "+", "-"])
        amounts = "".join("%d%s" % (rng.choice([0, 1, 1, 2, 3, 7, 12, 23, 24, 25, 31, 59, 60,
                                                 61, 365, 1000]), unit)
                          for unit in rng.sample(SHIFT_UNITS, rng.randint(1, 3)))
        groups.append(sign + amounts)
    return "".join(groups)


def draw_cases(count, seed):
    rng = random.Random(seed)
    changes = {zone: offset_changes(zone, 1990, 2030) for zone in ZONES}
    cases = []
    for _ in range(count):
        zone = rng.choice(ZONES)
        if changes[zone] and rng.random() < 0.5:
            seconds = rng.choice(changes[zone]) + rng.choice([-86400, -3601, -3600, -1801, -1,
                                                              0, 1, 1800, 3599, 3600, 86400])
        else:
            seconds = rng.randint(-2208988800, 4102444800)  # 1900 to 2100
        nanosecond = rng.choice([0, 0, 1, 500000000, 999999999, rng.randint(0, 999999999)])
        utc = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=seconds)
        at_text = utc.strftime("%Y-%m-%dT%H:%M:%S") + ".%09dZ" % nanosecond
        start = rng.choice([None, None] + UNITS)
        shift = rng.choice([None, random_shift(rng), random_shift(rng)])
        cases.append((zone, at_text, start, shift))
    return cases


def main():
    emulator, count, seed, positional = [], 300, 20240115, []
    for arg in sys.argv[1:]:
        if arg.startswith("--emulator="):
            emulator = [p for p in arg[len("--emulator="):].split(";") if p]
        elif arg.startswith("--count="):
            count = int(arg[len("--count="):])
        elif arg.startswith("--seed="):
            seed = int(arg[len("--seed="):])
        elif arg.startswith("--"):
            pass  # the black-box runner's other modes change nothing here
        else:
            positional.append(arg)
    program_dir = positional[0]
    program = os.path.join(program_dir, "brezzet")
    if not os.path.exists(program):
        program += ".exe"
    failed = 0
    cases = draw_cases(count, seed)
    for zone, at_text, start, shift in cases:
        args = STAMP + ["-tz:" + zone, "-at:" + at_text]
        args += ["-start:" + start] if start else []
        args += ["-shift:" + shift] if shift else []
        expected = moment_reference.expected_stamp(at_text, zone, start, shift)
        if expected is None:  # the shift leaves the years 1 to 9999
            expected = "Invalid shift %s\r\n%s" % (
                shift, moment_reference.expected_stamp(at_text, zone, start, None))
        env = dict(os.environ, TZ="UTC")
        got = subprocess.run(emulator + [program] + args, stdout=subprocess.PIPE, env=env,
                             stdin=subprocess.DEVNULL, timeout=60).stdout.decode("utf-8", "replace")
        if got != expected:
            failed += 1
            print("FAIL brezzet %s\n  got      %r\n  expected %r" % (" ".join(args), got, expected))
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
