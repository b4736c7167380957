#!/usr/bin/env python3
"""The moment a stamp shows for -at:, a zone, -start: and -shift:, worked out
on its own from the rules, for a differential test of the program.

The zone database is Python's zoneinfo; the arithmetic is the program's rules,
written here again on top of it (Python's own datetime arithmetic is not those
rules: adding a timedelta to an aware datetime keeps its wall clock and its
fold, never looks at a gap, and takes no offset from the result). Every step
goes through UTC explicitly, and the offsets at a moment come from zoneinfo's
reading of UTC; wall times that a change of offset skips or shows twice are
found with fold.

    expected_stamp(at, zone, start=None, shift=None)

at     an -at: text: YYYY-MM-DD[(T| )hh:mm:ss][.fraction][offset] with the
       offset Z, +hh:mm, -hh:mm, +hhmm or -hhmm, or @SECONDS[.fraction]
zone   an IANA zone name ("Europe/Berlin")
start  a -start: unit ("day"), or None
shift  a -shift: text ("-1mo+2d"), or None

Returns YYYY-MM-DDThh:mm:ss.fffffffff+hh:mm (the offset cut to whole minutes,
as the stamp shows it), or None where the program says "Invalid shift". An
-at: text the program refuses (or a civil time without offset that the zone
skips) raises ValueError, and so does a moment whose wall clock in the zone
lies outside the years 1 to 9999; an unknown start unit is no start, as the
program takes none.

The rules, in the order they apply:
- the moment: a written offset names it; without one, the earliest moment the
  zone's clock shows the civil time (none where the clock skips it);
- -start:: the wall clock cut back to the unit's start (week: Monday; quarter:
  1 January, April, July, October), the fraction dropped; a start shown twice
  is, for a second, minute or hour, the one with the moment's own offset,
  else the earlier; for a day and longer units the earlier (the day's first
  instant); a start the clock skips is the end of the skip (the change of
  offset itself);
- -shift:: the sums of its groups (months = 12 y + mo, days = 7 w + d,
  seconds = 3600 h + 60 min + s); on the wall clock the months (the day
  clamped to the month's end), then the days, the time of day kept, resolved
  where the clock skips it by moving on by the skip (read with the offset
  before it) and where it is shown twice to the earlier; no such step when
  both sums are zero; then the seconds as elapsed time; the fraction kept.
  A wall clock outside the years 1 to 9999 after any step: None.

python3 moment_reference.py --self-test   checks the examples of the rules.
"""

import calendar
import datetime as dt
import re
import sys
from zoneinfo import ZoneInfo

UTC = dt.timezone.utc
EPOCH = dt.datetime(1970, 1, 1)
INT64 = 2**63

# --- the moment of an -at: text ---------------------------------------------

ISO = re.compile(
    r"(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2}):(\d{2}))?(?:\.(\d{1,9}))?"
    r"(Z|[+-]\d{2}:?\d{2})?", re.ASCII)
EPOCH_TEXT = re.compile(r"@(-?)(\d+)(?:\.(\d{1,9}))?", re.ASCII)


def _nanoseconds(fraction):
    return int((fraction or "").ljust(9, "0"))


def _seconds_of(naive):
    """Whole seconds from 1970 of a naive datetime read as UTC."""
    delta = naive - EPOCH
    return delta.days * 86400 + delta.seconds


def _naive_of(seconds):
    """The naive UTC datetime of whole seconds from 1970 (OverflowError
    outside the years 1 to 9999)."""
    return EPOCH + dt.timedelta(seconds=seconds)


def offset_at(seconds, zone):
    """The zone's offset in seconds at a moment."""
    utc = _naive_of(seconds).replace(tzinfo=UTC)
    return int(zone.utcoffset(utc.astimezone(zone)).total_seconds())


def wall_at(seconds, zone):
    """The zone's wall clock (naive) and offset at a moment; None outside the
    years 1 to 9999."""
    try:
        offset = offset_at(seconds, zone)
        return _naive_of(seconds + offset), offset
    except (OverflowError, ValueError):
        return None


def read_at(text, zone):
    """(seconds, nanoseconds) of an -at: text; ValueError when refused."""
    m = EPOCH_TEXT.fullmatch(text)
    if m:
        whole, nano = int(m.group(2)), _nanoseconds(m.group(3))
        if m.group(1):
            whole, nano = -whole - (1 if nano else 0), (10**9 - nano) % 10**9
        try:
            _naive_of(whole)  # the years 1 to 9999
        except OverflowError:
            raise ValueError("Invalid moment " + text) from None
        return whole, nano
    m = ISO.fullmatch(text)
    if not m:
        raise ValueError("Invalid moment " + text)
    y, mo, d = (int(g) for g in m.group(1, 2, 3))
    h, mi, s = (int(g or 0) for g in m.group(4, 5, 6))
    if y < 1 or h > 23 or mi > 59 or s > 59:
        raise ValueError("Invalid moment " + text)
    civil = dt.datetime(y, mo, d, h, mi, s)  # ValueError for a day it lacks
    nano = _nanoseconds(m.group(7))
    written = m.group(8)
    if written:
        offset = 0
        if written != "Z":
            hours, minutes = int(written[1:3]), int(written[-2:])
            if hours > 23 or minutes > 59:
                raise ValueError("Invalid moment " + text)
            offset = (hours * 3600 + minutes * 60) * (-1 if written[0] == "-" else 1)
        return _seconds_of(civil) - offset, nano
    moments = moments_showing(civil, zone)
    if not moments:
        raise ValueError("Invalid moment " + text + " (skipped in the zone)")
    return moments[0][0], nano


# --- wall clock to moment ----------------------------------------------------

def moments_showing(wall, zone):
    """Every (seconds, offset) at which the zone's clock shows the naive civil
    time, earliest first: fold 0 and fold 1 give the two readings of a time
    shown twice; a reading counts when the moment shows the time again."""
    found = set()
    for fold in (0, 1):
        offset = int(wall.replace(tzinfo=zone, fold=fold).utcoffset().total_seconds())
        seconds = _seconds_of(wall) - offset
        shown = wall_at(seconds, zone)
        if shown and shown[0] == wall:
            found.add((seconds, offset))
    return sorted(found)


def _skip_of(wall, zone):
    """For a civil time the clocks skip: the offsets before and after the
    skip (fold 0 and fold 1 read it with them) and the moment of the change,
    found by halving between the two readings."""
    before = int(wall.replace(tzinfo=zone, fold=0).utcoffset().total_seconds())
    after = int(wall.replace(tzinfo=zone, fold=1).utcoffset().total_seconds())
    low, high = _seconds_of(wall) - after, _seconds_of(wall) - before
    low_offset = offset_at(low, zone)
    while high - low > 1:
        middle = (low + high) // 2
        if offset_at(middle, zone) == low_offset:
            low = middle
        else:
            high = middle
    return before, high


def resolve(wall, zone, preferred=None, skip_end=False):
    """The moment of a civil time: shown once, that; twice, the preferred
    offset's or the earlier; skipped, read with the offset before the skip
    (moved on by the skip), or with skip_end the change itself."""
    moments = moments_showing(wall, zone)
    if moments:
        for seconds, offset in moments:
            if offset == preferred:
                return seconds
        return moments[0][0]
    before, change = _skip_of(wall, zone)
    return change if skip_end else _seconds_of(wall) - before


# --- -start: -----------------------------------------------------------------

UNITS = ("second", "minute", "hour", "day", "week", "month", "quarter", "year")


def start_of(seconds, zone, unit):
    wall, offset = wall_at(seconds, zone)
    if unit == "week":
        wall = dt.datetime.combine(wall.date() - dt.timedelta(days=wall.weekday()), dt.time())
    else:
        keep = UNITS.index(unit)
        wall = wall.replace(
            second=0 if keep >= 1 else wall.second,
            minute=0 if keep >= 2 else wall.minute,
            hour=0 if keep >= 3 else wall.hour,
            day=1 if keep >= 5 else wall.day,
            month=(wall.month - 1) // 3 * 3 + 1 if keep == 6 else 1 if keep == 7 else wall.month)
    return resolve(wall, zone, preferred=offset if unit in UNITS[:3] else None, skip_end=True)


# --- -shift: -----------------------------------------------------------------

AMOUNT = r"[0-9]{1,9}(?:y|mo|w|d|h|min|s)"
SHIFT = re.compile(rf"[+-]?(?:{AMOUNT})+(?:[+-](?:{AMOUNT})+)*", re.ASCII | re.IGNORECASE)
GROUP = re.compile(rf"([+-]?)((?:{AMOUNT})+)", re.ASCII | re.IGNORECASE)
PIECE = re.compile(r"([0-9]+)([a-z]+)", re.ASCII | re.IGNORECASE)
SCALE = {"y": ("months", 12), "mo": ("months", 1), "w": ("days", 7), "d": ("days", 1),
         "h": ("seconds", 3600), "min": ("seconds", 60), "s": ("seconds", 1)}


def read_shift(text):
    """{"months", "days", "seconds"} of a -shift: text, or None."""
    if not SHIFT.fullmatch(text):
        return None
    sums = {"months": 0, "days": 0, "seconds": 0}
    for sign, amounts in GROUP.findall(text):
        for number, unit in PIECE.findall(amounts):
            name, scale = SCALE[unit.lower()]
            sums[name] += (-1 if sign == "-" else 1) * int(number) * scale
            if not -INT64 <= sums[name] < INT64:
                return None
    return sums


def shift_by(seconds, zone, sums):
    """The shifted moment's seconds, or None outside the years 1 to 9999."""
    wall, _ = wall_at(seconds, zone)
    if sums["months"] or sums["days"]:
        count = wall.year * 12 + wall.month - 1 + sums["months"]
        year, month = divmod(count, 12)
        month += 1
        if not 1 <= year <= 9999:
            return None
        day = min(wall.day, calendar.monthrange(year, month)[1])
        try:
            date = dt.date(year, month, day) + dt.timedelta(days=sums["days"])
        except OverflowError:
            return None
        seconds = resolve(dt.datetime.combine(date, wall.time()), zone)
        if wall_at(seconds, zone) is None:
            return None
    seconds += sums["seconds"]
    if wall_at(seconds, zone) is None:
        return None
    return seconds


# --- the stamp ---------------------------------------------------------------

def written(seconds, nano, zone):
    wall, offset = wall_at(seconds, zone)
    size = abs(offset)
    return "%04d-%02d-%02dT%02d:%02d:%02d.%09d%s%02d:%02d" % (
        wall.year, wall.month, wall.day, wall.hour, wall.minute, wall.second, nano,
        "-" if offset < 0 else "+", size // 3600, size // 60 % 60)


def expected_stamp(at, zone_name, start=None, shift=None):
    zone = ZoneInfo(zone_name)
    seconds, nano = read_at(at, zone)
    if wall_at(seconds, zone) is None:
        raise ValueError("the moment's wall clock lies outside the years 1 to 9999")
    if start is not None and start.lower() in UNITS:
        seconds, nano = start_of(seconds, zone, start.lower()), 0
    if shift is not None:
        sums = read_shift(shift)
        if sums is None:
            return None
        seconds = shift_by(seconds, zone, sums)
        if seconds is None:
            return None
    return written(seconds, nano, zone)


# --- self-test ---------------------------------------------------------------

SELF_TEST = [
    # (at, zone, start, shift, expected)
    ("2024-09-08T12:00:00", "America/Santiago", "day", None,
     "2024-09-08T01:00:00.000000000-03:00"),
    ("2024-03-30T02:30:00", "Europe/Berlin", None, "+1d", "2024-03-31T03:30:00.000000000+02:00"),
    ("2024-03-30T12:00:00", "Europe/Berlin", None, "+1d", "2024-03-31T12:00:00.000000000+02:00"),
    ("2024-03-30T12:00:00", "Europe/Berlin", None, "+24h", "2024-03-31T13:00:00.000000000+02:00"),
    ("2024-10-26T02:30:00", "Europe/Berlin", None, "+1d", "2024-10-27T02:30:00.000000000+02:00"),
    ("2024-10-27T02:30:00+01:00", "Europe/Berlin", "hour", None,
     "2024-10-27T02:00:00.000000000+01:00"),
    ("2009-11-17T14:29:47-03:30", "America/St_Johns", "month", None,
     "2009-11-01T00:00:00.000000000-02:30"),
    ("2009-11-01T00:00:30-03:30", "America/St_Johns", "hour", None,
     "2009-11-01T00:00:00.000000000-03:30"),
    ("2024-10-27T02:30:00+01:00", "Europe/Berlin", None, "+1d-1d",
     "2024-10-27T02:30:00.000000000+01:00"),
    ("2024-03-09T12:00:00", "America/New_York", None, "+1d",
     "2024-03-10T12:00:00.000000000-04:00"),
    ("2024-03-09T12:00:00", "America/New_York", None, "+24h",
     "2024-03-10T13:00:00.000000000-04:00"),
    ("2024-01-31T10:00:00.5", "UTC", None, "+1mo", "2024-02-29T10:00:00.500000000+00:00"),
    ("2024-02-29T10:00:00", "UTC", None, "+1y", "2025-02-28T10:00:00.000000000+00:00"),
    ("2024-01-31T10:00:00", "UTC", None, "+1mo-1d", "2024-02-28T10:00:00.000000000+00:00"),
    ("2024-03-15T10:00:00", "Europe/Berlin", "month", "-1d",
     "2024-02-29T00:00:00.000000000+01:00"),
    ("2024-03-15T10:00:00", "Europe/Berlin", "month", "-1mo",
     "2024-02-01T00:00:00.000000000+01:00"),
    ("2025-01-01T10:00:00", "Europe/Berlin", "week", "-1w",
     "2024-12-23T00:00:00.000000000+01:00"),
    ("2024-03-01T10:00:00", "Europe/Berlin", "day", "-1d", "2024-02-29T00:00:00.000000000+01:00"),
    ("2024-08-20T10:00:00", "Europe/Berlin", "QUARTER", None,
     "2024-07-01T00:00:00.000000000+02:00"),
    ("2024-01-15T10:30:00.123", "Asia/Kathmandu", "hour", "+1d",
     "2024-01-16T10:00:00.000000000+05:45"),
    ("2024-01-31T23:59:59", "Asia/Kolkata", None, "+1mo", "2024-02-29T23:59:59.000000000+05:30"),
    ("2024-10-05T02:15:00", "Australia/Lord_Howe", None, "+1d",
     "2024-10-06T02:45:00.000000000+11:00"),
    ("2024-04-07T01:45:00+10:30", "Australia/Lord_Howe", "minute", None,
     "2024-04-07T01:45:00.000000000+10:30"),
    ("2011-12-29T12:00:00", "Pacific/Apia", None, "+1d", "2011-12-31T12:00:00.000000000+14:00"),
    ("2011-12-31T12:00:00", "Pacific/Apia", "week", None, "2011-12-26T00:00:00.000000000-10:00"),
    ("9999-12-30T00:00:00Z", "UTC", None, "+1d", "9999-12-31T00:00:00.000000000+00:00"),
    ("9999-12-31T00:00:00Z", "UTC", None, "+1d", None),
    ("9999-12-15T00:00:00Z", "UTC", None, "+1mo-30d", None),
    ("@1705314605.25", "UTC", "fortnight", "+0s", "2024-01-15T10:30:05.250000000+00:00"),
    ("0001-01-02T00:00:00", "UTC", "year", None, "0001-01-01T00:00:00.000000000+00:00"),
]

MALFORMED = ["", "1m", "+-1d", "1.5h", "1 d", " 1d", "1234567890s", "1d-", "d", "1mon",
             "\uff11d", "1\u017f"]


def self_test():
    failures = 0
    for at, zone, start, shift, expected in SELF_TEST:
        got = expected_stamp(at, zone, start, shift)
        if got != expected:
            failures += 1
            print("FAIL %s %s start=%s shift=%s: %s, expected %s"
                  % (at, zone, start, shift, got, expected))
    for text in MALFORMED:
        if expected_stamp("2024-01-15T10:30:00Z", "UTC", None, text) is not None:
            failures += 1
            print("FAIL shift %r is read" % text)
    for text in ["2024-03-31T02:30:00", "2024-13-01", "2024-01-15T24:00:00", "01/15/2024"]:
        try:
            expected_stamp(text, "Europe/Berlin")
            failures += 1
            print("FAIL moment %r is read" % text)
        except ValueError:
            pass
    total = len(SELF_TEST) + len(MALFORMED) + 4
    print("moment_reference: %d of %d checks passed" % (total - failures, total))
    return failures == 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(0 if self_test() else 1)
    sys.exit(__doc__)
