#!/usr/bin/env python3
"""Compares brezzet's spans (-span: with -until: and -since:), shifts
(-shift:) and starts (-start:) with TC39 Temporal's reference polyfill
(npm @js-temporal/polyfill, run by Node) on random cases.

Usage: temporal_differential.py [--emulator=CMD] [--spans=N] [--shifts=N]
                                [--starts=N] [--durations=N] [--seed=N]
                                DRIVER REFERENCE_DIR

The durations: for random pairs of moments, the ISO 8601 duration that
-span:%14:s writes under -until: is given back to -shift: from the first
moment, which must land where Temporal's Duration.from and add() take the
same text: on the other end, but for a first moment in an hour the clocks
show twice, the later time of the two, from which Temporal's difference
counts the time of day from the earlier (neither lands there; counted).

DRIVER is the stamp driver (stamp_driver.cpp beside this file), which runs
the stamp command's steps for every line of its standard input, so that all
cases take one process. REFERENCE_DIR holds reference.mjs and the polyfill,
installed there by `npm ci` (tools/deps.sh test does it).

The cases are drawn with a fixed seed, so a run is repeatable: spans between
pairs of moments (near offset changes, at the ends of months, a few seconds
to decades apart, equal), each compared in both directions, until and since,
in all fourteen arguments; shifts and starts of random moments.

The zone data. brezzet reads the system's time zone database; the polyfill
asks Node's Intl, whose ICU carries a copy of its own, of another release.
The two disagree wherever one release changed a zone's history or future
and the other did not yet (as Mexico, Greenland, Kazakhstan and Paraguay
changed their rules from 2022 to 2024), and before 1970 wherever the database
has merged zones. So each zone is used
only from 1970 up to the first change of offset in which the two differ
(before 2038 at the latest), as Python's zoneinfo reads the system's files
and the polyfill reports its transitions, and a case whose answer leaves
that range is not drawn. A zone whose range is shorter than ten years is
left out, with a note.

The polyfill implements an earlier text of Temporal in one respect: for two
moments on the same calendar date the current text's span is the elapsed
time between them, which reference.mjs takes from the polyfill's until() and
since() with hours the largest unit (its own answer with years the largest
unit can be an hour off where the clocks went back that day). A case the
polyfill refuses (a RangeError) is counted and passed over.
"""
import datetime
import json
import os
import random
import shutil
import subprocess
import sys
import zoneinfo

ZONES = [
    "UTC", "Europe/Berlin", "Europe/London", "Europe/Dublin", "Europe/Moscow",
    "America/New_York", "America/Los_Angeles", "America/Santiago", "America/St_Johns",
    "America/Havana", "America/Sao_Paulo", "America/Nuuk", "Asia/Kolkata", "Asia/Kathmandu",
    "Asia/Tehran", "Asia/Beirut", "Asia/Gaza", "Asia/Tokyo", "Australia/Adelaide",
    "Australia/Eucla", "Australia/Lord_Howe", "Australia/Sydney", "Pacific/Apia",
    "Pacific/Chatham", "Pacific/Kiritimati", "Africa/Casablanca", "Antarctica/Troll",
    "Etc/GMT+12", "Etc/GMT-14",
]
FIRST_YEAR, LAST_YEAR = 1970, 2038
MIN_YEARS = 10
UNITS = ["second", "minute", "hour", "day", "week", "month", "quarter", "year"]
SHIFT_UNITS = {"y": (12, 0, 0), "mo": (1, 0, 0), "w": (0, 7, 0), "d": (0, 1, 0),
               "h": (0, 0, 3600), "min": (0, 0, 60), "s": (0, 0, 1)}
SPAN = "-span:" + "|".join(["%1:s"] + ["%%%d:d" % n for n in range(2, 10)] +
                           ["%%%d:lld" % n for n in range(10, 14)] + ["%14:s"])
ALONE = ["-date:", "-decor:", "-time:"]
STAMP = ["-date:%04d-%02d-%02d", "-decor:T", "-time:%02d:%02d:%02d", "-frac:.%3:09d",
         "-zone:%5:s"]
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)


def seconds_of_year(year):
    return int((datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc) - EPOCH)
               .total_seconds())


def offset_at(tz, seconds):
    return int((EPOCH + datetime.timedelta(seconds=seconds)).astimezone(tz).utcoffset()
               .total_seconds())


def system_transitions(zone, first, last):
    """[first, offset] and then each change of offset before last: [moment, offset after],
    as Python's zoneinfo reads the system's database."""
    tz = zoneinfo.ZoneInfo(zone)
    found = [[first, offset_at(tz, first)]]
    step = 6 * 3600
    t, before = first, found[0][1]
    while t < last:
        after = offset_at(tz, t + step)
        if after != before:
            lo, hi = t, t + step
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if offset_at(tz, mid) == before:
                    lo = mid
                else:
                    hi = mid
            if hi < last:
                found.append([hi, after])
        t += step
        before = after
    return found


def agreeing_range(system, reference, last):
    """The moments from the first up to the first change in which the lists differ."""
    for mine, theirs in zip(system, reference):
        if mine != theirs:
            return min(mine[0], theirs[0]) - 1
    if len(system) != len(reference):
        shorter = min(len(system), len(reference))
        return (system if len(system) > shorter else reference)[shorter][0] - 1
    return last


class Reference:
    """Node running reference.mjs."""

    def __init__(self, folder):
        self.folder = folder

    def ask(self, cases):
        run = subprocess.run(["node", "reference.mjs"],
                             input=json.dumps(cases).encode(), stdout=subprocess.PIPE,
                             cwd=self.folder, timeout=600)
        if run.returncode != 0:
            raise SystemExit("the reference failed (exit code %d)" % run.returncode)
        return json.loads(run.stdout)


def zone_ranges(reference, zones):
    """Each zone's moments where both databases agree, [low, high]."""
    first, last = seconds_of_year(FIRST_YEAR), seconds_of_year(LAST_YEAR)
    asked = [dict(kind="transitions", zone=z, **{"from": first, "to": last}) for z in zones]
    ranges = {}
    for zone, theirs in zip(zones, reference.ask(asked)):
        high = agreeing_range(system_transitions(zone, first, last), theirs, last)
        if high - first < MIN_YEARS * 365 * 86400:
            print("note: %s left out: the databases differ from %s on" % (
                zone, (EPOCH + datetime.timedelta(seconds=high + 1)).date()))
            continue
        if high < last:
            print("note: %s up to %s, where the databases begin to differ" % (
                zone, (EPOCH + datetime.timedelta(seconds=high + 1)).date()))
        ranges[zone] = (first, high, [t for t, _ in theirs[1:] if t <= high])
    return ranges


def at_text(moment):
    """The moment as an -at: text in UTC with nanoseconds."""
    seconds, nanosecond = moment
    utc = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=seconds)
    return utc.strftime("%Y-%m-%dT%H:%M:%S") + ".%09dZ" % nanosecond


def epoch_text(moment):
    """The moment as @SECONDS.FRACTION, as -at: also reads it."""
    seconds, nanosecond = moment
    return "@%d.%09d" % (seconds, nanosecond)


class Draw:
    """Random moments of a zone within its range."""

    def __init__(self, rng, ranges):
        self.rng = rng
        self.ranges = ranges

    def nanosecond(self):
        return self.rng.choice([0, 0, 0, 1, 500000000, 999999999, self.rng.randint(0, 999999999)])

    def inside(self, zone, seconds):
        low, high, _ = self.ranges[zone]
        return low <= seconds <= high

    def wall(self, zone, year, month, day, hour, minute, second):
        """The moment of a wall-clock time (a skipped one read with the offset before)."""
        local = datetime.datetime(year, month, day, hour, minute, second,
                                  tzinfo=zoneinfo.ZoneInfo(zone))
        return int(local.timestamp())

    def moment(self, zone):
        rng = self.rng
        low, high, changes = self.ranges[zone]
        for _ in range(100):
            kind = rng.random()
            if changes and kind < 0.4:
                seconds = rng.choice(changes) + rng.choice(
                    [-86400, -3601, -3600, -1800, -60, -1, 0, 1, 59, 1800, 3599, 3600, 86400])
            elif kind < 0.7:
                # the ends and beginnings of months on the wall clock
                year = rng.randint(FIRST_YEAR, datetime.datetime.fromtimestamp(high).year)
                month = rng.randint(1, 12)
                last = (datetime.date(year + month // 12, month % 12 + 1, 1) -
                        datetime.timedelta(days=1)).day
                day = rng.choice([1, 1, 2, 28, 29, 30, 31, last, last, rng.randint(1, last)])
                day = min(day, last)
                seconds = self.wall(zone, year, month, day, rng.choice([0, 0, 1, 12, 23]),
                                    rng.choice([0, 0, 30, 59]), rng.choice([0, 0, 59]))
            else:
                seconds = rng.randint(low, high)
            if self.inside(zone, seconds):
                return [seconds, self.nanosecond()]
        raise SystemExit("no moment found in %s" % zone)

    def other_end(self, zone, a):
        """The other end of a span from a."""
        rng = self.rng
        for _ in range(100):
            kind = rng.random()
            if kind < 0.05:
                return list(a)
            if kind < 0.1:
                b = [a[0], a[1] + rng.choice([-1, 1])]
                if 0 <= b[1] < 10**9:
                    return b
                continue
            if kind < 0.35:
                b = self.moment(zone)
            elif kind < 0.7:
                # the same wall-clock time some days or months away
                tz = zoneinfo.ZoneInfo(zone)
                wall = (EPOCH + datetime.timedelta(seconds=a[0])).astimezone(tz)
                months = rng.choice([0, 0, 1, -1, 2, 11, 12, -12, 13, rng.randint(-300, 300)])
                count = wall.year * 12 + wall.month - 1 + months
                year, month = count // 12, count % 12 + 1
                last = (datetime.date(year + month // 12, month % 12 + 1, 1) -
                        datetime.timedelta(days=1)).day
                days = rng.choice([0, 0, 1, -1, 2, -2, 7, 30, -30])
                try:
                    date = datetime.date(year, month, min(wall.day, last)) + \
                        datetime.timedelta(days=days)
                except (ValueError, OverflowError):
                    continue
                seconds = self.wall(zone, date.year, date.month, date.day, wall.hour,
                                    wall.minute, wall.second)
                seconds += rng.choice([0, 0, 0, -3600, 3600, -1, 1, -1800, 1800])
                b = [seconds, rng.choice([a[1], a[1], self.nanosecond()])]
            else:
                b = [a[0] + rng.choice([1, -1]) * rng.choice(
                    [rng.randint(0, 86400), 86400 * rng.randint(1, 3) + rng.randint(-7200, 7200),
                     rng.randint(0, 86400 * 400)]), self.nanosecond()]
            if self.inside(zone, b[0]):
                return b
        return list(a)


def random_shift(rng):
    """A -shift: text and its sums of months, days and seconds."""
    groups, months, days, seconds = [], 0, 0, 0
    for g in range(rng.randint(1, 3)):
        sign = rng.choice(["+", "-"] if g else ["", "+", "-"])
        amounts = []
        for unit in rng.sample(sorted(SHIFT_UNITS), rng.randint(1, 3)):
            n = rng.choice([0, 1, 1, 2, 3, 7, 12, 23, 24, 25, 31, 59, 60, 61, 365, 1000])
            amounts.append("%d%s" % (n, unit))
            m, d, s = SHIFT_UNITS[unit]
            factor = -n if sign == "-" else n
            months, days, seconds = months + m * factor, days + d * factor, seconds + s * factor
        groups.append(sign + "".join(amounts))
    return "".join(groups), months, days, seconds


RUN_UNITS = {"y": (12, 0, 0, 0), "mo": (1, 0, 0, 0), "w": (0, 7, 0, 0), "d": (0, 1, 0, 0),
             "b": (0, 0, 1, 0), "h": (0, 0, 0, 3600), "min": (0, 0, 0, 60), "s": (0, 0, 0, 1)}
WEEKDAY_NAMES = ["mon", "Tue", "WED", "thursday", "fri", "Sat", "sun"]


def random_step(rng, units):
    """A step or shift of one or two groups, each with one or two of the units:
    (text, months, days, business days, seconds)."""
    groups, sums = [], [0, 0, 0, 0]
    for g in range(rng.choice([1, 1, 1, 2])):
        sign = rng.choice(["+", "-"]) if g else rng.choice(["", "+", "-", ""])
        amounts = []
        for unit in rng.sample(units, rng.choice([1, 1, 2])):
            n = rng.choice([1, 1, 1, 2, 3, 5, 7, 12, 25])
            amounts.append("%d%s" % (n, unit))
            for i, scale in enumerate(RUN_UNITS[unit]):
                sums[i] += scale * (-n if sign == "-" else n)
        groups.append(sign + "".join(amounts))
    return ["".join(groups)] + sums


def random_list(rng, seconds, zone):
    """A -skip: list near the moment's date: (text, ISO weekdays, ISO dates)."""
    date = (EPOCH + datetime.timedelta(seconds=seconds)).astimezone(zoneinfo.ZoneInfo(zone)).date()
    weekdays = rng.sample(range(1, 8), rng.choice([0, 0, 1, 2, 3]))
    dates = sorted({(date + datetime.timedelta(days=rng.randint(-10, 90))).isoformat()
                    for _ in range(rng.choice([0, 0, 1, 3, 8]))})
    return ",".join([WEEKDAY_NAMES[w - 1] for w in weekdays] + dates), weekdays, dates


def run_and_business_cases(rng, draw, zones, runs, business):
    """Runs (-every: with -count:, -to: and -skip:) and business-day shifts."""
    cases = []
    for _ in range(runs):
        zone = rng.choice(zones)
        at = draw.moment(zone)
        text, months, days, bdays, seconds = random_step(rng, list(RUN_UNITS))
        count = rng.randint(2, 30)
        args = ["-tz:" + zone, "-at:" + at_text(at), "-every:" + text, "-count:%d" % count]
        to = None
        if rng.random() < 0.4:
            to = draw.moment(zone)
            args.append("-to:" + rng.choice([at_text, epoch_text])(to))
        skip, weekdays, dates = random_list(rng, at[0], zone)
        if skip:
            args.append("-skip:" + skip)
        cases.append((args + STAMP, dict(kind="run", zone=zone, at=at, months=months, days=days,
                                         business=bdays, seconds=seconds, count=count, to=to,
                                         skipWeekdays=weekdays, skipDates=dates)))
    for _ in range(business):
        zone = rng.choice(zones)
        at = draw.moment(zone)
        text, months, days, bdays, seconds = random_step(rng, ["b", "b", "b", "d", "mo", "h"])
        args = ["-tz:" + zone, "-at:" + at_text(at), "-shift:" + text]
        skip, weekdays, dates = random_list(rng, at[0], zone)
        if skip and len(weekdays) < 7:
            args.append("-skip:" + skip)
        else:
            weekdays, dates = [], []
        cases.append((args + STAMP, dict(kind="business", zone=zone, at=at, months=months,
                                         days=days, business=bdays, seconds=seconds,
                                         skipWeekdays=weekdays, skipDates=dates)))
    return cases


def dadd_differential(rng, emulator, driver, count):
    """Business days of random dates against dateutils' dadd (Saturday and
    Sunday skipped): (compared, failed), or None without dateutils."""
    dadd = shutil.which("dateutils.dadd") or shutil.which("dadd")
    if not dadd or count == 0:
        return None
    compared = failed = 0
    for n in [1, -1, 2, -3, 5, 10, -10, 23, 260, -261, 2610]:
        dates = [(datetime.date(1970, 1, 1) + datetime.timedelta(days=rng.randint(0, 24000)))
                 .isoformat() for _ in range(count)]
        theirs = subprocess.run([dadd, "--", "%+db" % n], input="".join(d + "\n" for d in dates)
                                .encode(), stdout=subprocess.PIPE, check=True).stdout.decode()
        ours = run_driver(emulator, driver, ["\t".join(["-utc", "-at:" + d, "-shift:%+db" % n] +
                                                       ["-date:%04d-%02d-%02d", "-decor:",
                                                        "-time:"]) for d in dates])
        for d, mine, answer in zip(dates, ours, theirs.split()):
            compared += 1
            if mine != answer:
                failed += 1
                if failed <= 20:
                    print("FAIL dadd %s %+db\n  brezzet %r\n  dadd    %r" % (d, n, mine, answer))
    return compared, failed


def draw_cases(rng, ranges, spans, shifts, starts):
    """(arguments, reference case) pairs."""
    draw = Draw(rng, ranges)
    zones = sorted(ranges)
    cases = []
    for _ in range(spans):
        zone = rng.choice(zones)
        a = draw.moment(zone)
        b = draw.other_end(zone, a)
        other = rng.choice([at_text, at_text, at_text, epoch_text])(b)
        for op in ["until", "since"]:
            cases.append((["-tz:" + zone, "-at:" + at_text(a), "-%s:%s" % (op, other)] + ALONE +
                          [SPAN], dict(kind="span", zone=zone, a=a, b=b, op=op)))
    for _ in range(shifts):
        zone = rng.choice(zones)
        at = draw.moment(zone)
        text, months, days, seconds = random_shift(rng)
        cases.append((["-tz:" + zone, "-at:" + at_text(at), "-shift:" + text] + STAMP,
                      dict(kind="shift", zone=zone, at=at, months=months, days=days,
                           seconds=seconds)))
    for _ in range(starts):
        zone = rng.choice(zones)
        at = draw.moment(zone)
        unit = rng.choice(UNITS)
        cases.append((["-tz:" + zone, "-at:" + at_text(at), "-start:" + unit] + STAMP,
                      dict(kind="start", zone=zone, at=at, unit=unit)))
    return cases


def stamp_moment(text):
    """The moment a stamp of STAMP shows, in seconds since 1970."""
    return int(datetime.datetime.fromisoformat(text[:19] + text[29:]).timestamp())


def run_driver(emulator, driver, lines):
    run = subprocess.run(emulator + [driver], input="".join(l + "\n" for l in lines).encode(),
                         stdout=subprocess.PIPE, timeout=600)
    if run.returncode != 0:
        raise SystemExit("the driver failed (exit code %d)" % run.returncode)
    outputs = run.stdout.decode("utf-8", "replace").split("\x1e\r\n")
    if outputs[-1] != "" or len(outputs) != len(lines) + 1:
        raise SystemExit("the driver wrote %d answers for %d cases" % (len(outputs) - 1,
                                                                       len(lines)))
    return outputs[:-1]


def main():
    emulator, seed, positional = [], 20240115, []
    counts = {"spans": 3000, "shifts": 2000, "starts": 2000, "durations": 2000, "runs": 1500,
              "business": 1500, "dadd": 200}
    for arg in sys.argv[1:]:
        name, _, value = arg.partition("=")
        if name == "--emulator":
            emulator = [p for p in value.split(";") if p]
        elif name == "--seed":
            seed = int(value)
        elif name[2:] in counts:
            counts[name[2:]] = int(value)
        elif arg.startswith("--"):
            pass  # the black-box runner's other modes change nothing here
        else:
            positional.append(arg)
    driver, folder = positional
    if not os.path.isdir(os.path.join(folder, "node_modules", "@js-temporal", "polyfill")):
        raise SystemExit("the polyfill is missing from %s: run tools/deps.sh test" % folder)
    reference = Reference(folder)
    ranges = zone_ranges(reference, ZONES)
    rng = random.Random(seed)
    cases = draw_cases(rng, ranges, counts["spans"], counts["shifts"], counts["starts"])
    cases += run_and_business_cases(rng, Draw(rng, ranges), sorted(ranges), counts["runs"],
                                    counts["business"])
    expected = reference.ask([case for _, case in cases])
    # A shift or start whose answer leaves the zone's range is not compared.
    kept = []
    for (args, case), answer in zip(cases, expected):
        if case["kind"] != "span" and not answer.startswith("error") and \
                not all(Draw(None, ranges).inside(case["zone"], stamp_moment(line))
                        for line in answer.splitlines()):
            continue
        kept.append((args, case, answer))
    got = run_driver(emulator, driver, ["\t".join(args) for args, _, _ in kept])
    failed, refused = 0, 0
    for (args, case, answer), output in zip(kept, got):
        if answer.startswith("error"):
            refused += 1
            continue
        if case["kind"] == "run":
            output = output.replace("\r\n", "\n")
        if output != answer:
            failed += 1
            if failed <= 20:
                print("FAIL %s\n  brezzet   %r\n  reference %r" % (" ".join(args), output, answer))
    compared = len(kept) - refused
    print("%d compared (%d spans both ways, %d shifts, %d starts, %d runs, %d business-day "
          "shifts): %d passed, %d failed; "
          "%d the reference refused, %d left its zone's range" % (
              compared, sum(c["kind"] == "span" for _, c, _ in kept),
              sum(c["kind"] == "shift" for _, c, _ in kept),
              sum(c["kind"] == "start" for _, c, _ in kept),
              sum(c["kind"] == "run" for _, c, _ in kept),
              sum(c["kind"] == "business" for _, c, _ in kept), compared - failed, failed, refused,
              len(cases) - len(kept)))
    checked = dadd_differential(random.Random(seed + 1), emulator, driver, counts["dadd"])
    if checked is None:
        print("note: dateutils' dadd is missing (tools/deps.sh test installs it): not compared")
    else:
        print("business days against dadd: %d compared, %d failed" % checked)
        failed += checked[1]
    return 1 if failed or compare_durations(emulator, driver, reference, ranges, seed,
                                            counts["durations"]) else 0


def compare_durations(emulator, driver, reference, ranges, seed, count):
    """The spans' ISO 8601 texts read back by -shift:; the number of failures."""
    rng = random.Random(seed + 1)
    draw = Draw(rng, ranges)
    zones = sorted(ranges)
    pairs = []
    for _ in range(count):
        zone = rng.choice(zones)
        a = draw.moment(zone)
        pairs.append((zone, a, draw.other_end(zone, a)))
    texts = run_driver(emulator, driver, [
        "\t".join(["-tz:" + zone, "-at:" + at_text(a), "-until:" + at_text(b)] + ALONE +
                  ["-span:%14:s"]) for zone, a, b in pairs])
    answers = reference.ask([dict(kind="duration", zone=zone, at=a, other=b, text=text)
                             for (zone, a, b), text in zip(pairs, texts)])
    got = run_driver(emulator, driver, [
        "\t".join(["-tz:" + zone, "-at:" + at_text(a), "-shift:" + text] + STAMP)
        for (zone, a, b), text in zip(pairs, texts)])
    failed = refused = apart = 0
    for (zone, a, b), text, answer, output in zip(pairs, texts, answers, got):
        if answer.startswith("error"):
            refused += 1
            continue
        added, other = answer.split("|")
        apart += added != other
        # Apart from the other end only from the later of two times shown.
        later = (EPOCH + datetime.timedelta(seconds=a[0])).astimezone(
            zoneinfo.ZoneInfo(zone)).fold == 1
        if output != added or (added != other and not later):
            failed += 1
            if failed <= 20:
                print("FAIL -tz:%s -at:%s -shift:%s\n  brezzet   %r\n  Temporal  %r\n"
                      "  other end %r" % (zone, at_text(a), text, output, added, other))
    print("%d durations written by -span:%%14:s and read back by -shift: (%d the reference "
          "refused): %d landed where Temporal's add() does, %d failed; of them %d on the "
          "other end, %d (a first moment shown twice) apart from it as in Temporal" % (
              len(pairs) - refused, refused, len(pairs) - refused - failed, failed,
              len(pairs) - refused - apart, apart))
    return failed


if __name__ == "__main__":
    sys.exit(main())
