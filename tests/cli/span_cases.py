# Black-box cases of -span: with -until: and -since:: the ends of months both
# ways, leap days, spans across the changes of daylight saving time in days
# and in hours, equal moments, the years 1 and 9999, a file's age, and the
# texts that name no moment. Most fix both ends with -at: and -until: or
# -since:; those that span to the clock need the fixed clock's own moment,
# 2024-01-15T10:30:05Z.

# The fourteen arguments: sign, years, months, days, hours, minutes, seconds,
# milliseconds, whole days, total hours, minutes, seconds and milliseconds,
# ISO 8601 duration.
ALL = ("-span:%1:s|%2:d|%3:d|%4:d|%5:d|%6:d|%7:d|%8:d|%9:d|%10:lld|%11:lld|%12:lld|%13:lld|"
       "%14:s")
ALONE = ["-date:", "-decor:", "-time:"]
CLOCK = "the span reaches the fixed clock's moment, 2024-01-15T10:30:05Z"


def at(name, args, stdout, env=None, **extra):
    """A case whose both ends are fixed."""
    case = dict(name=name, args=ALONE + args, stdout=stdout, clock=False,
                env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


def span(name, args, stdout, **extra):
    """The fourteen arguments of a span between fixed ends."""
    return at(name, args + [ALL], stdout.encode(), **extra)


def clocked(name, args, stdout, **extra):
    """A case that spans to the fixed clock."""
    case = dict(name=name, args=ALONE + args, stdout=stdout, env={"TZ": "UTC"},
                fixed_clock=CLOCK)
    case.update(extra)
    return case


CASES = [
    # the ends of months: the day of the month is compared as it stands
    span("31 January until 1 March", ["-at:2024-01-31", "-until:2024-03-01"],
         "|0|1|1|0|0|0|0|30|720|43200|2592000|2592000000|P1M1D"),
    span("31 January until 29 February", ["-at:2024-01-31", "-until:2024-02-29"],
         "|0|0|29|0|0|0|0|29|696|41760|2505600|2505600000|P29D"),
    span("31 March until 29 February", ["-at:2024-03-31", "-until:2024-02-29"],
         "-|0|1|0|0|0|0|0|31|744|44640|2678400|2678400000|-P1M"),
    span("31 March since 29 February", ["-at:2024-03-31", "-since:2024-02-29"],
         "|0|1|0|0|0|0|0|31|744|44640|2678400|2678400000|P1M"),
    span("29 February until 31 March", ["-at:2024-02-29", "-until:2024-03-31"],
         "|0|1|2|0|0|0|0|31|744|44640|2678400|2678400000|P1M2D"),
    span("29 February since 31 March", ["-at:2024-02-29", "-since:2024-03-31"],
         "-|0|1|2|0|0|0|0|31|744|44640|2678400|2678400000|-P1M2D"),
    span("30 April until 31 May", ["-at:2024-04-30T08:00:00", "-until:2024-05-31T07:59:59.999"],
         "|0|1|0|23|59|59|999|30|743|44639|2678399|2678399999|P1MT23H59M59.999S"),
    # leap days
    span("leap day until a year on", ["-at:2024-02-29", "-until:2025-02-28"],
         "|0|11|30|0|0|0|0|365|8760|525600|31536000|31536000000|P11M30D"),
    span("a year on since the leap day", ["-at:2025-02-28", "-since:2024-02-29"],
         "|0|11|28|0|0|0|0|365|8760|525600|31536000|31536000000|P11M28D"),
    span("leap day until the next leap day", ["-at:2024-02-29T12:00:00", "-until:2028-02-29T12:00:00"],
         "|4|0|0|0|0|0|0|1461|35064|2103840|126230400|126230400000|P4Y"),
    # across the spring and the autumn change: a day of 23 or 25 hours is a day
    span("Berlin's spring day", ["-tz:Europe/Berlin", "-at:2024-03-30T12:00:00",
                                 "-until:2024-03-31T12:00:00"],
         "|0|0|1|0|0|0|0|1|23|1380|82800|82800000|P1D"),
    span("Berlin's spring day backwards", ["-tz:Europe/Berlin", "-at:2024-03-31T12:00:00",
                                           "-until:2024-03-30T12:00:00"],
         "-|0|0|1|0|0|0|0|1|23|1380|82800|82800000|-P1D"),
    span("Berlin's autumn day", ["-tz:Europe/Berlin", "-at:2024-10-26T12:00:00",
                                 "-until:2024-10-27T12:00:00"],
         "|0|0|1|0|0|0|0|1|25|1500|90000|90000000|P1D"),
    span("New York's spring change in hours", ["-tz:America/New_York", "-at:2024-03-09T12:00:00",
                                               "-until:2024-03-10T11:30:00"],
         "|0|0|0|22|30|0|0|0|22|1350|81000|81000000|PT22H30M"),
    span("New York's autumn change in hours", ["-tz:America/New_York", "-at:2024-11-03T00:00:00",
                                               "-until:2024-11-03T03:00:00"],
         "|0|0|0|4|0|0|0|0|4|240|14400|14400000|PT4H"),
    span("the later 01:15 of one date is 45 minutes after the earlier 01:30",
         ["-tz:America/New_York", "-at:2024-11-03T01:30:00-04:00",
          "-until:2024-11-03T01:15:00-05:00"],
         "|0|0|0|0|45|0|0|0|0|45|2700|2700000|PT45M"),
    span("Santiago's day without midnight", ["-tz:America/Santiago", "-at:2024-09-07",
                                             "-until:2024-09-08T01:00:00"],
         "|0|0|1|0|0|0|0|1|24|1440|86400|86400000|P1D"),
    span("Lord Howe's half-hour change", ["-tz:Australia/Lord_Howe", "-at:2024-10-05T12:00:00",
                                          "-until:2024-10-06T12:00:00"],
         "|0|0|1|0|0|0|0|1|23|1410|84600|84600000|P1D"),
    span("Kathmandu: both ends in the zone", ["-tz:Asia/Kathmandu", "-at:2024-01-15",
                                              "-until:2024-01-15T23:59:59"],
         "|0|0|0|23|59|59|0|0|23|1439|86399|86399000|PT23H59M59S"),
    # equal moments, the smallest span, and the years 1 and 9999
    span("equal moments", ["-at:2024-01-15T10:30:05", "-until:2024-01-15T10:30:05"],
         "|0|0|0|0|0|0|0|0|0|0|0|0|PT0S"),
    span("equal moments since", ["-at:2024-01-15T10:30:05.5", "-since:@1705314605.5"],
         "|0|0|0|0|0|0|0|0|0|0|0|0|PT0S"),
    span("one nanosecond", ["-at:2024-01-15T10:30:05", "-until:2024-01-15T10:30:05.000000001"],
         "|0|0|0|0|0|0|0|0|0|0|0|0|PT0.000000001S"),
    span("the year 1 until 9999", ["-at:0001-01-01T00:00:00", "-until:9999-12-31T23:59:59.999999999"],
         "|9998|11|30|23|59|59|999|3652058|87649415|5258964959|315537897599|315537897599999|"
         "P9998Y11M30DT23H59M59.999999999S"),
    span("9999 since the year 1", ["-at:9999-12-31T23:59:59", "-since:0001-01-01"],
         "|9998|11|30|23|59|59|0|3652058|87649415|5258964959|315537897599|315537897599000|"
         "P9998Y11M30DT23H59M59S"),
    span("the year 1 since 9999", ["-at:0001-01-01", "-since:9999-12-31"],
         "-|9998|11|30|0|0|0|0|3652058|87649392|5258963520|315537811200|315537811200000|"
         "-P9998Y11M30D"),
    # the other end is read as -at: reads its moment
    span("-until: in the stamp's zone", ["-tz:Asia/Tokyo", "-at:2024-01-15",
                                         "-until:2024-01-16"],
         "|0|0|1|0|0|0|0|1|24|1440|86400|86400000|P1D"),
    span("-until: with an offset", ["-tz:Asia/Tokyo", "-at:2024-01-15",
                                    "-until:2024-01-15T00:00:00Z"],
         "|0|0|0|9|0|0|0|0|9|540|32400|32400000|PT9H"),
    span("-until: as a typed date in the language", ["-lang:de-DE", "-at:15.01.2024",
                                                      "-until:Mo 15.01.2024 10:30"],
         "|0|0|0|10|30|0|0|0|10|630|37800|37800000|PT10H30M"),
    span("-until: from the epoch", ["-at:2024-01-15T10:30:05", "-until:@0"],
         "-|54|0|14|10|30|5|0|19737|473698|28421910|1705314605|1705314605000|-P54Y14DT10H30M5S"),
    # the stamp's moment is the one after -start: and -shift:
    span("after -start: and -shift:", ["-at:2024-03-15T10:30:05", "-start:month", "-shift:-1mo",
                                       "-until:2024-03-15T10:30:05"],
         "|0|1|14|10|30|5|0|43|1042|62550|3753005|3753005000|P1M14DT10H30M5S"),
    # of -until: and -since: the later counts, and a later one of a name
    span("-since: after -until:", ["-at:2024-01-02", "-until:2024-01-01", "-since:2024-01-01"],
         "|0|0|1|0|0|0|0|1|24|1440|86400|86400000|P1D"),
    span("-until: after -since:", ["-at:2024-01-02", "-since:2024-01-01", "-until:2024-01-01"],
         "-|0|0|1|0|0|0|0|1|24|1440|86400|86400000|-P1D"),
    span("the later -until:", ["-at:2024-01-02", "-until:2024-01-01", "-until:2024-01-03"],
         "|0|0|1|0|0|0|0|1|24|1440|86400|86400000|P1D"),
    # the pieces as the cookbook writes them
    at("days as %9:lld", ["-at:2024-01-15", "-until:2024-12-25", "-span:%9:lld days"],
       b"345 days"),
    at("signed hours", ["-at:2024-01-15", "-since:2024-01-16T06:00:00", "-span:%1:s%10:lld h"],
       b"-30 h"),
    at("an age in years and months", ["-at:2024-01-15", "-since:1990-05-20",
                                      "-span:%2:d years %3:d months"], b"33 years 7 months"),
    at("ISO stamps with a span", ["-iso", "-at:2024-01-15T10:30:05", "-until:2024-01-16",
                                  "-span: %14:s"], b"2024-01-15T10:30:05+00:00 PT13H29M55S"),
    at("-span: the later one wins", ["-at:2024-01-15", "-until:2024-01-16", "-span:%14:s",
                                     "-span:%9:d"], b"1"),
    at("-s is no -span:", ["-at:2024-01-15", "-until:2024-01-16", "-span:%14:s", "-s"],
       b"Unknown option -s\r\n"),
    at("-span without a colon is unknown", ["-at:2024-01-15", "-until:2024-01-16", "-spanx"],
       b"Unknown option -spanx\r\n"),
    # a text that names no moment: the message, and the span ends at the clock
    at("-until: unreadable", ["-until:someday", "-span:%14:s"],
       b"Invalid moment someday\r\nPT0S"),
    at("-since: unreadable", ["-since:2024-02-30", "-span:%14:s"],
       b"Invalid moment 2024-02-30\r\nPT0S"),
    at("-until: skipped by the spring change", ["-tz:Europe/Berlin", "-until:2024-03-31T02:30:00",
                                                "-span:%14:s"],
       b"Invalid moment 2024-03-31T02:30:00\r\nPT0S"),
    at("-until: empty", ["-until:", "-span:%14:s"], b"Invalid moment \r\nPT0S"),
    at("an unreadable later one takes the earlier's place", ["-since:2024-01-01", "-until:x",
                                                             "-span:%14:s"],
       b"Invalid moment x\r\nPT0S"),
    at("messages in list order", ["-until:x", "-at:y", "-since:z", "-span:%14:s"],
       b"Invalid moment x\r\nInvalid moment y\r\nInvalid moment z\r\nPT0S"),
    # without -until: and -since: the span of a plain stamp is zero
    at("a plain stamp spans zero", ["-span:%1:s%14:s"], b"PT0S"),
    at("-until: without -span: shows nothing", ["-at:2024-01-15", "-until:2024-12-25",
                                                "-date:%04d-%02d-%02d"], b"2024-01-15"),
    # spans to the clock
    clocked("days until Christmas", ["-until:2024-12-25", "-span:%9:lld"], b"344"),
    clocked("the age of a moment", ["-at:2024-01-01", ALL],
            b"|0|0|14|10|30|5|0|14|346|20790|1247405|1247405000|P14DT10H30M5S"),
    clocked("since midnight", ["-start:day", "-span:%12:lld s"], b"37805 s"),
    clocked("since the job's start", ["-since:2024-01-15T09:58:17Z", "-span:%14:s %12:lld"],
            b"PT31M48S 1908"),
    clocked("-span: under -lines", ["-lines", "-until:2024-12-25", "-span:%9:lld days"],
            b"344 days a\n344 days b\n", stdin=b"a\nb\n"),
    clocked("-span: under -lines with -start:", ["-lines", "-start:day", "-date:%04d-%02d-%02d",
                                                 "-span: %14:s"],
            b"2024-01-15 PT10H30M5S a\n", stdin=b"a\n"),
]


# -file:: a file's age, to the clock and to a fixed moment. libfaketime would
# fake the file's time as well (NO_FAKE_STAT keeps it).
FOLDER_NS = 1672628645 * 10**9  # 2023-01-02T03:04:05Z


def file_case(name, args, stdout, **extra):
    case = dict(name=name, args=ALONE + args, stdout=stdout, in_folder=True,
                env={"TZ": "UTC", "NO_FAKE_STAT": "1"}, files={"backup.zip": b"x"},
                mtimes={"backup.zip": FOLDER_NS})
    case.update(extra)
    return case


CASES += [
    file_case("a file's age in days", ["-file:backup.zip", "-span:%9:lld"], b"378",
              fixed_clock=CLOCK),
    file_case("a file's age", ["-file:backup.zip", ALL],
              b"|1|0|13|7|26|0|0|378|9079|544766|32685960|32685960000|P1Y13DT7H26M",
              fixed_clock=CLOCK),
    file_case("a file's age a week later", ["-file:backup.zip", "-until:2023-01-09T03:04:05Z",
                                            "-span:%14:s %9:lld"], b"P7D 7", clock=False),
    file_case("a missing file spans zero", ["-file:nothing.zip", "-span:%14:s"],
              b"Cannot read file nothing.zip\r\nPT0S", clock=False),
]
