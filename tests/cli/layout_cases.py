# Black-box cases of -in:: moments read by an exact layout before the forms,
# in -at:, -until: and -since:, with names in several languages, numerals, the
# twelve-hour clock and offsets; the texts that go on to the forms; layouts
# that do not compile and their message lines among the others. The stamps
# print in UTC (TZ=UTC) unless a case names a zone.

ISO = ["-iso"]
YEAR_ONLY = ["-date:%04d", "-decor:", "-time:"]


def at(name, args, stdout, env=None, **extra):
    """A case whose moment comes from -at:, so that the clock plays no part."""
    case = dict(name=name, args=args, stdout=stdout, clock=False, env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


def reads(layout, text, expected, *more):
    """-in:LAYOUT reads -at:TEXT as the moment of the ISO stamp `expected`."""
    return at("%r reads %r%s" % (layout, text, " " + " ".join(more) if more else ""),
              ISO + ["-in:" + layout, "-at:" + text] + list(more), expected.encode())


def refused(layout, text, *more):
    """Neither the layout nor a form reads the text: the clock's stamp."""
    return at("%r refuses %r%s" % (layout, text, " " + " ".join(more) if more else ""),
              YEAR_ONLY + ["-in:" + layout, "-at:" + text] + list(more),
              ("Invalid moment %s\r\n2024" % text).encode(), clock=True)


def syslog(text, expected, *more):
    """A text without a year: the clock's (2024-01-15 10:30:05 UTC) year in
    the zone it is read in, or the year before."""
    case = reads("%2:Mon %3:2d %4:02d:%02d:%02d", text, expected, *more)
    case.update(clock=True, fixed_clock="the year of a text without one comes from the clock")
    return case


CASES = [
    # The stamp layout read back, and a file name's digits.
    reads("%3:02d.%2:02d.%1:d %4:02d:%02d", "15.01.2024 10:30", "2024-01-15T10:30:00+00:00"),
    reads("%04d%02d%02d_%02d%02d", "20240115_1030", "2024-01-15T10:30:00+00:00"),
    reads("%1:d-%2:d-%3:dT%4:d:%d:%d.%d%s", "2024-01-15T10:30:05.25+01:00",
          "2024-01-15T09:30:05+00:00"),
    # Widths: at most that many characters, blanks before the digits.
    reads("%2:2d/%3:2d/%1:d %4:2d:%02d", " 1/ 5/2024  9:05", "2024-01-05T09:05:00+00:00"),
    reads("%4d%2d%2d", "2024 1 5", "2024-01-05T00:00:00+00:00"),
    # Names: the -lang: language's full or short names, any case; English
    # without -lang:.
    reads("%3:d %2:Month %1:d", "15 january 2024", "2024-01-15T00:00:00+00:00"),
    reads("%3:d-%2:Mon-%1:d", "15-JAN-2024", "2024-01-15T00:00:00+00:00"),
    reads("%3:d. %2:Month %1:d", "15. März 2024", "2024-03-15T00:00:00+00:00", "-lang:de-DE"),
    reads("%3:d. %2:Month %1:d", "15. MÄRZ 2024", "2024-03-15T00:00:00+00:00", "-lang:de-DE"),
    reads("%3:d. %2:Month %1:d", "1. ČERVENEC 2024", "2024-07-01T00:00:00+00:00", "-lang:cs-CZ"),
    reads("%3:d %2:mon %1:d", "4 июль 2024", "2024-07-04T00:00:00+00:00", "-lang:ru-RU"),
    reads("%1:d年%2:Month%3:d日", "2024年七月4日", "2024-07-04T00:00:00+00:00", "-lang:zh-CN"),
    reads("%9:Day %3:d %2:Month %1:d", "SALI 16 OCAK 2024", "2024-01-16T00:00:00+00:00",
          "-lang:tr-TR"),
    reads("%9:Day, %3:d %2:Mon %1:d", "Monday, 15 Jan 2024", "2024-01-15T00:00:00+00:00"),
    # Numerals.
    reads("%3:d.%2:R.%1:d", "15.iv.2024", "2024-04-15T00:00:00+00:00"),
    reads("%1:R-%2:d-%3:d", "MMXXIV-1-15", "2024-01-15T00:00:00+00:00"),
    reads("%3:a/%2:d/%1:d", "o/1/2024", "2024-01-15T00:00:00+00:00"),
    # The twelve-hour clock and its marker; an hour read by d with one.
    reads("%2:02d/%02d/%1:04d  %4:tw:%02d %10:s", "01/15/2024  10:30 PM",
          "2024-01-15T22:30:00+00:00"),
    reads("%1:d-%d-%d %4:tw%10:s", "2024-1-15 12a.m.", "2024-01-15T00:00:00+00:00"),
    reads("%1:d-%d-%d %4:d:%d %10:s", "2024-1-15 12:05 pm", "2024-01-15T12:05:00+00:00"),
    # Offsets; a moment without one is in the stamp's zone.
    reads("%3:d/%2:Mon/%1:d:%4:d:%5:d:%6:d %8:s", "15/Jan/2024:10:30:05 +0100",
          "2024-01-15T09:30:05+00:00"),
    reads("%1:4d%2:02d%3:02d %4:d %8:s", "20240115 10 -03", "2024-01-15T13:00:00+00:00"),
    reads("%3:02d.%2:02d.%1:d %4:02d:%02d", "15.01.2024 10:30", "2024-01-15T10:30:00+01:00",
          "-tz:Europe/Berlin"),
    reads("%3:02d.%2:02d.%1:d %4:02d:%02d %8:s", "15.01.2024 10:30 Z", "2024-01-15T11:30:00+01:00",
          "-tz:Europe/Berlin"),
    # -from: names the zone of a moment without offset, the layout's too.
    reads("%3:d.%2:d.%1:d_%4:d:%02d", "15.1.2024_10:30", "2024-01-15T16:30:00+01:00",
          "-tz:Europe/Berlin", "-from:America/New_York"),
    reads("%3:d.%2:d.%1:d_%4:d:%02d %8:s", "15.1.2024_10:30 +01:00", "2024-01-15T10:30:00+01:00",
          "-tz:Europe/Berlin", "-from:America/New_York"),
    # A blank reads one or more blanks; other characters themselves, ASCII
    # case ignored; "%%" a percent sign.
    reads("%d-%d-%d %d:%d", "2024-01-15 \t 10:30", "2024-01-15T10:30:00+00:00"),
    reads("%d-%d-%dT%d:%d", "2024-01-15t10:30", "2024-01-15T10:30:00+00:00"),
    reads("%%%1:d", "%2024", "2024-01-01T00:00:00+00:00"),
    # A text the layout does not read goes on to the forms.
    reads("%3:02d.%2:02d.%1:d", "2024-01-15T10:30:05", "2024-01-15T10:30:05+00:00"),
    reads("%d-%d-%d", "2024-01-15 10:30:05", "2024-01-15T10:30:05+00:00"),
    reads("%d/%d/%d", "01/15/2024", "2024-01-15T00:00:00+00:00"),
    # -in: anywhere in the list, and -lang: after it.
    at("-in: after -at:", ISO + ["-at:15. März 2024", "-in:%3:d. %2:Month %1:d", "-lang:de-DE"],
       b"2024-03-15T00:00:00+00:00"),
    # -until: and -since: read by the layout as well.
    at("-until: by the layout", ["-at:2024-01-15T00:00:00", "-in:%3:d.%2:d.%1:d", "-until:20.1.2024",
                                 "-span:%9:lld"] + YEAR_ONLY, b"20245"),
    at("-since: by the layout", ["-at:2024-01-15T00:00:00", "-in:%3:d.%2:d.%1:d", "-since:10.1.2024",
                                 "-span:%9:lld"] + YEAR_ONLY, b"20245"),
    # The year of a text without one.
    syslog("Jan 16 10:30:05", "2024-01-16T10:30:05+00:00"),
    syslog("Jan 16 10:30:06", "2023-01-16T10:30:06+00:00"),
    syslog("Dec 31 23:59:59", "2023-12-31T23:59:59+00:00"),
    syslog("Jan  1 00:00:00", "2024-01-01T00:00:00+00:00"),
    syslog("Jan 16 19:30:05", "2024-01-16T19:30:05+09:00", "-tz:Asia/Tokyo"),
    syslog("Jan 16 19:30:06", "2023-01-16T19:30:06+09:00", "-tz:Asia/Tokyo"),
    # The clock on the wall clock of -from:'s zone: 19:30:05 in Tokyo, shown in UTC.
    syslog("Jan 16 19:30:06", "2023-01-16T10:30:06+00:00", "-from:Asia/Tokyo"),
] + [
    # Texts that neither the layout nor a form reads.
    refused(layout, text, *more) for layout, text, more in [
        ("%d-%d-%d", "2023-02-29", []),
        ("%d-%d-%d", "2024-01-15x", []),
        ("%d-%d-%d %d:%d", "2024-01-15 24:00", []),
        ("%3:d.%2:d.%1:d", "15.1.24x", []),
        ("%3:d %2:Month %1:d", "15 Januar 2024", []),
        ("%3:d_%2:Month_%1:d", "15_January_2024", ["-lang:de-DE"]),
        ("%9:Dy %3:d %2:Mon %1:d", "Tu 15 Jan 2024", []),
        ("%9:d %3:d.%2:d.%1:d", "2 15.1.2024", []),
        ("%3:d.%2:R.%1:d", "15.IIII.2024", []),
        ("%4:tw:%02d %10:s", "13:05 PM", []),
        ("%4:d:%02d %10:s", "0:05 AM", []),
        ("%4:d:%02d %8:s", "10:30 +24:00", []),
        ("%6:d.%7:d", "5.1234567891", []),
    ]
] + [
    # Layouts that do not compile: the message line, and no layout is used.
    at("invalid layout %r" % layout, YEAR_ONLY + ["-at:2024-01-15T10:30:05", "-in:" + layout],
       ("Invalid layout %s\r\n2024" % layout).encode())
    for layout in ["", "%x", "%lld", "%11:d", "%0:d", "%10:d%d", "%*d", "%~none~d", "%5<d",
                   "%5>d", "%5=d", "%[1:a;b]s", "%-2d", "%4:tw", "%1:Month", "%2:s", "%8:d",
                   "15.01.2024", "%d%"]
] + [
    at("a layout that does not compile reads nothing",
       YEAR_ONLY + ["-in:%3:d.%2:d.%1:x", "-at:15.1.2024"],
       b"Invalid layout %3:d.%2:d.%1:x\r\nInvalid moment 15.1.2024\r\n2024", clock=True),
    at("message lines in list order",
       YEAR_ONLY + ["-at:bad", "-in:%q", "-tz:Nowhere", "-x"],
       b"Invalid moment bad\r\nInvalid layout %q\r\nUnknown time zone Nowhere\r\n"
       b"Unknown option -x\r\n2024", clock=True),
    at("the later -in: counts", ISO + ["-in:%x", "-in:%3:d.%2:d.%1:d", "-at:15.1.2024"],
       b"2024-01-15T00:00:00+00:00"),
]
