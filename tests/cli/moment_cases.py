# Black-box cases of the computed moments: -file:, -tz:, -start:, -shift: and
# the typed dates of -at:. Every case fixes its moment with -at: or a file's
# time, so none needs the fixed clock; the zones come from -tz:, which reads
# the same database on every platform.

import struct

ISO = ["-iso"]
ISO_NS = ["-date:%04d-%02d-%02d", "-decor:T", "-time:%02d:%02d:%02d", "-frac:.%3:09d",
          "-zone:%5:s"]
# The stamp, then the zone's abbreviation.
ISO_NAME = ISO + ["-zone:%5:s %4:s"]


def at(name, args, stdout, env=None, **extra):
    """A case whose moment comes from -at: or a file."""
    case = dict(name=name, args=args, stdout=stdout, clock=False, env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


def shift(at_text, amounts, zone, expected):
    return at("%s %s in %s" % (at_text, amounts, zone),
              ISO + ["-tz:" + zone, "-at:" + at_text, "-shift:" + amounts], expected.encode())


def start(at_text, unit, zone, expected):
    return at("%s -start:%s in %s" % (at_text, unit, zone),
              ISO + ["-tz:" + zone, "-at:" + at_text, "-start:" + unit], expected.encode())


def typed(language, text, expected):
    args = ISO + ["-at:" + text] + (["-lang:" + language] if language else [])
    return at("typed %s %r" % (language or "en-US", text), args, expected.encode())


# -shift: texts the reader refuses.
MALFORMED_SHIFTS = [
    "", " ", "1", "d", "+", "-", "+d", "1m", "1M", "+-1d", "-+1d", "++1d", "1.5h", "1,5h", "1d ",
    " 1d", "1 d", "1d 2h", "1d,2h", "1234567890d", "0x10d", "1dd", "1days", "1hour", "1mins",
    "1ms", "1d+", "1d-", "-1d+", "1mo-", "d1", "1y2", "\uff11d", "\u0661d", "*1d",
]

# -tz: names that are no zone, or no name at all.
UNKNOWN_ZONES = [
    "", "Mars/Olympus_Mons", "Europe", "Europe/", "/Europe/Berlin", "Europe//Berlin",
    "./UTC", "Europe/./Berlin", "../zoneinfo/UTC", "Europe/../UTC", "/usr/share/zoneinfo/UTC",
    "\\UTC", "C:\\zoneinfo\\UTC", "Europe\\Berlin", "UTC ", " UTC",
    "zone.tab", "tzdata.zi", "CET-1CEST", "GMT+1x", "W. Europe Standard Timex",
]

CASES = [
    # -tz: another zone, by its database name in any letter case
    at("-tz: Tokyo", ISO_NAME + ["-tz:Asia/Tokyo", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T19:30:05+09:00 JST"),
    at("-tz: New York in winter", ISO_NAME + ["-tz:America/New_York", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T05:30:05-05:00 EST"),
    at("-tz: Berlin in summer", ISO_NAME + ["-tz:Europe/Berlin", "-at:2024-07-01T12:00:00Z"],
       b"2024-07-01T14:00:00+02:00 CEST"),
    at("-tz: ignores ASCII case", ISO_NAME + ["-tz:eUROPE/bERLIN", "-at:2024-07-01T12:00:00Z"],
       b"2024-07-01T14:00:00+02:00 CEST"),
    at("-tz: Kolkata", ISO_NAME + ["-tz:Asia/Kolkata", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T16:00:05+05:30 IST"),
    at("-tz: Kathmandu", ISO_NAME + ["-tz:Asia/Kathmandu", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T16:15:05+05:45 +0545"),
    at("-tz: Lord Howe's half-hour daylight saving time",
       ISO_NAME + ["-tz:Australia/Lord_Howe", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T21:30:05+11:00 +11"),
    at("-tz: Lord Howe in its winter", ISO_NAME + ["-tz:Australia/Lord_Howe",
                                                   "-at:2024-07-15T10:30:05Z"],
       b"2024-07-15T21:00:05+10:30 +1030"),
    at("-tz: Etc/GMT-14 is fourteen hours east", ISO_NAME + ["-tz:Etc/GMT-14",
                                                             "-at:2024-01-15T10:30:05Z"],
       b"2024-01-16T00:30:05+14:00 +14"),
    at("-tz:UTC shows an offset, not Z", ISO_NAME + ["-tz:UTC", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T10:30:05+00:00 UTC"),
    at("-tz: a zone's history: Berlin's local mean time", ISO + ["-tz:Europe/Berlin",
                                                                 "-at:1890-01-01T00:00:00Z"],
       b"1890-01-01T00:53:28+00:53"),
    at("-tz: a zone's rule far in the future", ISO_NAME + ["-tz:America/New_York",
                                                           "-at:2400-07-04T12:00:00Z"],
       b"2400-07-04T08:00:00-04:00 EDT"),
    at("-tz: the whole -zone: piece", ["-tz:Asia/Kolkata", "-at:2024-01-15T10:30:05Z",
                                       "-zone:|%s|%d|%d|%s|%s", "-date:", "-decor:", "-time:"],
       b"|+|5|30|IST|+05:30"),
    at("-tz: a Windows zone name", ISO_NAME + ["-tz:W. Europe Standard Time",
                                               "-at:2024-07-01T12:00:00Z"],
       b"2024-07-01T14:00:00+02:00 CEST"),
    at("-tz: a Windows zone name in any letter case",
       ISO_NAME + ["-tz:tokyo standard time", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T19:30:05+09:00 JST"),
    at("-tz: a moment without offset is read in that zone",
       ISO + ["-tz:America/New_York", "-at:2024-01-15 10:30:05"], b"2024-01-15T10:30:05-05:00",
       {"TZ": "Europe/Berlin"}),
    at("-tz: a skipped local time is an invalid moment",
       ["-tz:Europe/Berlin", "-at:2024-03-31T02:30:00", "-date:", "-decor:", "-time:"],
       b"Invalid moment 2024-03-31T02:30:00\r\n"),
    at("-tz: replaces the local zone", ["-tz:Asia/Tokyo", "-at:2024-01-15T10:30:05Z"],
       b"20240115-193005", {"TZ": "America/New_York"}),
    at("-tz: after -utc wins", ISO + ["-utc", "-tz:Asia/Tokyo", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T19:30:05+09:00"),
    at("-utc after -tz: wins", ISO + ["-tz:Asia/Tokyo", "-utc", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T10:30:05Z"),
    at("-tz: the later one wins", ISO + ["-tz:Asia/Tokyo", "-at:2024-01-15T10:30:05Z",
                                         "-tz:Asia/Kolkata"],
       b"2024-01-15T16:00:05+05:30"),
    at("-tz: with an unknown name keeps the local zone",
       ISO + ["-tz:Mars/Olympus_Mons", "-at:2024-01-15T10:30:05Z"],
       b"Unknown time zone Mars/Olympus_Mons\r\n2024-01-15T11:30:05+01:00", {"TZ": "Europe/Berlin"}),
] + [
    at("-tz: unknown %r" % name, ["-tz:" + name, "-at:2024-01-15T10:30:05Z", "-utc"],
       ("Unknown time zone %s\r\n20240115-103005" % name).encode())
    for name in UNKNOWN_ZONES
] + [
    # a fixed offset east of UTC, no longer an unknown zone
    at("-tz: a fixed offset", ["-tz:+01:00", "-at:2024-01-15T10:30:05Z", "-utc"], b"20240115-103005"),
    at("-tz: a fixed offset in the stamp", ISO_NAME + ["-tz:+01:00", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T11:30:05+01:00 +01:00"),
] + [
    # -shift: months first (the day clamped), then days, then elapsed time
    shift("2024-01-31T10:00:00", "1mo", "UTC", "2024-02-29T10:00:00+00:00"),
    shift("2024-03-31T10:00:00", "-1mo", "UTC", "2024-02-29T10:00:00+00:00"),
    shift("2023-01-31T10:00:00", "1mo", "UTC", "2023-02-28T10:00:00+00:00"),
    shift("2024-02-29T10:00:00", "1y", "UTC", "2025-02-28T10:00:00+00:00"),
    shift("2024-02-29T10:00:00", "-1y", "UTC", "2023-02-28T10:00:00+00:00"),
    shift("2024-02-29T10:00:00", "4y", "UTC", "2028-02-29T10:00:00+00:00"),
    shift("2024-01-31T10:00:00", "+1mo-1d", "UTC", "2024-02-28T10:00:00+00:00"),
    shift("2024-01-31T10:00:00", "1y1mo", "UTC", "2025-02-28T10:00:00+00:00"),
    shift("2024-01-31T10:00:00", "13mo", "UTC", "2025-02-28T10:00:00+00:00"),
    shift("2024-01-31T10:00:00", "1y-1mo", "UTC", "2024-12-31T10:00:00+00:00"),
    shift("2024-03-15T10:00:00", "-1d12h", "UTC", "2024-03-13T22:00:00+00:00"),
    shift("2024-03-15T10:00:00", "1w1d", "UTC", "2024-03-23T10:00:00+00:00"),
    shift("2024-03-15T10:00:00", "1D2H3MIN4S", "UTC", "2024-03-16T12:03:04+00:00"),
    shift("2024-12-31T23:59:59", "1s", "UTC", "2025-01-01T00:00:00+00:00"),
    shift("2025-01-01T00:00:00", "-1d", "UTC", "2024-12-31T00:00:00+00:00"),
    shift("2024-03-15T10:00:00", "+1d-1d", "UTC", "2024-03-15T10:00:00+00:00"),
    shift("2024-03-15T10:00:00", "999999999s", "UTC", "2055-11-22T11:46:39+00:00"),
    shift("2024-03-15T10:00:00", "000000001d", "UTC", "2024-03-16T10:00:00+00:00"),
    # across daylight saving changes: +1d keeps the wall clock, +24h does not
    shift("2024-03-30T12:00:00", "1d", "Europe/Berlin", "2024-03-31T12:00:00+02:00"),
    shift("2024-03-30T12:00:00", "24h", "Europe/Berlin", "2024-03-31T13:00:00+02:00"),
    shift("2024-10-26T12:00:00", "1d", "Europe/Berlin", "2024-10-27T12:00:00+01:00"),
    shift("2024-10-26T12:00:00", "24h", "Europe/Berlin", "2024-10-27T11:00:00+01:00"),
    shift("2024-03-09T12:00:00", "1d", "America/New_York", "2024-03-10T12:00:00-04:00"),
    shift("2024-03-09T12:00:00", "24h", "America/New_York", "2024-03-10T13:00:00-04:00"),
    shift("2024-11-02T12:00:00", "1d", "America/New_York", "2024-11-03T12:00:00-05:00"),
    shift("2024-11-02T12:00:00", "24h", "America/New_York", "2024-11-03T11:00:00-05:00"),
    # a skipped wall time moves on by the gap; a doubled one is the earlier
    shift("2024-03-30T02:30:00", "1d", "Europe/Berlin", "2024-03-31T03:30:00+02:00"),
    shift("2024-10-26T02:30:00", "1d", "Europe/Berlin", "2024-10-27T02:30:00+02:00"),
    shift("2024-03-09T02:30:00", "1d", "America/New_York", "2024-03-10T03:30:00-04:00"),
    shift("2024-11-02T01:30:00", "1d", "America/New_York", "2024-11-03T01:30:00-04:00"),
    shift("2024-10-05T02:15:00", "1d", "Australia/Lord_Howe", "2024-10-06T02:45:00+11:00"),
    # elapsed time alone keeps the offset the moment has
    at("-shift: hours alone from the later of two equal wall times",
       ISO + ["-tz:Europe/Berlin", "-at:2024-10-27T02:30:00+01:00", "-shift:0d30min"],
       b"2024-10-27T03:00:00+01:00"),
    at("-shift: keeps the fraction", ISO_NS + ["-at:2024-01-31T10:00:00.123456789Z",
                                               "-shift:1mo1s"],
       b"2024-02-29T10:00:01.123456789+00:00"),
    at("-shift: the later one wins", ISO + ["-at:2024-01-15T10:30:05Z", "-shift:1d",
                                            "-shift:-1d"], b"2024-01-14T10:30:05+00:00"),
    at("-shift: beyond 9999", ISO + ["-at:9999-12-31T00:00:00Z", "-shift:1d"],
       b"Invalid shift 1d\r\n9999-12-31T00:00:00+00:00"),
    at("-shift: before 0001", ISO + ["-at:0001-01-01T00:00:00Z", "-shift:-1s"],
       b"Invalid shift -1s\r\n0001-01-01T00:00:00+00:00"),
    at("-shift: a huge sum", ISO + ["-at:2024-01-15T10:30:05Z",
                                    "-shift:999999999y999999999y999999999y"],
       b"Invalid shift 999999999y999999999y999999999y\r\n2024-01-15T10:30:05+00:00"),
] + [
    at("-shift: malformed %r" % text, ISO + ["-at:2024-01-15T10:30:05Z", "-shift:" + text],
       ("Invalid shift %s\r\n2024-01-15T10:30:05+00:00" % text).encode())
    for text in MALFORMED_SHIFTS
] + [
    # -start: back to the start of a unit on the zone's wall clock
    start("2024-05-15T10:30:05.5", "second", "UTC", "2024-05-15T10:30:05+00:00"),
    start("2024-05-15T10:30:05", "minute", "UTC", "2024-05-15T10:30:00+00:00"),
    start("2024-05-15T10:30:05", "hour", "UTC", "2024-05-15T10:00:00+00:00"),
    start("2024-05-15T10:30:05", "day", "UTC", "2024-05-15T00:00:00+00:00"),
    start("2024-05-15T10:30:05", "week", "UTC", "2024-05-13T00:00:00+00:00"),
    start("2024-05-13T00:00:00", "week", "UTC", "2024-05-13T00:00:00+00:00"),
    start("2024-05-19T23:59:59", "week", "UTC", "2024-05-13T00:00:00+00:00"),
    start("2025-01-01T10:00:00", "week", "UTC", "2024-12-30T00:00:00+00:00"),
    start("2021-01-03T10:00:00", "week", "UTC", "2020-12-28T00:00:00+00:00"),
    start("2024-05-15T10:30:05", "month", "UTC", "2024-05-01T00:00:00+00:00"),
    start("2024-05-15T10:30:05", "quarter", "UTC", "2024-04-01T00:00:00+00:00"),
    start("2024-03-31T23:59:59", "quarter", "UTC", "2024-01-01T00:00:00+00:00"),
    start("2024-12-31T23:59:59", "quarter", "UTC", "2024-10-01T00:00:00+00:00"),
    start("2024-05-15T10:30:05", "year", "UTC", "2024-01-01T00:00:00+00:00"),
    start("2024-05-15T10:30:05", "MONTH", "UTC", "2024-05-01T00:00:00+00:00"),
    start("2024-01-15T16:15:05", "hour", "Asia/Kathmandu", "2024-01-15T16:00:00+05:45"),
    start("2024-01-15T16:15:05", "day", "Asia/Kathmandu", "2024-01-15T00:00:00+05:45"),
    # a start that a change skips moves on by the gap
    start("2024-09-08T12:00:00", "day", "America/Santiago", "2024-09-08T01:00:00-03:00"),
    start("2024-03-31T03:30:00", "hour", "Europe/Berlin", "2024-03-31T03:00:00+02:00"),
    # a start that occurs twice keeps the moment's own offset, else the earlier
    start("2024-10-27T02:30:00+01:00", "hour", "Europe/Berlin", "2024-10-27T02:00:00+01:00"),
    start("2024-10-27T02:30:00+02:00", "hour", "Europe/Berlin", "2024-10-27T02:00:00+02:00"),
    start("2024-10-27T02:30:00+01:00", "day", "Europe/Berlin", "2024-10-27T00:00:00+02:00"),
    start("2024-10-27T03:30:00+01:00", "hour", "Europe/Berlin", "2024-10-27T03:00:00+01:00"),
    start("2024-04-07T01:50:00+10:30", "hour", "Australia/Lord_Howe", "2024-04-07T01:00:00+11:00"),
    at("-start:day in the local zone", ISO + ["-at:2024-01-15T10:30:05", "-start:day"],
       b"2024-01-15T00:00:00+01:00", {"TZ": "Europe/Berlin"}),
    at("-start:day under -utc", ISO + ["-at:2024-01-15T00:30:05+01:00", "-start:day", "-utc"],
       b"2024-01-14T00:00:00Z"),
    at("-start: drops the fraction", ISO_NS + ["-at:2024-01-15T10:30:05.999Z", "-start:second"],
       b"2024-01-15T10:30:05.000000000+00:00"),
] + [
    at("-start: invalid %r" % unit, ISO + ["-at:2024-01-15T10:30:05Z", "-start:" + unit],
       ("Invalid start %s\r\n2024-01-15T10:30:05+00:00" % unit).encode())
    for unit in ["", "days", "weeks", "s", "min", "m", "d", "dayx", " day", "day ", "fortnight",
                 "decade", "0", "d\u0430y"]
] + [
    # start first, then the shift, whatever the order in the list
    at("last day of last month", ["-date:%04d-%02d-%02d", "-decor:", "-time:",
                                  "-shift:-1d", "-start:month", "-at:2024-03-15T10:30:05"],
       b"2024-02-29"),
    at("first day of last month", ["-date:%04d-%02d-%02d", "-decor:", "-time:",
                                   "-start:month", "-shift:-1mo", "-at:2024-03-15T10:30:05"],
       b"2024-02-01"),
    at("Monday of last week", ["-date:%04d-%02d-%02d", "-decor:", "-time:",
                               "-start:week", "-shift:-1w", "-at:2024-01-03T10:30:05"],
       b"2023-12-25"),
    at("yesterday at midnight", ISO + ["-start:day", "-shift:-1d", "-at:2024-03-01T10:30:05"],
       b"2024-02-29T00:00:00+00:00"),
    at("start and shift in another zone", ISO + ["-tz:America/New_York", "-start:day",
                                                 "-shift:-1d", "-at:2024-03-11T10:30:05"],
       b"2024-03-10T00:00:00-05:00"),
    # every message in list order, before the unknown options
    at("messages in list order", ["-x", "-shift:1m", "-tz:Nowhere", "-y", "-start:eon",
                                  "-file:missing file", "-at:bad", "-lang:xx", "-date:",
                                  "-decor:", "-time:"],
       b"Invalid shift 1m\r\nUnknown time zone Nowhere\r\nInvalid start eon\r\n"
       b"Cannot read file missing file\r\nInvalid moment bad\r\nUnknown language xx\r\n"
       b"Unknown option -x\r\nUnknown option -y\r\n"),
] + [
    # -at: also reads a date as people and %DATE% type it, in the language's order
    typed(None, "01/15/2024", "2024-01-15T00:00:00+00:00"),
    typed(None, "1/5/2024", "2024-01-05T00:00:00+00:00"),
    typed(None, "Mon 01/15/2024", "2024-01-15T00:00:00+00:00"),
    typed(None, "01/15/2024 10:30", "2024-01-15T10:30:00+00:00"),
    typed(None, "Mon 01/15/2024 10:30:05.12", "2024-01-15T10:30:05+00:00"),
    typed(None, "01-15-2024", "2024-01-15T00:00:00+00:00"),
    typed(None, "01.15.2024", "2024-01-15T00:00:00+00:00"),
    typed(None, "01 15 2024", "2024-01-15T00:00:00+00:00"),
    typed("pt-BR", "15/01/2024", "2024-01-15T00:00:00+00:00"),
    typed("de-DE", "15.01.2024", "2024-01-15T00:00:00+00:00"),
    typed("de-DE", "15.01.2024  9:05:07,12", "2024-01-15T09:05:07+00:00"),
    typed("de-DE", "Mo 15.01.2024", "2024-01-15T00:00:00+00:00"),
    typed("hu-HU", "2024.01.15.", "2024-01-15T00:00:00+00:00"),
    typed("hu-HU", "2024.01.15. 10:30:05", "2024-01-15T10:30:05+00:00"),
    typed("zh-CN", "2024/01/15 \u5468\u4e00", "2024-01-15T00:00:00+00:00"),
    typed("zh-CN", "2024/1/15 10:30", "2024-01-15T10:30:00+00:00"),
    at("typed date: the fraction", ISO_NS + ["-lang:de-DE", "-at:15.01.2024 10:30:05,5"],
       b"2024-01-15T10:30:05.500000000+00:00"),
    at("typed date in the stamp's zone", ISO + ["-tz:Europe/Berlin", "-at:01/15/2024 10:30"],
       b"2024-01-15T10:30:00+01:00"),
    at("typed date: -lang: after -at:", ISO + ["-at:15.01.2024", "-lang:de-DE"],
       b"2024-01-15T00:00:00+00:00"),
] + [
    at("typed date refused: %r%s" % (text, " " + " ".join(lang) if lang else ""),
       ["-date:%04d", "-decor:", "-time:", "-at:" + text] + lang,
       ("Invalid moment %s\r\n" % text).encode() + b"2024", clock=True)
    for text, lang in [
        ("13/15/2024", []), ("01/32/2024", []), ("02/30/2024", []), ("01/15/24", []),
        ("15.01.2024", []), ("01/15/2024/", []), ("001/15/2024", []), ("01/15/02024", []),
        ("01//15/2024", []), ("01/15/2024 25:00", []), ("01/15/2024 10", []),
        ("01/15/2024 10:3", []), ("01/15/2024 10:30:05.", []), ("01/15/2024+01:00", []),
        ("Mon Tue 01/15/2024", []), ("2024/01/15", []), ("01/15/2024Z", []),
        ("01/15/2024", ["-lang:de-DE"]), ("2024.01.15", ["-lang:de-DE"]),
        ("15.01.2024", ["-lang:hu-HU"]), ("01/15/2024 10:30:05.1234567890", []),
        ("01/15/2024", ["-lang:pt-BR"]),
    ]
]
# A weekday alone, once refused, is a relative text: the first such day on or
# after today (the fixed clock's Monday is today).
CASES += [at("a weekday alone is the first on or after today", ISO + ["-at:Mon"],
             b"2024-01-15T00:00:00+00:00", clock=True,
             fixed_clock="the weekday is counted from the fixed clock's day in UTC")]


# -file: a file's or folder's modification time, with its fraction (Windows
# keeps 100-nanosecond units).
STAMPED_NS = 1709618828 * 10**9 + 123456789   # 2024-03-05T06:07:08.123456789Z
FOLDER_NS = 1672628645 * 10**9                 # 2023-01-02T03:04:05Z


def file_case(name, args, stdout, **extra):
    return at(name, args, stdout, in_folder=True,
              files={"stamped.log": b"x", "backups": None, "r\u00e9sum\u00e9 2024.txt": b"x"},
              mtimes={"stamped.log": STAMPED_NS, "backups": FOLDER_NS,
                      "r\u00e9sum\u00e9 2024.txt": FOLDER_NS}, **extra)


CASES += [
    file_case("-file: a file's time with nanoseconds", ISO_NS + ["-file:stamped.log"],
              b"2024-03-05T06:07:08.123456789+00:00",
              stdout_windows=b"2024-03-05T06:07:08.123456700+00:00"),
    file_case("-file: a folder's time", ISO + ["-file:backups"], b"2023-01-02T03:04:05+00:00"),
    file_case("-file: a name with blanks and non-ASCII letters",
              ISO + ["-file:r\u00e9sum\u00e9 2024.txt"], b"2023-01-02T03:04:05+00:00"),
    file_case("-file: a link is followed", ISO + ["-file:latest"], b"2023-01-02T03:04:05+00:00",
              links={"latest": "backups"}, posix_only="the test makes a POSIX symbolic link"),
    file_case("-file: in another zone", ISO + ["-tz:Asia/Tokyo", "-file:stamped.log"],
              b"2024-03-05T15:07:08+09:00"),
    file_case("-file: with -start: and -shift:", ISO + ["-file:stamped.log", "-start:day",
                                                        "-shift:-1d"],
              b"2024-03-04T00:00:00+00:00"),
    file_case("-file: after -at: wins", ISO + ["-at:2024-01-15T10:30:05Z", "-file:stamped.log"],
              b"2024-03-05T06:07:08+00:00"),
    file_case("-at: after -file: wins", ISO + ["-file:stamped.log", "-at:2024-01-15T10:30:05Z"],
              b"2024-01-15T10:30:05+00:00"),
    file_case("-file: a missing file", ISO + ["-file:nothing here.txt",
                                              "-at:2024-01-15T10:30:05Z"],
              b"Cannot read file nothing here.txt\r\n2024-01-15T10:30:05+00:00"),
    file_case("-file: a missing file: the clock", ["-file:nothing here.txt"],
              b"Cannot read file nothing here.txt\r\n20240115-103005", clock=True),
    file_case("-file: an empty path", ["-file:"], b"Cannot read file \r\n20240115-103005",
              clock=True),
]


def tzif(offsets, footer):
    """A version 2 TZif file without changes: the types' offsets (seconds east, the first holds
    before any change) and the footer's TZ rule."""
    def block(size):
        names = b"".join(b"T%d\0" % i for i in range(len(offsets)))
        header = b"TZif2" + b"\0" * 15 + struct.pack(">6l", 0, 0, 0, 0, len(offsets), len(names))
        types = b"".join(struct.pack(">lBB", offset, 0, 4 * i) for i, offset in enumerate(offsets))
        return header + types + names
    return block(4) + block(8) + b"\n" + footer + b"\n"


# A zone of the system's database (TZDIR) whose offset reaches a day or more: TZif data and TZ
# rules allow offsets up to 25:59:59, which no RFC 3339 stamp can write (hours 00-23). Such a zone
# is not used: "Unknown time zone" and the local zone, as for any name without a usable zone.
WIDE_ZONES = {
    "zones": None, "zones/Test": None,
    "zones/Test/Daylight25": tzif([86400], b"IST-24IDT,M4.4.4/26,0"),
    "zones/Test/Standard24": tzif([86400], b"IST-24"),
    "zones/Test/West24": tzif([-86400], b"<-24>24"),
    "zones/Test/Widest": tzif([86399], b"<+235959>-23:59:59"),
    "zones/Test/WidestWest": tzif([-86399], b"<-235959>23:59:59"),
    "zones/Europe": None,
    "zones/Europe/Berlin": tzif([86400], b"IST-24"),
}


def wide_zone(name, stdout):
    return at("-tz: a database zone %s" % name, ISO + ["-tz:" + name, "-at:2024-05-16T10:30:05Z"],
              stdout, {"TZ": "UTC", "TZDIR": "zones"}, in_folder=True, files=WIDE_ZONES,
              posix_only="the Windows build has the built-in copy only")


CASES += [
    wide_zone("Test/Daylight25", b"Unknown time zone Test/Daylight25\r\n2024-05-16T10:30:05+00:00"),
    wide_zone("Test/Standard24", b"Unknown time zone Test/Standard24\r\n2024-05-16T10:30:05+00:00"),
    wide_zone("Test/West24", b"Unknown time zone Test/West24\r\n2024-05-16T10:30:05+00:00"),
    wide_zone("Test/Widest", b"2024-05-17T10:30:04+23:59"),
    wide_zone("Test/WidestWest", b"2024-05-15T10:30:06-23:59"),
    # The built-in copy answers for a zone it has.
    wide_zone("Europe/Berlin", b"2024-05-16T12:30:05+02:00"),
]


# A relative path of 300 characters, five folders deep: beyond the 260 that
# the Windows file APIs take where long paths are not enabled.
DEEP_FOLDERS = "/".join("folder-%d-%s" % (level, "x" * 46) for level in range(5))
DEEP_FILE = DEEP_FOLDERS + "/" + "stamped".ljust(300 - len(DEEP_FOLDERS) - 5, "-") + ".log"
assert len(DEEP_FILE) == 300

CASES += [
    at("-file: a path of 300 characters", ISO + ["-file:" + DEEP_FILE],
       b"2024-03-05T06:07:08+00:00", in_folder=True, files={DEEP_FILE: b"x"},
       mtimes={DEEP_FILE: STAMPED_NS}),
]
