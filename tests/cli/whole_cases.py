# Black-box cases of dates read whole or not at all: what may continue a date
# (offsets, UTC and its names, the mail zones, the reading zone's own
# abbreviations, fractions, seconds), ISO 8601's and RFC 3339's other
# spellings, the formats other programs write, a time alone, and the blanks,
# CR and LF around a moment's text; each under -at: (shown as -iso -utc with
# microseconds) and at a line's start under -convert, where a line whose date
# cannot be read whole is left as it is. A zone abbreviation reads in a zone
# of the database (-from:, -tz:): Windows names the local zone otherwise.
SHOWN = ["-frac:.%2:06d", "-iso", "-utc"]
CLOCK = "a time alone or a date without a year takes the fixed clock's day"


def reads(text, shown, args=(), env=None, **extra):
    """-at:TEXT shows the moment as -iso -utc with microseconds."""
    case = dict(name="reads %r %s" % (text, " ".join(args)),
                args=SHOWN + list(args) + ["-at:" + text], stdout=shown.encode(), clock=False,
                env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


def refused(text, args=(), env=None):
    """-at:TEXT is an invalid moment; the stamp shows the pieces alone."""
    return dict(name="refuses %r %s" % (text, " ".join(args)),
                args=["-date:", "-decor:", "-time:x"] + list(args) + ["-at:" + text],
                stdout=("Invalid moment %s\r\nx" % text).encode(), clock=False,
                env=dict(env or {"TZ": "UTC"}))


def converts(name, lines, shown, args=(), env=None, **extra):
    """-iso -convert in New York unless env says otherwise."""
    case = dict(name="-convert: " + name, args=["-iso", "-convert"] + list(args),
                stdin=lines.encode(), stdout=shown.encode(), clock=False,
                env=dict(env or {"TZ": "America/New_York"}))
    case.update(extra)
    return case


BERLIN = {"TZ": "Europe/Berlin"}

CASES = [
    # ISO 8601 and RFC 3339: minutes without seconds, a comma, short offsets,
    # lower-case t and z, a blank for T, one blank before the offset or zone
    reads("2024-01-15T10:30", "2024-01-15T10:30:00.000000Z"),
    reads("2024-01-15T10:30Z", "2024-01-15T10:30:00.000000Z"),
    reads("2024-01-15 10:30Z", "2024-01-15T10:30:00.000000Z"),
    reads("2024-01-15T10:30-05", "2024-01-15T15:30:00.000000Z"),
    reads("2024-01-15T10:30+05:30", "2024-01-15T05:00:00.000000Z"),
    reads("2024-01-15t10:30:05z", "2024-01-15T10:30:05.000000Z"),
    reads("2024-01-15t10:30:05", "2024-01-15T10:30:05.000000Z"),
    reads("2024-01-15T10:30:05,5", "2024-01-15T10:30:05.500000Z"),
    reads("2024-01-15T10:30:06,456Z", "2024-01-15T10:30:06.456000Z"),
    reads("2024-01-15T10:30:05,123456789+01:00", "2024-01-15T09:30:05.123456Z"),
    reads("2024-01-15T10:30:05+01", "2024-01-15T09:30:05.000000Z"),
    reads("2024-01-15T10:30:05-0130", "2024-01-15T12:00:05.000000Z"),
    reads("2024-01-15T10:30:05 +01:00", "2024-01-15T09:30:05.000000Z"),
    reads("2024-01-15 10:30:17 +0000", "2024-01-15T10:30:17.000000Z"),
    reads("2024-01-15 10:30:17 -05", "2024-01-15T15:30:17.000000Z"),
    reads("2024-01-15T10:30:05 Z", "2024-01-15T10:30:05.000000Z"),
    reads("2024-01-15T10:30:05 z", "2024-01-15T10:30:05.000000Z"),
    # UTC, GMT, UT and the US zones of mail, after a blank or none
    reads("2024-01-15T10:30:05UTC", "2024-01-15T10:30:05.000000Z", env=BERLIN),
    reads("2024-01-15T10:30:05 UTC", "2024-01-15T10:30:05.000000Z", env=BERLIN),
    reads("2024-01-15 10:30:05 GMT", "2024-01-15T10:30:05.000000Z", env=BERLIN),
    reads("2024-01-15 10:30:05 UT", "2024-01-15T10:30:05.000000Z", env=BERLIN),
    reads("2024-01-15T10:30:05 EST", "2024-01-15T15:30:05.000000Z"),
    reads("2024-07-05 10:30:05 PDT", "2024-07-05T17:30:05.000000Z"),
    reads("2024-01-15 10:30 CST", "2024-01-15T16:30:00.000000Z"),
    # the reading zone's own abbreviations at that moment
    reads("2024-01-15T10:30:05 CET", "2024-01-15T09:30:05.000000Z", ["-from:Europe/Berlin"]),
    reads("2024-07-15T10:30:05 CEST", "2024-07-15T08:30:05.000000Z", ["-from:Europe/Berlin"]),
    reads("2024-01-15 10:30:05 CET", "2024-01-15T10:30:05.000000+01:00", ["-tz:Europe/Berlin"]),
    # the doubled hour of autumn: the abbreviation tells its two readings apart
    reads("2024-10-27 02:30 CEST", "2024-10-27T00:30:00.000000Z", ["-from:Europe/Berlin"]),
    reads("2024-10-27 02:30 CET", "2024-10-27T01:30:00.000000Z", ["-from:Europe/Berlin"]),
    # a fraction or seconds after a form that reads them
    reads("01/15/2024 10:30:05.25", "2024-01-15T10:30:05.250000Z"),
    reads("Mon, 15 Jan 2024 10:30:05 +0100", "2024-01-15T09:30:05.000000Z"),
] + [refused(text, args, env) for text, args, env in [
    # a continuation that cannot be read refuses the whole date
    ("2024-01-15T10:30:05+99:99", (), None), ("2024-01-15T10:30:05 +99", (), None),
    ("2024-01-15T10:30:05 CET", (), None),
    ("2024-07-15T10:30:05 CET", ("-from:Europe/Berlin",), None),
    ("2024-01-15 10:30 CEST", (), BERLIN), ("2024-01-15T10:30:05 +01:00Z", (), None),
    ("2024-03-31 02:30 CET", ("-from:Europe/Berlin",), None),
    ("2024-07-01 12:00 MSK", ("-from:Europe/Berlin",), None),
    ("2024-01-15T10:30:05 Z+01", (), None), ("2024-01-15T10:30+1", (), None),
    ("2024-01-15T10:30:05,", (), None), ("2024-01-15T10:30:5", (), None),
    ("2024-01-15T10:30:05  +01:00", (), None), ("2024-01-15T10:30:05 UTC+01:00", (), None),
    # what stays refused: two blanks, a blank after T, hours alone
    ("2024-01-15  10:30:05", (), None), ("2024-01-15T 10:30:05", (), None),
    ("2024-01-15T10", (), None), ("T10:30:05", (), None), ("2024/01/15", (), None),
]] + [
    # blanks, CR and LF around a moment's text
    reads(" 2024-01-15", "2024-01-15T00:00:00.000000Z"),
    reads("2024-01-15 ", "2024-01-15T00:00:00.000000Z"),
    reads("2024-01-15T10:30:05 ", "2024-01-15T10:30:05.000000Z"),
    reads("2024-01-15T10:30:05Z\r\n", "2024-01-15T10:30:05.000000Z"),
    reads("\t2024-01-15T10:30:05Z\r", "2024-01-15T10:30:05.000000Z"),
    reads("\r\n2024-01-15T10:30:05+01:00\n", "2024-01-15T09:30:05.000000Z"),
    reads("@1705314605 ", "2024-01-15T10:30:05.000000Z"),
    reads("20240115-103005\r\n", "2024-01-15T10:30:05.000000Z"),
    reads("Mon, 15 Jan 2024 10:30:05 +0100\r\n", "2024-01-15T09:30:05.000000Z"),
    reads("01/15/2024 \r\n", "2024-01-15T00:00:00.000000Z"),
    reads(" 15 January 2024 ", "2024-01-15T00:00:00.000000Z"),
    dict(name="-until: with blanks and CR LF around",
         args=["-date:", "-decor:", "-time:", "-utc", "-at: 2024-01-15T00:00:00Z ",
               "-until:2024-01-15T09:00:00Z\r\n", "-span:%14:s"],
         stdout=b"PT9H", clock=False, env={"TZ": "UTC"}),
    dict(name="-since: with a blank before",
         args=["-date:", "-decor:", "-time:", "-utc", "-at:2024-01-15T09:00:00Z",
               "-since: 2024-01-15T08:00:00Z", "-span:%14:s"],
         stdout=b"PT1H", clock=False, env={"TZ": "UTC"}),
] + [refused(text) for text in [" ", "\r\n", " \t ", "@ 5", "2024-01-15 \r\n x"]] + [
    # the formats other programs write
    reads("Mon Jan 15 10:30:05 2024 +0100", "2024-01-15T09:30:05.000000Z"),
    reads("Mon Jan 15 10:30:05 2024 -0500", "2024-01-15T15:30:05.000000Z"),
    reads("Mon Jan 15 2024 10:30:05 GMT+0100 (Central European Standard Time)",
          "2024-01-15T09:30:05.000000Z"),
    reads("Mon Jan 15 2024 10:30:05 GMT-0500 (Eastern Standard Time)",
          "2024-01-15T15:30:05.000000Z"),
    reads("Mon, 15 Jan 2024 10:30:05 +0000 (UTC)", "2024-01-15T10:30:05.000000Z", env=BERLIN),
    reads("Mon, 15 Jan 2024 10:30:05 -0800 (PST)", "2024-01-15T18:30:05.000000Z"),
    reads("2024/01/15 10:30:05", "2024-01-15T10:30:05.000000Z"),
    reads("2024/01/15 10:30:05", "2024-01-15T09:30:05.000000Z", ["-from:Europe/Berlin"]),
    reads("Di 15. Dez 02:23:57 UTC 2026", "2026-12-15T02:23:57.000000Z", ["-lang:de-DE"],
          env=BERLIN),
    reads("Mo 15. Jan 10:30:05 CET 2024", "2024-01-15T09:30:05.000000Z",
          ["-lang:de-DE", "-from:Europe/Berlin"]),
    reads("lun. 15 janv. 2024 10:30:05 CET", "2024-01-15T09:30:05.000000Z",
          ["-lang:fr-FR", "-from:Europe/Paris"]),
    # ls -l's recent form: the year as syslog's rule gives it
    reads("Dec 15 02:28", "2023-12-15T02:28:00.000000Z", fixed_clock=CLOCK, clock=True),
    reads("Jan 15 10:28", "2024-01-15T10:28:00.000000Z", fixed_clock=CLOCK, clock=True),
    # a time alone: today in the zone dates are read in
    reads("10:30", "2024-01-15T10:30:00.000000Z", fixed_clock=CLOCK, clock=True),
    reads("10:29:05", "2024-01-15T10:29:05.000000Z", fixed_clock=CLOCK, clock=True),
    reads("9:05 PM", "2024-01-15T21:05:00.000000Z", fixed_clock=CLOCK, clock=True),
    reads(" 10:30:05.5 ", "2024-01-15T10:30:05.500000Z", fixed_clock=CLOCK, clock=True),
    reads("10:30", "2024-01-15T09:30:00.000000Z", ["-from:Europe/Berlin"], fixed_clock=CLOCK,
          clock=True),
    dict(name="-until: a time alone", args=["-date:", "-decor:", "-time:", "-utc",
                                            "-at:2024-01-15T09:00:00Z", "-until:10:30",
                                            "-span:%14:s"],
         stdout=b"PT1H30M", env={"TZ": "UTC"}, fixed_clock=CLOCK),
    dict(name="-since: a time alone", args=["-date:", "-decor:", "-time:", "-utc",
                                            "-at:2024-01-15T12:00:00Z", "-since:11:15:30",
                                            "-span:%14:s"],
         stdout=b"PT44M30S", env={"TZ": "UTC"}, fixed_clock=CLOCK),
] + [
    # -convert: a date read whole, or the line as it is
    converts("the dates read in part until now",
             "2024-01-15 10:30:17 +0000 x\n2024-01-15T10:30:06,456Z a\n2024-01-15T10:30Z b\n"
             "2024-01-15T10:30:06+01 c\n",
             "2024-01-15T05:30:17-05:00 x\n2024-01-15T05:30:06-05:00 a\n"
             "2024-01-15T05:30:00-05:00 b\n2024-01-15T04:30:06-05:00 c\n"),
    converts("lower-case t and z, short offsets, a blank before the offset",
             "2024-01-15t10:30:06z d\n2024-01-15T10:30:05 +01:00 e\n2024-01-15 10:30:05 -0500 f\n"
             "2024-01-15T10:30:05 Z g\n[2024-01-15T10:30:05 +01:00] h\n",
             "2024-01-15T05:30:06-05:00 d\n2024-01-15T04:30:05-05:00 e\n"
             "2024-01-15T10:30:05-05:00 f\n2024-01-15T05:30:05-05:00 g\n"
             "[2024-01-15T04:30:05-05:00] h\n"),
    converts("zones after a date",
             "2024-01-15T10:30:05 EST i\n2024-01-15 10:30:05 UTC j\n2024-01-15 10:30:05GMT k\n",
             "2024-01-15T10:30:05-05:00 i\n2024-01-15T05:30:05-05:00 j\n"
             "2024-01-15T05:30:05-05:00 k\n"),
    converts("what does not continue a date ends it",
             "2024-01-15 10:30:05 - x\n2024-01-15 10 files\n2024-01-15T10:30:05. end\n"
             "2024-01-15T10:30:05 +x\n2024-01-15 10:30:05 UTCx\n2024-01-15T10:30:05,x y\n",
             "2024-01-15T10:30:05-05:00 - x\n2024-01-15T00:00:00-05:00 10 files\n"
             "2024-01-15T10:30:05-05:00. end\n2024-01-15T10:30:05-05:00 +x\n"
             "2024-01-15T10:30:05-05:00 UTCx\n2024-01-15T10:30:05-05:00,x y\n"),
    converts("a date that cannot be read whole leaves the line",
             "2024-01-15T10:30:05+99:99 x\n2024-01-15T10:30:05 CET x\n"
             "2024-01-15T10:30+1 z\n2024-01-15T10:30:05 +01:00Z w\n",
             "2024-01-15T10:30:05+99:99 x\n2024-01-15T10:30:05 CET x\n"
             "2024-01-15T10:30+1 z\n2024-01-15T10:30:05 +01:00Z w\n"),
    converts("the reading zone's abbreviation",
             "2024-01-15T10:30:05 CET x\n2024-07-15T10:30:05 CET y\n",
             "2024-01-15T04:30:05-05:00 x\n2024-07-15T10:30:05 CET y\n",
             ["-from:Europe/Berlin"]),
    converts("a time alone is no date at a line's start",
             "10:30:05.123 [main] INFO x\n10:30 y\n9:05 PM z\n",
             "10:30:05.123 [main] INFO x\n10:30 y\n9:05 PM z\n"),
    converts("the formats other programs write",
             "Mon Jan 15 10:30:05 2024 +0100 git\n"
             "Mon Jan 15 2024 10:30:05 GMT+0100 (Central European Standard Time) js\n"
             "Mon, 15 Jan 2024 10:30:05 +0000 (UTC) mail\n"
             "2024/01/15 10:30:05 go\n",
             "2024-01-15T04:30:05-05:00 git\n2024-01-15T04:30:05-05:00 js\n"
             "2024-01-15T05:30:05-05:00 mail\n2024-01-15T10:30:05-05:00 go\n"),
    converts("ls -l's recent form", "Dec 15 02:28 notes.txt\n",
             "2023-12-15T02:28:00+00:00 notes.txt\n", env={"TZ": "UTC"}, fixed_clock=CLOCK,
             clock=True),
    converts("date's output in the -lang: language",
             "Di 15. Dez 02:23:57 UTC 2026 a\nMo 15. Jan 10:30:05 CET 2024 b\n",
             "2026-12-15T03:23:57+01:00 a\n2024-01-15T10:30:05+01:00 b\n",
             ["-lang:de-DE", "-from:Europe/Berlin"], env=BERLIN),
]
