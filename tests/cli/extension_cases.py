# Black-box cases of the command line's extensions: -utc, -lang:, -at:,
# -frac:, -zone:, -epoch:, -week:, -iso, --help and --version. Most fix their
# moment with -at: and so need no fixed clock ("clock": False); the zone comes
# from TZ, which Wine follows as well. Where the Windows build names a zone,
# it uses the zone's own Windows name (Wine's names, under Wine).
import datetime

USAGE = (b"Usage:\r\nbrezzet\r\n-help this screen\r\n-date:%02d-%02d-%02d where format=yyyymmdd\r\n"
         b"-time(same as above)\r\n-decor:string must be inbetween,used as decor string between "
         b"date/time,eg --\r\n\r\nEx: brezzet -date:%02d%02d%02d -decor:-- -time:%d:%d:%d\r\n"
         b"  brezzet -default2")

HELP = USAGE + (
    b"\r\n"
    b"--help this screen, with the extensions of the command line below\r\n"
    b"--version the program's version\r\n"
    b"-utc every piece in UTC instead of local time\r\n"
    b"-lang:CODE month and weekday names and number separators in that language, eg de-DE\r\n"
    b"-at:MOMENT this moment instead of the clock: 2024-01-15T10:30:05 (or a blank for T), "
    b"2024-01-15 (midnight), each with optional .fraction and Z, +hh:mm or +hhmm; "
    b"or @SECONDS[.fraction] since 1970-01-01T00:00:00Z; or a date as typed in the -lang: "
    b"language, eg 01/15/2024 10:30 or Mon 01/15/2024\r\n"
    b"-at:MOMENT also the program's stamps (20240115-103005) and ISO 8601's basic format, "
    b"mail and HTTP dates (Mon, 15 Jan 2024 10:30:05 +0100), ctime and date, web server and "
    b"syslog dates (Jan 15 10:30:05, the year the clock's), dates in words in the -lang: "
    b"language or English (15 January 2024, January 15, 2024 10:30), and a time with AM or "
    b"PM (01/15/2024 10:30 PM)\r\n"
    b"-at:MOMENT after those, relative texts from the clock, in the zone of -from: or the stamp: "
    b"now, today, yesterday and tomorrow (a time may follow: yesterday 14:30), friday, this, next "
    b"or last friday, next week, last month, 3 days ago, in 2h30min, +2 weeks, and the -lang: "
    b"language's texts (vorgestern, letzten Freitag, vor 3 Tagen)\r\n"
    b"-file:PATH the modification time of this file or folder instead of the clock\r\n"
    b"-tz:ZONE every piece in this time zone: a name of the time zone database, eg "
    b"Europe/Berlin, or a Windows zone name\r\n"
    b"-tz:+hh:mm also a fixed offset east of UTC, +hh:mm, +hhmm, +hh or Z, up to 23:59, named as "
    b"the offset, eg -tz:+05:30 or -tz:-0800\r\n"
    b"-from:ZONE dates read without an offset (-at:, -until:, -since:) are in this zone, "
    b"named as -tz: names it; without it in the zone of the pieces\r\n"
    b"-start:UNIT back to the start of the second, minute, hour, day, week (Monday), month, "
    b"quarter or year\r\n"
    b"-shift:AMOUNTS move the moment by signed groups of N and y, mo, w, d, h, min or s, "
    b"eg -shift:-1d or -shift:+1mo-1d; after -start:\r\n"
    b"-shift:DURATION also an ISO 8601 duration, as -span:%14:s writes it, eg -shift:P1M2DT3H, "
    b"-shift:-P1W or -shift:PT1.5S\r\n"
    b"-until:MOMENT the other end of the -span: piece, read as -at: reads its moment: the span "
    b"until then\r\n"
    b"-since:MOMENT the same, the span since then; of -until: and -since: the later counts\r\n"
    b"-in:LAYOUT read every moment's text by this layout before the forms: directives as in "
    b"-date:, their numbers naming fields: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second, "
    b"7 fraction, 8 offset (s), 9 weekday, 10 AM/PM (s), eg -in:%3:02d.%2:02d.%1:d_%4:02d:%02d\r\n"
    b"-frac:format milliseconds, microseconds, nanoseconds, eg -frac:.%03d\r\n"
    b"-zone:format offset sign, hours, minutes, zone name, +hh:mm (Z under -utc), eg -zone:%5:s\r\n"
    b"-epoch:format seconds and milliseconds since 1970-01-01T00:00:00Z (int64), eg -epoch:%lld\r\n"
    b"-week:format ISO week-based year, ISO week, ISO weekday (1 Monday), weekday (0 Sunday), "
    b"day of year, eg -week:%04d-W%02d-%d\r\n"
    b"-iso the options -date:%04d-%02d-%02d -decor:T -time:%02d:%02d:%02d -zone:%5:s where it "
    b"stands; as first argument the column the stamp starts from\r\n"
    b"-iso:3 -iso:6 -iso:9 the same with a fraction of 3, 6 or 9 digits before the offset, eg "
    b"2024-01-15T10:30:05.123+00:00\r\n"
    b"-lines every line of standard input after a stamp and a blank, eg command | brezzet -lines "
    b"> log; -lines:TEXT puts TEXT after the stamp instead\r\n"
    b"-convert every line of standard input with the date at its start (after blanks and a [) "
    b"replaced by the stamp of its moment, eg brezzet -iso -convert -utc < syslog; -elapsed: and "
    b"-delta: then count from the first and the previous converted line\r\n"
    b"-elapsed:format time since the start: hours, minutes, seconds, milliseconds, microseconds, "
    b"total seconds, total milliseconds, eg -elapsed:%02d:%02d:%02d.%03d\r\n"
    b"-delta:format the same for the time since the previous line, eg -delta:+%6:lld.%4:03d\r\n"
    b"-span:format the span from the stamp's moment to -until: or -since: (without them, until "
    b"the clock), as TC39 Temporal counts it: sign (- or nothing), years, months, days, hours, "
    b"minutes, seconds, milliseconds, whole days, total hours, minutes, seconds and milliseconds "
    b"(int64), ISO 8601 duration, eg -span:%9:lld or -span:%1:s%10:lld\r\n"
    b"+FORMAT the whole stamp in GNU date's format: %Y %m %d %H %M %S %N %z %Z %a %b %s ... with "
    b"the flags - _ 0 ^ # and a width, eg +%F or '+%a, %d %b %Y %T %z' or +%T.%3N; the names in "
    b"the -lang: language, else as in the C locale; no other piece beside it\r\n"
    b"-format:PATTERN the whole stamp in .NET's date and time pattern (PowerShell's Get-Date "
    b"-Format): yyyy MM dd HH mm ss fff zzz K ddd MMMM tt '...', or o, r, s, u, eg "
    b"-format:yyyy-MM-ddTHH:mm:ss.fffK; the names in the -lang: language, else en-US's; no other "
    b"piece beside it\r\n"
    b"-relative:format the stamp's moment relative to -until: or -since: (without them, to the "
    b"clock) in the language's words: long (yesterday, in 3 days), long always numeric (1 day "
    b"ago), short, short always, narrow, narrow always (3d ago); the signed count (int64) and its "
    b"unit (year, month, week, day, hour, minute, second); under 24 hours apart in hours, minutes "
    b"or seconds, else by the calendar dates, eg -relative:%1:s\r\n"
    # The time window.
    b"-filter the lines of standard input as they stand, but for the records outside the window "
    b"of -after: and -before: (a record: a line whose date -convert finds, with the lines after it "
    b"that have none), eg brezzet -filter \"-after:2024-01-15 08:00\" \"-before:2024-01-15 09:00\" "
    b"< app.log; with -convert instead, the records kept are converted\r\n"
    b"-after:MOMENT keep the records at or after this moment, read as -at: reads its moment\r\n"
    b"-before:MOMENT keep the records before this moment\r\n"
    b"-sorted the records are in time order: a file on standard input is searched for -after: "
    b"and the run stops at the first record at or after -before:\r\n"
    # Runs of stamps.
    b"-every:STEP a run of stamps, one a line: the stamp's moment, then that moment plus 1, 2, "
    b"3... times STEP, written as -shift:'s AMOUNTS, eg -every:1d, -every:1mo, -every:-1w or "
    b"-every:1b, up to -to:, -count: or the year 9999; its messages go to standard error and "
    b"leave it out\r\n"
    b"-to:MOMENT the run's last stamp is at or before MOMENT (at or after it for a run back), "
    b"read as -at: reads it\r\n"
    b"-count:N the run ends after N stamps\r\n"
    b"-skip:LIST days a run leaves out and business days (-shift:'s and -every:'s unit b, "
    b"-span:'s argument 15) step over: weekdays named in English or the -lang: language (mon, "
    b"Mo), ISO dates 2024-12-25, ranges 2024-12-24..2024-12-31 and @FILE, a file of them one a "
    b"line with # comments; business days leave out Saturday and Sunday too unless LIST names "
    b"a weekday\r\n")

VERSION = b"brezzet 0.1.0\r\n"

# The pieces of the classic stamp left empty, so that only the named pieces show.
ALONE = ["-date:", "-decor:", "-time:"]
ZONE_ALL = "-zone:|%s|%d|%d|%s|%s"

BERLIN = {"TZ": "Europe/Berlin"}
NEW_YORK = {"TZ": "America/New_York"}
KOLKATA = {"TZ": "Asia/Kolkata"}
ST_JOHNS = {"TZ": "America/St_Johns"}

# Every text that -at: refuses (the reader's unit test holds the same table).
MALFORMED = [
    "", " ", "5", "T10:30:05", "2024", "2024-01",
    "2024-1-15", "2024-01-5", "24-01-15", "02024-01-15", "2024-0a-15", "2024/01/15",
    "-2024-01-15", "+2024-01-15", "\uff12\uff10\uff12\uff14-01-15",
    "0000-01-01", "2024-00-15", "2024-13-15", "2024-01-00", "2024-01-32", "2023-02-29",
    "2100-02-29", "2024-04-31", "2024-06-31", "2024-02-30",
    "2024-01-15T", "2024-01-15_10:30:05",
    "2024-01-15  10:30:05", "2024-01-15T 10:30:05", "2024-01-1510:30:05",
    "2024-01-15T10", "2024-01-15T10:30:5", "2024-01-15T1:30:05",
    "2024-01-15T10.30.05", "2024-01-15T103005", "2024-01-15T24:00:00",
    "2024-01-15T23:60:00", "2024-01-15T23:59:60", "2024-01-15T-1:00:00",
    "2024-01-15T10:30:05.", "2024-01-15T10:30:05.1234567890", "2024-01-15T10:30:05.5.5",
    "2024-01-15T10:30:05.x", "2024-01-15T10:30:05.-1", "2024-01-15T10:30:05+1",
    "2024-01-15T10:30:05+1:00", "2024-01-15T10:30:05+01:0", "2024-01-15T10:30:05+01:000",
    "2024-01-15T10:30:05+010", "2024-01-15T10:30:05+24:00", "2024-01-15T10:30:05+01:60",
    "2024-01-15T10:30:05+01:00Z", "2024-01-15T10:30:05ZZ",
    "2024-01-15T10:30:05Z+01:00", "2024-01-15T10:30:05+01:00:00",
    "2024-01-15T10:30:05Z.5", "2024-01-15T10:30:05+-01:00",
    "@", "@-", "@+5", "@ 5", "@1.", "@.5", "@-.5", "@1.1234567890", "@1e9", "@0x10",
    "@--1", "@1-", "@1,5", "@@1", "@1Z", "@1+01:00",
    "@-62135596801", "@-62135596800.5", "@253402300800", "@99999999999999999999999",
    "@-99999999999999999999999",
]

# The May name of each language of the translation table, and of en-US.
MAY = [
    ("ca-ES", "Maig"), ("cs-CZ", "Květen"), ("de-DE", "Mai"), ("es-ES", "Mayo"),
    ("fi-FI", "Toukokuu"), ("fr-FR", "Mai"), ("hu-HU", "Május"), ("it-IT", "Maggio"),
    ("nl-NL", "Mei"), ("pl-PL", "Maj"), ("pt-BR", "Maio"), ("ro-RO", "Mai"), ("ru-RU", "Май"),
    ("sk-SK", "Máj"), ("sr-SP", "Maj"), ("tr-TR", "Mayıs"), ("zh-CN", "五月"), ("zh-TW", "五月"),
    ("en-US", "May"),
]


def at(name, args, stdout, env=None, **extra):
    """A case whose moment comes from -at: (or which prints no stamp)."""
    case = dict(name=name, args=args, stdout=stdout, clock=False, env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


def week_of_clock(c):
    """The default stamp and the ISO week date of another clock."""
    week = datetime.date(c.year, c.month, c.day).isocalendar()
    return b"%04d%02d%02d-%02d%02d%02d|%d-W%02d-%d" % (c.year, c.month, c.day, c.hour, c.minute,
                                                       c.second, week[0], week[1], week[2])


CASES = [
    # --help and --version: nothing else, wherever they stand
    at("--help", ["--help"], HELP),
    at("--help among other arguments prints no messages and no stamp",
       ["-x", "-at:bad", "--help", "-lang:xx", "-help"], HELP),
    at("--help wins over --version", ["--version", "--help"], HELP),
    at("--version", ["--version"], VERSION),
    at("--version after other arguments", ["-x", "-date:%d", "-at:bad", "--version"], VERSION),
    at("--help and --version are whole arguments",
       ["--HELP", "--help=x", "--versionx", "--h"] + ALONE,
       # --h takes the place of --help=x, the first entry it begins
       b"Unknown option --HELP\r\nUnknown option --h\r\nUnknown option --versionx\r\n"),
    dict(name="--export-tr still goes first", args=["--help", "--version", "--export-tr", "enUS"],
         stdout=b"", clock=False, expect_files={"enUS.tr": lambda d: None if d.startswith(
             b'LANGUAGE "EN-US UTF-8";') else "begins %r" % d[:40]}),

    # -iso: the ISO 8601 column, with the offset or Z
    at("-iso in Berlin in January", ["-iso", "-at:2024-01-15T10:30:05"],
       b"2024-01-15T10:30:05+01:00", BERLIN),
    at("-iso -utc", ["-iso", "-utc", "-at:2024-01-15T10:30:05+01:00"], b"2024-01-15T09:30:05Z",
       BERLIN),
    at("-iso -utc reads a moment without offset as UTC", ["-iso", "-utc", "-at:2024-01-15T10:30:05"],
       b"2024-01-15T10:30:05Z", BERLIN),
    at("-utc stands anywhere", ["-iso", "-at:2024-01-15T10:30:05", "-utc"],
       b"2024-01-15T10:30:05Z", BERLIN),
    at("-iso at a zero offset", ["-iso", "-at:2024-01-15T10:30:05"], b"2024-01-15T10:30:05+00:00"),
    at("-iso prefix as first argument", ["-isox", "-at:2024-01-15T10:30:05"],
       b"2024-01-15T10:30:05+00:00"),
    # a later -iso: its four options where it stands
    at("-iso in a later place", ["-at:2024-01-15T10:30:05", "-iso"],
       b"2024-01-15T10:30:05+00:00"),
    at("-iso after -tz:", ["-tz:Asia/Tokyo", "-iso", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T19:30:05+09:00"),
    at("-iso after -default2", ["-default2", "-iso", "-at:2024-01-15T10:30:05"],
       b"2024-01-15T10:30:05+00:00"),
    at("-iso replaces earlier pieces", ["-date:%d", "-zone: %4:s", "-at:2024-01-15T10:30:05",
                                        "-iso"], b"2024-01-15T10:30:05+00:00"),
    at("a -date: after a later -iso replaces its date",
       ["-at:2024-01-15T10:30:05", "-iso", "-date:%d/%d/%d"], b"2024/1/15T10:30:05+00:00"),
    at("a later -iso after -frac: puts its zone last",
       ["-frac:.%03d", "-iso", "-at:2024-01-15T10:30:05.5"], b"2024-01-15T10:30:05.500+00:00"),
    at("a later -isox counts as -iso", ["-at:2024-01-15T10:30:05", "-isox"],
       b"2024-01-15T10:30:05+00:00"),
    at("-iso with -default2 second", ["-iso", "-default2", "-at:2024-01-15T10:30:05"],
       b"2024-01-15T10:30:05+00:00"),
    at("-iso: -d replaces the date entry", ["-iso", "-d", "-at:2024-01-15T10:30:05"],
       b"Unknown option -d\r\nT10:30:05+00:00"),
    at("-iso: a -zone: replaces the zone entry", ["-iso", "-zone: %4:s", "-at:2024-07-01T12:00:00"],
       b"2024-07-01T12:00:00 CEST", BERLIN,
       stdout_windows=b"2024-07-01T12:00:00 Central Europe Daylight Time"),
    at("an offset moment shown in the local zone", ["-iso", "-at:2024-01-01T00:30:00+01:00"],
       b"2023-12-31T23:30:00+00:00"),
    at("a file-safe UTC stamp", ["-utc", "-date:%04d%02d%02d", "-decor:T", "-time:%02d%02d%02dZ",
                                 "-at:2024-01-15T10:30:05+01:00"], b"20240115T093005Z", BERLIN),

    # -zone: sign, hours, minutes, name, RFC 3339 offset
    at("-zone: in Berlin, winter", ["-at:2024-01-15T10:30:05", ZONE_ALL] + ALONE,
       b"|+|1|0|CET|+01:00", BERLIN, stdout_windows=b"|+|1|0|Central Europe Standard Time|+01:00"),
    at("-zone: in Berlin, summer", ["-at:2024-07-01T12:00:00", ZONE_ALL] + ALONE,
       b"|+|2|0|CEST|+02:00", BERLIN,
       stdout_windows=b"|+|2|0|Central Europe Daylight Time|+02:00"),
    at("-zone: under -utc", ["-utc", "-at:2024-07-01T12:00:00", ZONE_ALL] + ALONE,
       b"|+|0|0|UTC|Z", BERLIN),
    at("a directive that reads a text as an int is the piece's text",
       ["-at:2024-01-15T10:30:05", "-zone:%*d", "-frac:[%*d]", "-epoch:|%lld"],
       b"20240115-103005<Invalid value conversion: String -> int>[0]|1705314605"),

    # Daylight saving changes: a skipped time is invalid, a repeated one the earlier
    at("Berlin: the last second before the spring change", ["-iso", "-at:2024-03-31T01:59:59"],
       b"2024-03-31T01:59:59+01:00", BERLIN),
    at("Berlin: a time the spring change skips", ["-at:2024-03-31T02:30:00"] + ALONE,
       b"Invalid moment 2024-03-31T02:30:00\r\n", BERLIN),
    at("Berlin: the first second after the spring change", ["-iso", "-at:2024-03-31T03:00:00"],
       b"2024-03-31T03:00:00+02:00", BERLIN),
    at("Berlin: a time the autumn change repeats is the earlier",
       ["-iso", "-at:2024-10-27T02:30:00", "-epoch:|%lld"], b"2024-10-27T02:30:00+02:00|1729989000",
       BERLIN),
    at("Berlin: the later one with its offset", ["-iso", "-at:2024-10-27T02:30:00+01:00",
                                                "-epoch:|%lld"],
       b"2024-10-27T02:30:00+01:00|1729992600", BERLIN),
    at("Berlin: both readings of the repeated hour by epoch seconds",
       ["-iso", "-at:@1729992600", "-zone:%5:s %4:s"], b"2024-10-27T02:30:00+01:00 CET", BERLIN,
       stdout_windows=b"2024-10-27T02:30:00+01:00 Central Europe Standard Time"),
    at("New York: a time the spring change skips", ["-at:2024-03-10T02:30:00"] + ALONE,
       b"Invalid moment 2024-03-10T02:30:00\r\n", NEW_YORK),
    at("New York: the spring change", ["-iso", "-at:2024-03-10T01:59:59.5", "-frac:.%03d"],
       b"2024-03-10T01:59:59-05:00.500", NEW_YORK),
    at("New York: after the spring change", ["-iso", "-at:2024-03-10T03:00:00"],
       b"2024-03-10T03:00:00-04:00", NEW_YORK),
    at("New York: a time the autumn change repeats is the earlier",
       ["-at:2024-11-03T01:30:00", "-date:", "-decor:", "-time:%02d:%02d ", "-zone:%5:s %4:s"],
       b"01:30 -04:00 EDT", NEW_YORK, stdout_windows=b"01:30 -04:00 Eastern Daylight Time"),
    at("New York: the later one by epoch seconds",
       ["-at:@1730615400", "-date:", "-decor:", "-time:%02d:%02d ", "-zone:%5:s %4:s"],
       b"01:30 -05:00 EST", NEW_YORK, stdout_windows=b"01:30 -05:00 Eastern Standard Time"),

    # -week: around New Year, and weekday names
    at("-week: 2020-12-31", ["-at:2020-12-31", "-week:%d-W%02d-%d|%4:Day|%5:d"] + ALONE,
       b"2020-W53-4|Thursday|366"),
    at("-week: 2021-01-03", ["-at:2021-01-03", "-week:%d-W%02d-%d|%4:Day|%5:d"] + ALONE,
       b"2020-W53-7|Sunday|3"),
    at("-week: 2024-12-30", ["-at:2024-12-30", "-week:%d-W%02d-%d|%4:Day|%5:d"] + ALONE,
       b"2025-W01-1|Monday|365"),
    at("-week: the ISO week date of 2024-01-15", ["-at:2024-01-15T10:30:05", "-week:%d-W%02d-%d"]
       + ALONE, b"2024-W03-1"),
    at("-week: of the local date, not the UTC one",
       ["-at:2024-12-31T23:30:00Z", "-date:%04d-%02d-%02d ", "-decor:", "-time:",
        "-week:%d-W%02d-%d"], b"2025-01-01 2025-W01-3", BERLIN),
    at("-week: short weekday names", ["-at:2024-01-20", "-week:%4:Dy %4:DY %4:dy %4:Day"] + ALONE,
       b"Sa SA sa Saturday"),

    # leap days
    at("leap day", ["-iso", "-at:2024-02-29T12:00:00", "-week:|%d-W%02d-%d|%5:d"],
       b"2024-02-29T12:00:00+00:00|2024-W09-4|60"),
    at("leap day of 2000", ["-at:@951782400", "-utc", "-date:%04d-%02d-%02d"] + ALONE[1:],
       b"2000-02-29"),
    at("no leap day in 2023", ["-at:2023-02-29"] + ALONE, b"Invalid moment 2023-02-29\r\n"),
    at("no leap day in 1900", ["-at:1900-02-29"] + ALONE, b"Invalid moment 1900-02-29\r\n"),

    # -epoch: and -frac:, before 1970 too
    at("negative epoch with a fraction rounds down",
       ["-utc", "-at:@-1.5", "-date:%04d-%02d-%02d", "-decor:T", "-time:%02d:%02d:%02d",
        "-frac:.%03d", "-epoch:|%lld|%lld"], b"1969-12-31T23:59:58.500|-2|-1500"),
    at("the last millisecond before 1970", ["-at:1969-12-31T23:59:59.999Z", "-epoch:%lld|%lld"]
       + ALONE, b"-1|-1"),
    at("the first moment of year 1", ["-utc", "-at:0001-01-01T00:00:00Z", "-date:%04d-%02d-%02d ",
                                      "-decor:", "-time:", "-epoch:%lld"],
       b"0001-01-01 -62135596800"),
    at("the last moment of year 9999",
       ["-utc", "-at:9999-12-31T23:59:59.999999999Z", "-frac:%03d %06d %09d", "-epoch: %lld %lld"]
       + ALONE, b"999 999999 999999999 253402300799 253402300799999"),
    at("an epoch as %d shows its low 32 bits", ["-at:9999-12-31T23:59:59Z", "-epoch:%d %1:lld"]
       + ALONE, b"-769665 253402300799"),
    at("milliseconds", ["-utc", "-at:2024-01-15T09:30:05.123456789Z", "-date:%04d-%02d-%02d",
                        "-decor:T", "-time:%02d:%02d:%02d", "-frac:.%03d", "-zone:%5:s"],
       b"2024-01-15T09:30:05.123Z"),
    at("micro- and nanoseconds", ["-at:2024-01-15T10:30:05.000001Z", "-frac:%2:06d %3:09d"]
       + ALONE, b"000001 000001000"),
    at("an offset moment before 1970 in the local zone", ["-iso", "-at:@-1.5"],
       b"1970-01-01T00:59:58+01:00", BERLIN),
    # Windows keeps no zone history: it shows year 1 with the rules of a year
    # 400 years on (-05:00); the C library uses local mean time (-04:56:02).
    at("a year-one moment shown in a zone west of UTC", ["-iso", "-at:0001-01-01T00:00:00Z"],
       b"0000-12-31T19:03:58-04:56", NEW_YORK, stdout_windows=b"0000-12-31T19:00:00-05:00"),

    # -lang:
    at("-lang: de-AT falls back to German names", ["-lang:de-AT", "-at:2024-03-15",
                                                   "-date:%2:Month"] + ALONE[1:], "März".encode()),
    at("-lang: a language of the locale table only keeps English names",
       ["-lang:ja-JP", "-at:2024-03-15", "-date:%2:Month"] + ALONE[1:], b"March"),
    at("-lang: a character set in the code still gives UTF-8",
       ["-lang:de-DE windows-1252", "-at:2024-03-15", "-date:%2:Month %2:MONTH"] + ALONE[1:],
       "März MÄRZ".encode()),
    at("-lang: the code's other spellings", ["-lang:deDE", "-at:2024-03-15", "-date:%2:Mon"]
       + ALONE[1:], "Mär".encode()),
    at("-lang: weekday names through -week:", ["-lang:cs-CZ", "-at:2024-05-15",
                                               "-week:%4:Day %4:DAY"] + ALONE,
       "Středa STŘEDA".encode()),
    at("-lang: an unknown code keeps English", ["-lang:xx-YY", "-at:2024-05-15", "-date:%2:Month"]
       + ALONE[1:], b"Unknown language xx-YY\r\nMay"),
    at("-lang: a language of no table", ["-lang:de-XX", "-at:2024-05-15", "-date:%2:Month"]
       + ALONE[1:], b"Unknown language de-XX\r\nMay"),
    at("-lang: an empty code", ["-lang:", "-at:2024-05-15", "-date:%2:Month"] + ALONE[1:],
       b"Unknown language \r\nMay"),
    at("-lang: a later one replaces an earlier one",
       ["-lang:de-DE", "-lang:xx", "-at:2024-05-15", "-date:%2:Month"] + ALONE[1:],
       b"Unknown language xx\r\nMay"),
    at("-lang: a valid later one", ["-lang:xx", "-lang:fr-FR", "-at:2024-05-15", "-date:%2:Month"]
       + ALONE[1:], b"Mai"),
    at("-lang: a translation file beside the program changes the name",
       ["-lang:de-DE", "-at:2024-05-15", "-date:%2:Month"] + ALONE[1:], b"Wonnemond",
       files={"mine.tr": b'LANGUAGE "DE-DE";\n"date\\vMay", "Wonnemond";\n'}),
    at("-lang: a language that a translation file adds",
       ["-lang:eo-EO", "-at:2024-05-15", "-date:%2:Month %2:Mon"] + ALONE[1:], b"Majo May",
       files={"eo.tr": b'LANGUAGE "EO-EO";\n"date\\vMay", "Majo";\n'}),
    at("-lang without colon is an unknown option", ["-lang", "-at:2024-05-15", "-date:%2:Month"]
       + ALONE[1:], b"Unknown option -lang\r\nMay"),
    # The separators come from the system's locale data: on Linux the C
    # library's de_DE and ru_RU locales (tools/deps.sh makes them), or the
    # built-in texts in a fully static program, which cannot load those.
    at("-lang: German separators", ["-lang:de-DE", "-at:2024-05-15", "-date:%1:2!nl|%1:2@!nl"]
       + ALONE[1:], b"2.024,00|2024,00"),
    at("-lang: Russian separators", ["-lang:ru-RU", "-at:2024-05-15", "-date:%1:2!nl"] + ALONE[1:],
       "2\u202f024,00".encode(), stdout_windows="2\u00a0024,00".encode(),
       stdout_static="2\u00a0024,00".encode()),
    at("-lang: United States separators", ["-lang:en-US", "-at:2024-05-15", "-date:%1:2!nl"]
       + ALONE[1:], b"2,024.00"),

    # settings: their messages first, in list order; merge corners
    at("settings' messages come before unknown options",
       ["-x", "-at:bad", "-y", "-lang:xx"] + ALONE,
       b"Invalid moment bad\r\nUnknown language xx\r\nUnknown option -x\r\nUnknown option -y\r\n"),
    at("settings' messages in list order, before the usage text",
       ["-help", "-lang:xx", "-at:bad"] + ALONE, b"Unknown language xx\r\nInvalid moment bad\r\n"
       + USAGE),
    at("an empty -at:", ["-at:"] + ALONE, b"Invalid moment \r\n"),
    at("-u replaces -utc", ["-iso", "-utc", "-u", "-at:2024-01-15T10:30:05Z"],
       b"Unknown option -u\r\n2024-01-15T11:30:05+01:00", BERLIN),
    at("-utc is a prefix", ["-iso", "-utcfoo", "-at:2024-01-15T10:30:05Z"],
       b"2024-01-15T10:30:05Z", BERLIN),
    at("-zone without colon is an unknown option", ["-zone", "-at:2024-01-15"] + ALONE,
       b"Unknown option -zone\r\n"),
    at("a later -frac: replaces an earlier one", ["-frac:A", "-frac:B%d", "-at:2024-01-15"] + ALONE,
       b"B0"),
    at("pieces in list order", ["-week:%2:d", "-time:%d", "-epoch:<%lld>", "-decor:|",
                                "-at:2024-01-15T10:30:05Z", "-date:%3:d"],
       # -date: takes the date entry's place, the first; -week: was added before -epoch:
       b"15|103<1705314605>"),
    at("-e replaces -epoch:", ["-epoch:%lld", "-e", "-at:2024-01-15"] + ALONE,
       b"Unknown option -e\r\n"),

    # the clock: one reading for every piece
    dict(name="-iso on the clock in Berlin", args=["-iso"], env=BERLIN,
         stdout=b"2024-01-15T10:30:05+01:00",
         fixed_clock="the zone's offset is that of the runner's fixed-clock zone"),
    dict(name="-iso -utc on the clock in Berlin", args=["-iso", "-utc"], env=BERLIN,
         stdout=b"2024-01-15T09:30:05Z",
         fixed_clock="the runner's own zones give no fixed UTC time"),
    dict(name="-epoch: and -frac: of the clock", args=["-frac:.%03d", "-epoch:|%lld"],
         stdout=b"20240115-103005.000|1705314605",
         fixed_clock="only faketime gives fixed epoch seconds and a fixed fraction"),
    # "now" and "today", once refused, are the clock as relative texts
    dict(name="-at:now is the clock", args=["-at:now"], stdout=b"20240115-103005",
         fixed_clock="a relative text is resolved on the zone's wall clock, which the zone "
                     "made for a run on the live clock puts years away"),
    dict(name="-at:today is the clock", args=["-at:today"], stdout=b"20240115-103005",
         fixed_clock="a relative text is resolved on the zone's wall clock, which the zone "
                     "made for a run on the live clock puts years away"),
    dict(name="an invalid moment uses the clock", args=["-at:2023-02-29"],
         stdout=b"Invalid moment 2023-02-29\r\n20240115-103005"),
    dict(name="-week: of the clock", args=["-week:|%d-W%02d-%d"],
         stdout=b"20240115-103005|2024-W03-1", stdout_live=week_of_clock),
]

# -zone: in zones west and east of UTC, with half hours and daylight saving
# time: the zone, the moment, the -iso stamp and the zone's POSIX and Windows
# names.
ZONES = [
    (KOLKATA, "2024-01-15T10:30:05Z", "2024-01-15T16:00:05|+|5|30|%s|+05:30", "IST",
     "India Standard Time"),
    (ST_JOHNS, "2024-01-15T10:30:05Z", "2024-01-15T07:00:05|-|3|30|%s|-03:30", "NST",
     "Newfoundland Standard Time"),
    (ST_JOHNS, "2024-07-01T12:00:00Z", "2024-07-01T09:30:00|-|2|30|%s|-02:30", "NDT",
     "Newfoundland Daylight Time"),
    (NEW_YORK, "2024-01-15T10:30:05Z", "2024-01-15T05:30:05|-|5|0|%s|-05:00", "EST",
     "Eastern Standard Time"),
]
CASES += [at("-zone: in %s at %s" % (zone["TZ"], moment), ["-iso", "-at:" + moment, ZONE_ALL],
             (shown % posix).encode(), zone, stdout_windows=(shown % windows).encode())
          for zone, moment, shown, posix, windows in ZONES]

# Every malformed -at: form, each on its own command line.
CASES += [at("malformed -at: %r" % text, ["-at:" + text] + ALONE,
             b"Invalid moment " + text.encode() + b"\r\n") for text in MALFORMED]
# Texts of the table above that read since a date is read whole, in ISO 8601's
# and RFC 3339's other spellings, with the blanks around it passed over; a
# time alone is on the clock's day.
READABLE = [
    ("2024-01-15 ", b"2024-01-15T00:00:00Z"), ("2024-01-15t10:30:05", b"2024-01-15T10:30:05Z"),
    ("2024-01-15T10:30", b"2024-01-15T10:30:00Z"), ("2024-01-15T10:30:05,5", b"2024-01-15T10:30:05Z"),
    ("2024-01-15T10:30:05z", b"2024-01-15T10:30:05Z"),
    ("2024-01-15T10:30:05+01", b"2024-01-15T09:30:05Z"),
    ("2024-01-15T10:30:05 +01:00", b"2024-01-15T09:30:05Z"),
    ("2024-01-15T10:30:05UTC", b"2024-01-15T10:30:05Z"),
    ("2024-01-15T10:30:05 Z", b"2024-01-15T10:30:05Z"), (" 2024-01-15", b"2024-01-15T00:00:00Z"),
    ("2024-01-15T10:30:05 ", b"2024-01-15T10:30:05Z"), ("@5 ", b"1970-01-01T00:00:05Z"),
]
CASES += [at("readable -at: %r" % text, ["-at:" + text, "-iso", "-utc"], shown)
          for text, shown in READABLE]
CASES += [dict(name="readable -at: '10:30:05', a time alone on the clock's day",
               args=["-at:10:30:05", "-iso", "-utc"], stdout=b"2024-01-15T10:30:05Z",
               env={"TZ": "UTC"}, fixed_clock="the day is the fixed clock's")]
# ISO 8601's basic format, which the program's own stamps use, reads.
CASES += [at("basic -at: %r" % text, ["-at:" + text, "-iso", "-utc"], shown)
          for text, shown in [("20240115", b"2024-01-15T00:00:00Z"),
                              ("20240115T103005", b"2024-01-15T10:30:05Z")]]

# The May name of each language.
CASES += [at("May in %s" % code, ["-lang:" + code, "-at:2024-05-15", "-date:%2:Month"] + ALONE[1:],
             name.encode()) for code, name in MAY]
