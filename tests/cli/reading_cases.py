# Black-box cases of the forms -at: reads beyond ISO 8601, @SECONDS and the
# typed date, each shown with -iso -utc: the program's stamps, ISO 8601's
# basic format, mail and HTTP dates, ctime and date, web server logs, syslog
# (its year from the fixed clock, 2024-01-15T10:30:05Z), dates in words in
# English and the -lang: language, the twelve-hour clock; their near misses;
# and -from:, the zone of dates read without an offset, across zones and the
# changes of daylight saving time.
ISO_UTC = ["-iso", "-utc"]
CLOCK = "the syslog year is the fixed clock's, 2024-01-15T10:30:05Z"


def reads(text, shown, lang=None, env=None, **extra):
    """-at:TEXT shows the moment as -iso -utc."""
    args = ISO_UTC + ["-at:" + text] + (["-lang:" + lang] if lang else [])
    case = dict(name="reads %r%s" % (text, " " + lang if lang else ""), args=args,
                stdout=shown.encode(), clock=False, env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


def refused(text, lang=None):
    """-at:TEXT is an invalid moment; the stamp shows the pieces alone."""
    args = ["-date:", "-decor:", "-time:x", "-at:" + text] + (["-lang:" + lang] if lang else [])
    return dict(name="refuses %r%s" % (text, " " + lang if lang else ""), args=args,
                stdout=("Invalid moment %s\r\nx" % text).encode(), clock=False,
                env={"TZ": "UTC"})


def syslog(text, shown, extra_args=()):
    """A syslog date, its year from the fixed clock."""
    return dict(name="syslog %r %s" % (text, " ".join(extra_args)),
                args=ISO_UTC + list(extra_args) + ["-at:" + text], stdout=shown.encode(),
                env={"TZ": "UTC"}, fixed_clock=CLOCK)


CASES = [
    # the program's stamps and ISO 8601's basic format
    reads("20240115-103005", "2024-01-15T10:30:05Z"),
    reads("2024-01-15--10:30:05", "2024-01-15T10:30:05Z"),
    reads("20240115T103005", "2024-01-15T10:30:05Z"),
    reads("20240115T103005.123+0100", "2024-01-15T09:30:05Z"),
    reads("20240115T103005,5-05:30", "2024-01-15T16:00:05Z"),
    reads("20240115T1030Z", "2024-01-15T10:30:00Z"),
    reads("20240115", "2024-01-15T00:00:00Z"),
    reads("20240115-103005 ", "2024-01-15T10:30:05Z"),
    reads("2024-01-15 10:30", "2024-01-15T10:30:00Z"),
    # mail and HTTP
    reads("Mon, 15 Jan 2024 10:30:05 +0100", "2024-01-15T09:30:05Z"),
    reads("Mon, 15 Jan 2024 10:30:05 GMT", "2024-01-15T10:30:05Z"),
    reads("15 Jan 2024 10:30 EST", "2024-01-15T15:30:00Z"),
    reads("Fri,  5 Jul 2024 10:30:05 PDT", "2024-07-05T17:30:05Z"),
    # ctime and date in the C locale
    reads("Mon Jan 15 10:30:05 2024", "2024-01-15T10:30:05Z"),
    reads("Fri Jan  5 10:30:05 2024", "2024-01-05T10:30:05Z"),
    reads("Mon Jan 15 10:30:05 UTC 2024", "2024-01-15T10:30:05Z",
          env={"TZ": "Europe/Berlin"}),
    # Common Log Format
    reads("15/Jan/2024:10:30:05 +0100", "2024-01-15T09:30:05Z"),
    # dates in words
    reads("15 January 2024", "2024-01-15T00:00:00Z"),
    reads("15-Jan-2024", "2024-01-15T00:00:00Z"),
    reads("January 15, 2024", "2024-01-15T00:00:00Z"),
    reads("Jan 15 2024 10:30:05.25", "2024-01-15T10:30:05Z"),
    reads("Monday, 15 January 2024 10:30", "2024-01-15T10:30:00Z"),
    reads("15. Januar 2024", "2024-01-15T00:00:00Z", "de-DE"),
    reads("Freitag, 15. MÄRZ 2024", "2024-03-15T00:00:00Z", "de-DE"),
    reads("15 January 2024", "2024-01-15T00:00:00Z", "de-DE"),
    reads("2024. január 15.", "2024-01-15T00:00:00Z", "hu-HU"),
    reads("15 juin 2024 10:30", "2024-06-15T10:30:00Z", "fr-FR"),
    # names fold to upper case and back: a dotless i reads as i, as under -in:
    reads("15 Aprıl 2024", "2024-04-15T00:00:00Z"),
    dict(name="reads '15 Aprıl 2024' by a layout",
         args=ISO_UTC + ["-in:%3:d %2:Month %1:d", "-at:15 Aprıl 2024"],
         stdout=b"2024-04-15T00:00:00Z", clock=False, env={"TZ": "UTC"}),
    # the twelve-hour clock
    reads("01/15/2024  10:30 PM", "2024-01-15T22:30:00Z"),
    reads("01/15/2024 12:05 a.m.", "2024-01-15T00:05:00Z"),
    reads("January 15, 2024 12:00 pm", "2024-01-15T12:00:00Z"),
    reads("15.01.2024 10:30PM", "2024-01-15T22:30:00Z", "de-DE"),
    # syslog: the clock's year, or the one before when more than a day ahead
    syslog("Jan 15 10:30:05", "2024-01-15T10:30:05Z"),
    syslog("Jan 16 10:30:05", "2024-01-16T10:30:05Z"),
    syslog("Jan 16 10:30:06", "2023-01-16T10:30:06Z"),
    syslog("Dec 31 23:59:59.5", "2023-12-31T23:59:59Z"),
    # the year of the clock on the wall of the reading zone: in Tokyo it is
    # 19:30:05 on 15 January
    syslog("Jan 16 19:30:05", "2024-01-16T10:30:05Z", ["-from:Asia/Tokyo"]),
    syslog("Jan 16 19:30:06", "2023-01-16T10:30:06Z", ["-from:Asia/Tokyo"]),
] + [refused(text, lang) for text, lang in [
    # a weekday the date does not have
    ("Tue, 15 Jan 2024 10:30:05 +0100", None), ("Tue Jan 15 10:30:05 2024", None),
    ("Tuesday, 15 January 2024", None), ("Dienstag, 15. Januar 2024", "de-DE"),
    # 29 February of 2023, and other days that do not exist
    ("29 February 2023", None), ("20230229", None), ("Feb 29 2023", None),
    ("30 February 2024", None), ("31/Apr/2024:10:30:05 +0100", None),
    # 24:00
    ("15 January 2024 24:00", None), ("20240115T240000", None), ("2024-01-15 24:00", None),
    ("01/15/2024 13:30 PM", None),
    # two-digit years
    ("15 Jan 24", None), ("Mon, 15 Jan 24 10:30:05 +0100", None), ("240115", None),
    # a month name of another language
    ("15. Januar 2024", None), ("15 janvier 2024", "de-DE"),
    # trailing text
    ("15 January 2024 x", None), ("20240115-103005 x", None), ("Jan 15 10:30:05 host", None),
    ("01/15/2024 10:30 PM CET", None),
]] + [
    # -from: the zone of a date without an offset; the stamp in another
    dict(name="-from: New York shown in Berlin",
         args=["-iso", "-tz:Europe/Berlin", "-from:America/New_York", "-at:2024-01-15 10:30"],
         stdout=b"2024-01-15T16:30:00+01:00", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: before -tz:, the order does not count",
         args=["-iso", "-from:America/New_York", "-tz:Europe/Berlin", "-at:15 January 2024 10:30"],
         stdout=b"2024-01-15T16:30:00+01:00", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: a text with an offset keeps it",
         args=["-iso", "-utc", "-from:America/New_York", "-at:Mon, 15 Jan 2024 10:30:05 +0100"],
         stdout=b"2024-01-15T09:30:05Z", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: epoch seconds are no date",
         args=["-iso", "-utc", "-from:Asia/Tokyo", "-at:@1705314605"],
         stdout=b"2024-01-15T10:30:05Z", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: the clock is not read in it",
         args=["-iso", "-utc", "-from:Asia/Tokyo"],
         stdout=b"2024-01-15T10:30:05Z", env={"TZ": "UTC"},
         fixed_clock="the stamp shows the fixed clock in UTC"),
    dict(name="-from: without -tz: the local zone shows it",
         args=["-iso", "-from:UTC", "-at:20240115-103005"],
         stdout=b"2024-01-15T11:30:05+01:00", clock=False, env={"TZ": "Europe/Berlin"}),
    # across the changes of daylight saving time in Berlin
    dict(name="-from: Berlin the day before summer time",
         args=["-iso", "-utc", "-from:Europe/Berlin", "-at:30 March 2024 02:30"],
         stdout=b"2024-03-30T01:30:00Z", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: Berlin after the clocks went forward",
         args=["-iso", "-utc", "-from:Europe/Berlin", "-at:31 March 2024 03:30"],
         stdout=b"2024-03-31T01:30:00Z", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: Berlin in the skipped hour",
         args=["-date:", "-decor:", "-time:x", "-from:Europe/Berlin", "-at:31 March 2024 02:30"],
         stdout=b"Invalid moment 31 March 2024 02:30\r\nx", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: Berlin in the doubled hour, the first",
         args=["-iso", "-utc", "-from:Europe/Berlin", "-at:20241027T023000"],
         stdout=b"2024-10-27T00:30:00Z", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: New York in summer shown in Berlin in winter time",
         args=["-iso", "-tz:Europe/Berlin", "-from:America/New_York", "-at:Mar 20 2024 10:30"],
         stdout=b"2024-03-20T15:30:00+01:00", clock=False, env={"TZ": "UTC"}),
    dict(name="-from: -until: is read in it",
         args=["-date:", "-decor:", "-time:", "-utc", "-from:Asia/Tokyo",
               "-at:2024-01-15T00:00:00Z", "-until:2024-01-15 09:00", "-span:%14:s"],
         stdout=b"PT0S", clock=False, env={"TZ": "UTC"}),
    # a bad name: the message line, and the stamp's zone reads the date
    dict(name="-from: unknown zone",
         args=["-iso", "-tz:Europe/Berlin", "-from:Nowhere/Else", "-at:2024-01-15 10:30"],
         stdout=b"Unknown time zone Nowhere/Else\r\n2024-01-15T10:30:00+01:00", clock=False,
         env={"TZ": "UTC"}),
    dict(name="-from: the later of two",
         args=["-iso", "-utc", "-from:Asia/Tokyo", "-from:America/New_York",
               "-at:2024-01-15 10:30"],
         stdout=b"2024-01-15T15:30:00Z", clock=False, env={"TZ": "UTC"}),
]
