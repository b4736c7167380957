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

CASES = WRITTEN
