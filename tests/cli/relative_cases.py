# Black-box cases of relative time: the -relative: piece against the clock,
# -until: and -since:, under -convert and -lines. Cases that need the clock
# take the fixed clock's own moment, 2024-01-15T10:30:05Z (a Monday).

ALONE = ["-date:", "-decor:", "-time:"]
CLOCK = "relative to the fixed clock's moment, 2024-01-15T10:30:05Z"
# Long, long always, short, short always, narrow, narrow always, count, unit.
ALL = "-relative:%1:s|%2:s|%3:s|%4:s|%5:s|%6:s|%7:lld|%8:s"


def clocked(name, args, stdout, **extra):
    case = dict(name=name, args=ALONE + args, stdout=stdout, env={"TZ": "UTC"},
                fixed_clock=CLOCK)
    case.update(extra)
    return case


def fixed(name, args, stdout, **extra):
    case = dict(name=name, args=ALONE + args, stdout=stdout, clock=False, env={"TZ": "UTC"})
    case.update(extra)
    return case


WRITTEN = [
    clocked("the clock itself is now", ["-relative:%1:s|%2:s|%7:lld|%8:s"],
            b"now|in 0 seconds|0|second"),
    clocked("under a second back is a positive 0", ["-at:2024-01-15T10:30:04.5", ALL],
            b"now|in 0 seconds|now|in 0 sec.|now|in 0s|0|second"),
    clocked("a minute and a half on", ["-shift:+90s", ALL],
            b"in 1 minute|in 1 minute|in 1 min.|in 1 min.|in 1m|in 1m|1|minute"),
    clocked("the start of the day is hours back", ["-start:day", ALL],
            b"10 hours ago|10 hours ago|10 hr. ago|10 hr. ago|10h ago|10h ago|-10|hour"),
    clocked("the day before is yesterday whatever the hours", ["-at:2024-01-14", ALL],
            b"yesterday|1 day ago|yesterday|1 day ago|yesterday|1d ago|-1|day"),
    clocked("two midnights back are two days", ["-at:2024-01-13T23:59:59", ALL],
            b"2 days ago|2 days ago|2 days ago|2 days ago|2d ago|2d ago|-2|day"),
    clocked("seven days are a week", ["-at:2024-01-08", ALL],
            b"last week|1 week ago|last wk.|1 wk. ago|last wk.|1w ago|-1|week"),
    clocked("thirteen days are still a week", ["-at:2024-01-28", "-relative:%2:s"],
            b"in 1 week"),
    clocked("German words of two days back", ["-lang:de-DE", "-at:2024-01-13", ALL],
            "vorgestern|vor 2 Tagen|vorgestern|vor 2 Tagen|vorgestern|vor 2 Tagen|-2|day"
            .encode()),
    clocked("Czech plural of three", ["-lang:cs-CZ", "-at:2024-01-12", "-relative:%2:s"],
            "před 3 dny".encode()),
    fixed("until: the other moment is the reference", ["-at:2024-01-31", "-until:2024-03-01",
                                                        ALL],
          b"last month|1 month ago|last mo.|1 mo. ago|last mo.|1mo ago|-1|month"),
    fixed("since: the same reference", ["-at:2024-03-01", "-since:2024-01-31", "-relative:%1:s"],
          b"next month"),
    fixed("grouped counts of years", ["-at:0001-01-01", "-until:1235-06-01", "-relative:%2:s"],
          b"1,234 years ago"),
    fixed("French grouping with a narrow no-break space",
          ["-lang:fr-FR", "-at:0001-01-01", "-until:1235-06-01", "-relative:%2:s"],
          "il y a 1\u202f234 ans".encode()),
    fixed("Spanish groups from five digits", ["-lang:es-ES", "-at:1235-06-01", "-since:0001-01-01",
                                               "-relative:%2:s"],
          "dentro de 1234 años".encode()),
    fixed("a daylight saving change: 23 hours elapsed are hours",
          ["-tz:Europe/Berlin", "-at:2024-03-31T12:00:00", "-since:2024-03-30T12:00:00",
           "-relative:%1:s"], b"in 23 hours"),
    dict(name="-convert writes each line's moment relative to the clock",
         args=ALONE + ["-convert", "-relative:%1:s"], env={"TZ": "UTC"}, fixed_clock=CLOCK,
         stdin=b"2024-01-15T10:29:00Z GET /\n2024-01-15T07:00:00Z GET /a\n"
               b"2024-01-12T23:00:00Z GET /b\nno date\n2023-01-15T10:30:06Z old\n",
         stdout=b"1 minute ago GET /\n3 hours ago GET /a\n3 days ago GET /b\nno date\n"
                b"last year old\n"),
    dict(name="-convert in French, narrow", args=ALONE + ["-lang:fr-FR", "-convert",
                                                          "-relative:[%6:s]"],
         env={"TZ": "UTC"}, fixed_clock=CLOCK, stdin=b"2024-01-15T10:29:00Z x\n",
         stdout=b"[-1 min] x\n"),
    dict(name="-lines with -at:", args=ALONE + ["-lines", "-at:2024-01-08", "-relative:[%1:s]"],
         env={"TZ": "UTC"}, fixed_clock=CLOCK, stdin=b"a\n", stdout=b"[last week] a\n"),
]

ISO = ["-iso"]


def reads(text, stdout, args=(), env=None):
    """-at:TEXT read against the fixed clock, shown by -iso."""
    return dict(name="-at:%s%s" % (text, " " + " ".join(args) if args else ""),
                args=ISO + list(args) + ["-at:" + text], stdout=stdout.encode(),
                env=dict(env or {"TZ": "UTC"}), fixed_clock=CLOCK)


def refused(text, args=()):
    return reads(text, "Invalid moment %s\r\n2024-01-15T10:30:05+00:00" % text, args)


BERLIN = {"TZ": "Europe/Berlin"}

READ = [
    # days: the clock, a calendar day back or on with the wall time kept
    reads("now", "2024-01-15T10:30:05+00:00"),
    reads("today", "2024-01-15T10:30:05+00:00"),
    reads("yesterday", "2024-01-14T10:30:05+00:00"),
    reads("tomorrow", "2024-01-16T10:30:05+00:00"),
    reads("  NOW ", "2024-01-15T10:30:05+00:00"),
    reads("Yesterday", "2024-01-14T10:30:05+00:00"),
    # a time after a day or weekday word: that time on that day, seconds 0
    reads("yesterday 14:30", "2024-01-14T14:30:00+00:00"),
    reads("TOMORROW  9:05:07 pm", "2024-01-16T21:05:07+00:00"),
    reads("today\u00a012:00", "2024-01-15T12:00:00+00:00"),
    reads("next friday 08:00", "2024-01-19T08:00:00+00:00"),
    # weekdays: the clock's Monday is today's own weekday
    reads("monday", "2024-01-15T00:00:00+00:00"),
    reads("this monday", "2024-01-15T00:00:00+00:00"),
    reads("next monday", "2024-01-22T00:00:00+00:00"),
    reads("last monday", "2024-01-08T00:00:00+00:00"),
    reads("friday", "2024-01-19T00:00:00+00:00"),
    reads("this fri", "2024-01-19T00:00:00+00:00"),
    reads("next friday", "2024-01-19T00:00:00+00:00"),
    reads("last friday", "2024-01-12T00:00:00+00:00"),
    reads("last sun", "2024-01-14T00:00:00+00:00"),
    reads("Tues", "2024-01-16T00:00:00+00:00"),
    # units: one on or back, wall time kept, a quarter three months
    reads("next week", "2024-01-22T10:30:05+00:00"),
    reads("last month", "2023-12-15T10:30:05+00:00"),
    reads("this year", "2024-01-15T10:30:05+00:00"),
    reads("next quarter", "2024-04-15T10:30:05+00:00"),
    reads("last hour", "2024-01-15T09:30:05+00:00"),
    # amounts: ago takes every amount back; in, +, nothing: on; - back
    reads("3 days ago", "2024-01-12T10:30:05+00:00"),
    reads("in 3 days", "2024-01-18T10:30:05+00:00"),
    reads("+3 days", "2024-01-18T10:30:05+00:00"),
    reads("-2 weeks", "2024-01-01T10:30:05+00:00"),
    reads("3 days", "2024-01-18T10:30:05+00:00"),
    reads("1 day 2 hours ago", "2024-01-14T08:30:05+00:00"),
    reads("2 fortnights ago", "2023-12-18T10:30:05+00:00"),
    reads("90 secs", "2024-01-15T10:31:35+00:00"),
    reads("3d", "2024-01-18T10:30:05+00:00"),
    reads("2h30min ago", "2024-01-15T08:00:05+00:00"),
    reads("1y2mo", "2025-03-15T10:30:05+00:00"),
    # years and months first, the day kept within the month, whatever the
    # order written; then the days
    reads("in 1 month 16 days", "2024-03-02T10:30:05+00:00"),
    reads("16 days 1 month", "2024-03-02T10:30:05+00:00"),
    reads("in 2 months 16 days", "2024-02-29T10:30:05+00:00", ["-shift:-1mo"]),
    # a daylight saving change between the clock and the moment: weeks keep
    # the wall time, hours are elapsed time
    reads("in 11 weeks", "2024-04-01T10:30:05+02:00", env=BERLIN),
    reads("in 1848 hours", "2024-04-01T11:30:05+02:00", env=BERLIN),
    # in the zone -from: names; then -start: and -shift: as for any moment
    reads("yesterday 14:30", "2024-01-14T19:30:00+00:00", ["-from:America/New_York"]),
    reads("next week", "2024-01-22T00:00:00+00:00", ["-start:week"]),
    reads("3 days ago", "2024-01-13T10:30:05+00:00", ["-shift:+1d"]),
    # the -lang: language's CLDR texts, and English beside them
    reads("vorgestern", "2024-01-13T10:30:05+00:00", ["-lang:de-DE"]),
    reads("gestern 14:30", "2024-01-14T14:30:00+00:00", ["-lang:de-DE"]),
    reads("letzten Freitag", "2024-01-12T00:00:00+00:00", ["-lang:de-DE"]),
    reads("vor 3 Tagen", "2024-01-12T10:30:05+00:00", ["-lang:de-DE"]),
    reads("yesterday", "2024-01-14T10:30:05+00:00", ["-lang:de-DE"]),
    reads("il y a 3 jours", "2024-01-12T10:30:05+00:00", ["-lang:fr-FR"]),
    reads("před 3 dny", "2024-01-12T10:30:05+00:00", ["-lang:cs-CZ"]),
    reads("上周五", "2024-01-12T00:00:00+00:00", ["-lang:zh-CN"]),
    reads("下周五", "2024-01-26T00:00:00+00:00", ["-lang:zh-CN"]),
    # beyond the years 1 to 9999, and texts that are no relative moment
    refused("in 8000 years"),
    refused("ago"),
    refused("in"),
    refused("next"),
    refused("3 ago days"),
    refused("+3 days ago"),
    refused("3 s"),
    refused("mon 25:00"),
    refused("now 10:00"),
    refused("vorgestern"),
    # -until: and -since: read them as -at: does
    dict(name="-since:last monday spans a week", args=ALONE + ["-since:last monday",
                                                               "-span:%9:lld days"],
         env={"TZ": "UTC"}, fixed_clock=CLOCK, stdout=b"7 days"),
    dict(name="-until:tomorrow spans a day", args=ALONE + ["-until:tomorrow", "-span:%14:s"],
         env={"TZ": "UTC"}, fixed_clock=CLOCK, stdout=b"P1D"),
    # never at a line's start under -convert
    dict(name="-convert leaves relative words at a line's start", args=ISO + ["-convert"],
         env={"TZ": "UTC"}, clock=False,
         stdin=b"now listening on :8080\n3 days left\nyesterday was fine\n",
         stdout=b"now listening on :8080\n3 days left\nyesterday was fine\n"),
]

CASES = WRITTEN + READ
