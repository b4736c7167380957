# Black-box cases of the formats users bring from other programs: GNU date's
# +FORMAT, .NET's date and time patterns (-format:), fixed offsets (-tz:),
# ISO 8601 durations (-shift:), -iso:3, -iso:6 and -iso:9, and the month
# names in the form a date takes. Every case fixes its moment with -at: (or
# reads its dates from standard input), so none needs the fixed clock.

AT = "-at:2024-01-15T10:30:05.123456789Z"
MIDNIGHT = "-at:2024-01-15T00:05:00Z"
AFTERNOON = "-at:2024-01-15T13:05:09.120Z"


def at(name, args, stdout, env=None, **extra):
    """A case whose moment comes from -at: or from its lines."""
    case = dict(name=name, args=args, stdout=stdout if isinstance(stdout, bytes) else
                stdout.encode(), clock=False, env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


def gnu(name, text, stdout, args=(), moment=AT):
    return at("+FORMAT " + name, [moment] + list(args) + ["+" + text], stdout)


def dotnet(name, pattern, stdout, args=(), moment=AT):
    return at("-format: " + name, [moment] + list(args) + ["-format:" + pattern], stdout)


def fixed(text, stdout):
    """The stamp in a fixed offset, with the zone's name after it."""
    return at("-tz:%s" % text, ["-iso", "-tz:" + text, "-at:2024-01-15T10:30:05Z",
                                "-zone:%5:s %4:s"], stdout)


def unknown_offset(text):
    """A text that is no offset: the local zone stays (its name differs on Windows)."""
    return at("-tz:%s is no offset" % text, ["-iso", "-tz:" + text, "-at:2024-01-15T10:30:05Z"],
              "Unknown time zone %s\r\n2024-01-15T10:30:05+00:00" % text)


def duration(text, stdout, moment="-at:2024-01-31T10:30:05Z", zone="UTC"):
    return at("-shift:%s from %s in %s" % (text, moment[4:], zone),
              ["-iso:9", "-tz:" + zone, moment, "-shift:" + text], stdout)


def invalid_duration(text):
    return duration(text, "Invalid shift %s\r\n2024-01-31T10:30:05.000000000+00:00" % text)


def month_forms(language, gnu_text, dotnet_text):
    """%B %b %OB %Ob, then MMMM and MMM beside a day and alone."""
    return [
        gnu("date-form months in " + language, "%d %B %Y|%b|%OB|%Ob", gnu_text,
            ["-lang:" + language]),
        dotnet("date-form months in " + language, "d MMMM yyyy|d MMM", dotnet_text[0],
               ["-lang:" + language]),
        dotnet("stand-alone months in " + language, "MMMM|MMM", dotnet_text[1],
               ["-lang:" + language]),
    ]


CASES = [
    # +FORMAT: GNU date's conversions in the C locale, the whole stamp, no
    # line end after it
    gnu("%F", "%F", "2024-01-15"),
    gnu("as date -R writes it", "%a, %d %b %Y %T %z", "Mon, 15 Jan 2024 10:30:05 +0000"),
    gnu("the C locale's %c %x %X %D %r %R %T", "%c|%x|%X|%D|%r|%R|%T",
        "Mon Jan 15 10:30:05 2024|01/15/24|10:30:05|01/15/24|10:30:05 AM|10:30|10:30:05"),
    gnu("zone conversions", "%Z|%z|%:z|%::z|%:::z", "UTC|+0000|+00:00|+00:00:00|+00",
        ["-tz:UTC"]),
    gnu("zone conversions on a half hour", "%Z|%z|%:z|%::z|%:::z",
        "IST|+0530|+05:30|+05:30:00|+05:30", ["-tz:Asia/Kolkata"]),
    gnu("west of UTC on a half hour", "%Z|%z|%:::z", "NST|-0330|-03:30", ["-tz:America/St_Johns"]),
    gnu("epoch seconds and nanoseconds", "%s|%N|%3N|%6N", "1705314605|123456789|123|123456"),
    gnu("flags and widths", "%-d|%_d|%e|%10A|%^a|%#Z|%#b|%-5d|%05e|%_3m",
        "15|15|15|    Monday|MON|utc|JAN|15|00015|  1", ["-tz:UTC"]),
    gnu("padding of small numbers", "%d|%-d|%_d|%e|%-e|%m|%-m|%j|%-j|%_j|%k|%l|%I",
        "05|5| 5| 5|5|03|3|065|65| 65| 0|12|12",
        moment="-at:2024-03-05T00:05:00Z"),
    gnu("weeks and the week-based year", "%U|%W|%V|%G|%g|%u|%w|%C|%y|%q",
        "02|03|03|2024|24|1|1|20|24|1"),
    gnu("the turn of the year's week", "%F %V %G %g %U %W %u", "2024-12-30 01 2025 25 52 53 1",
        moment="-at:2024-12-30T12:00:00Z"),
    gnu("AM and PM", "%p %P %I %l", "PM pm 01  1", moment=AFTERNOON),
    gnu("%h %t %%", "%h|%t|%%", "Jan|\t|%"),
    gnu("an unknown conversion as it stands, padded to its width", "%Q|%5Q|%", "%Q|  %5Q|%"),
    gnu("a text without conversions", "stamp", "stamp"),
    gnu("the bare +", "", ""),
    at("+FORMAT %n the platform's line end", [AT, "+%F%n%T"], b"2024-01-15\n10:30:05",
       stdout_windows=b"2024-01-15\r\n10:30:05"),
    # with every moment option
    gnu("in a zone", "%F %T %Z", "2024-01-15 11:30:05 CET", ["-tz:Europe/Berlin"]),
    gnu("in a fixed offset", "%F %T %Z %z", "2024-01-15 16:00:05 +05:30 +0530", ["-tz:+05:30"]),
    gnu("under -utc", "%T %Z", "10:30:05 UTC", ["-tz:Asia/Tokyo", "-utc"]),
    gnu("after -start: and -shift:", "%F %T %Z", "2023-12-15 00:00:00 CET",
        ["-tz:Europe/Berlin", "-shift:-P1M", "-start:day"]),
    gnu("-shift: across the change to summer time", "%F %T %Z", "2024-03-31 03:30:00 CEST",
        ["-tz:Europe/Berlin", "-shift:PT1H"], moment="-at:2024-03-31T00:30:00Z"),
    at("+FORMAT with an unreadable -file:", ["-file:no such file", "-at:2024-01-15", "+%F"],
       "Cannot read file no such file\r\n2024-01-15"),
    # in the languages of -lang:
    gnu("in German", "%c|%x|%X|%A|%a|%B|%b", "15.01.2024, 10:30:05|15.01.2024|10:30:05|Montag|"
        "Mo.|Januar|Jan.", ["-lang:de-DE"]),
    # the pieces beside it are left out with a message; the columns' own
    # entries go without one
    at("+FORMAT beside -date:", [AT, "-date:%d", "+%F"],
       "Cannot combine -date:%d with +%F\r\n2024-01-15"),
    at("+FORMAT before the pieces", [AT, "+%F", "-decor:x", "-time:%d"],
       "Cannot combine -decor:x with +%F\r\nCannot combine -time:%d with +%F\r\n2024-01-15"),
    at("+FORMAT beside every other piece",
       [AT, "+%F", "-frac:%d", "-zone:%s", "-epoch:%lld", "-week:%d", "-span:%1:s",
        "-elapsed:%d", "-delta:%d"],
       "".join("Cannot combine %s with +%%F\r\n" % o for o in [
           "-frac:%d", "-zone:%s", "-epoch:%lld", "-week:%d", "-span:%1:s", "-elapsed:%d",
           "-delta:%d"]) + "2024-01-15"),
    at("+FORMAT beside -iso", ["-iso", AT, "+%F"], "Cannot combine -iso with +%F\r\n2024-01-15"),
    at("+FORMAT beside a later -iso", [AT, "+%F", "-iso"],
       "Cannot combine -iso with +%F\r\n2024-01-15"),
    at("+FORMAT beside -iso:6", [AT, "-iso:6", "+%F"],
       "Cannot combine -iso:6 with +%F\r\n2024-01-15"),
    at("+FORMAT beside -default2", ["-default2", AT, "+%F"],
       "Cannot combine -default2 with +%F\r\n2024-01-15"),
    at("+FORMAT: the settings and -help stay", [AT, "-x", "+%F", "-tz:Nowhere"],
       "Unknown time zone Nowhere\r\nUnknown option -x\r\n2024-01-15"),
    at("of two +FORMAT the later counts", [AT, "+%F", "+%T"], "10:30:05"),
    at("of two +FORMAT with one key the later counts", [AT, "+%H:%M", "+%H"], "10"),
    # the line modes
    at("+FORMAT under -lines", [AT, "+%F %T", "-lines"],
       b"2024-01-15 10:30:05 a\n2024-01-15 10:30:05 b\n", stdin=b"a\nb\n"),
    at("+FORMAT with %n under -lines", [AT, "-lines", "+%F%n%T"], b"2024-01-15\n10:30:05 a\n",
       stdin=b"a\n", stdout_windows=b"2024-01-15\r\n10:30:05 a\n"),
    at("+FORMAT under -convert in a fixed offset", ["-convert", "+%a %d %b %Y %T %z", "-tz:+05:30"],
       b"Mon 15 Jan 2024 16:00:05 +0530 x\nMon 01 Jul 2024 12:00:00 +0530 y\nno date\n",
       stdin=b"2024-01-15T10:30:05Z x\n2024-07-01 12:00:00 y\nno date\n"),

    # -format: .NET's custom specifiers, en-US without -lang:
    dotnet("each specifier", "d|dd|ddd|dddd|M|MM|MMM|MMMM|y|yy|yyy|yyyy|yyyyy|h|hh|H|HH|m|mm|s|"
           "ss|t|tt|g|gg", "15|15|Mon|Monday|1|01|Jan|January|24|24|2024|2024|02024|10|10|10|10|"
           "30|30|5|05|A|AM|A.D.|A.D."),
    dotnet("fractions cut, not rounded", "f|ff|fff|ffff|fffff|ffffff|fffffff|F|FF|FFF|FFFFFFF",
           "1|12|123|1234|12345|123456|1234567|1|12|123|1234567"),
    dotnet("F drops its trailing zeros", "HH:mm:ss.FFF|HH:mm:ss.fff|ss.FFFFFFF",
           "13:05:09.12|13:05:09.120|09.12", moment=AFTERNOON),
    dotnet("a point before F digits that are all zero goes with them", "HH:mm:ss.FFF|HH:mm:ss.fff",
           "00:05:00|00:05:00.000", moment=MIDNIGHT),
    dotnet("h at midnight", "h|hh|H|HH|t|tt", "12|12|0|00|A|AM", moment=MIDNIGHT),
    dotnet("h in the afternoon", "h|hh|t|tt", "1|01|P|PM", moment=AFTERNOON),
    dotnet("a lone %d and %h", "%d", "15"),
    dotnet("a lone %h", "%h", "10"),
    dotnet("offsets", "K|z|zz|zzz", "+00:00|+0|+00|+00:00"),
    dotnet("K under -utc", "K|zzz", "Z|+00:00", ["-utc"]),
    dotnet("zzz on a half hour", "K|z|zz|zzz", "+05:30|+5|+05|+05:30", ["-tz:Asia/Kolkata"]),
    dotnet("zzz west on a half hour", "K|z|zz|zzz", "-03:30|-3|-03|-03:30",
           ["-tz:America/St_Johns"]),
    dotnet("quoted texts and escapes", "'Year' yyyy, \"day\" d \\d\\a\\y", "Year 2024, day 15 day"),
    dotnet("an ISO stamp with milliseconds", "yyyy-MM-ddTHH:mm:ss.fffK",
           "2024-01-15T10:30:05.123+00:00"),
    dotnet("/ and : in en-US", "dd/MM/yyyy HH:mm", "15/01/2024 10:30"),
    # the standard patterns
    dotnet("o", "o", "2024-01-15T10:30:05.1234567+00:00"),
    dotnet("O", "O", "2024-01-15T10:30:05.1234567+00:00"),
    dotnet("o under -utc", "o", "2024-01-15T10:30:05.1234567Z", ["-utc"]),
    dotnet("r", "r", "Mon, 15 Jan 2024 10:30:05 GMT"),
    dotnet("R in UTC from another zone", "R", "Mon, 15 Jan 2024 10:30:05 GMT", ["-tz:Asia/Tokyo"]),
    dotnet("s", "s", "2024-01-15T10:30:05"),
    dotnet("u in UTC from another zone", "u", "2024-01-15 10:30:05Z", ["-tz:Asia/Tokyo"]),
    # in three other languages
    dotnet("in German", "dddd, d. MMMM yyyy HH:mm:ss|dd/MM/yyyy|ddd MMM",
           "Montag, 15. Januar 2024 10:30:05|15.01.2024|Mo Jan", ["-lang:de-DE"]),
    dotnet("in French", "dddd d MMMM yyyy HH:mm|dd/MM/yyyy|ddd MMM",
           "lundi 15 janvier 2024 10:30|15/01/2024|lun. janv.", ["-lang:fr-FR"]),
    dotnet("in Polish", "dddd, d MMMM yyyy|dd/MM/yyyy",
           "poniedziałek, 15 stycznia 2024|15.01.2024", ["-lang:pl-PL"]),
    # patterns .NET refuses: the message, and the stamp without them
    dotnet("an empty pattern", "", "Invalid format \r\n20240115-103005"),
    dotnet("a lone letter that is no standard pattern", "x", "Invalid format x\r\n20240115-103005"),
    dotnet("an open quote", "'open", "Invalid format 'open\r\n20240115-103005"),
    dotnet("a \\ at the end", "abc\\", "Invalid format abc\\\r\n20240115-103005"),
    dotnet("a % at the end", "abc%", "Invalid format abc%\r\n20240115-103005"),
    dotnet("%%", "%%", "Invalid format %%\r\n20240115-103005"),
    dotnet("eight f", "ffffffff", "Invalid format ffffffff\r\n20240115-103005"),
    dotnet("eight F", "ss.FFFFFFFF", "Invalid format ss.FFFFFFFF\r\n20240115-103005"),
    at("-format: refused leaves the pieces beside it", [AT, "-format:x", "-date:%d"],
       "Invalid format x\r\n2024-103005"),
    # beside the pieces and +FORMAT
    at("-format: beside -date:", [AT, "-format:yyyy", "-date:%d"],
       "Cannot combine -date:%d with -format:yyyy\r\n2024"),
    at("-format: then +FORMAT: the later counts", [AT, "-format:yyyy", "+%F"], "2024-01-15"),
    at("+FORMAT then -format:: the later counts", [AT, "+%F", "-format:yyyy"], "2024"),
    at("a refused -format: after +FORMAT", [AT, "+%F", "-format:q"],
       "Invalid format q\r\n2024-01-15"),
    at("-format: under -lines", [AT, "-lines:|", "-format:HH:mm:ss.ff"],
       b"10:30:05.12|a\n10:30:05.12|b\n", stdin=b"a\nb\n"),
    at("-format: under -convert", ["-convert", "-format:o", "-utc"],
       b"2024-01-15T09:30:05.2500000Z x\n", stdin=b"2024-01-15T10:30:05.25+01:00 x\n"),

    # fixed offsets, east positive, named as the offset
    fixed("+05:30", "2024-01-15T16:00:05+05:30 +05:30"),
    fixed("+0530", "2024-01-15T16:00:05+05:30 +05:30"),
    fixed("+05", "2024-01-15T15:30:05+05:00 +05:00"),
    fixed("-08:00", "2024-01-15T02:30:05-08:00 -08:00"),
    fixed("-0800", "2024-01-15T02:30:05-08:00 -08:00"),
    fixed("-08", "2024-01-15T02:30:05-08:00 -08:00"),
    fixed("Z", "2024-01-15T10:30:05+00:00 +00:00"),
    fixed("+00:00", "2024-01-15T10:30:05+00:00 +00:00"),
    fixed("-00:00", "2024-01-15T10:30:05+00:00 +00:00"),
    fixed("+23:59", "2024-01-16T10:29:05+23:59 +23:59"),
    fixed("-23:59", "2024-01-14T10:31:05-23:59 -23:59"),
    fixed("+14:00", "2024-01-16T00:30:05+14:00 +14:00"),
    at("-tz: a fixed offset's name through %4:s", ["-tz:+05:30", AT, "-zone:%4:s"],
       "20240115-160005+05:30"),
    at("-from: a fixed offset", ["-iso", "-from:-08", "-at:2024-01-15T10:30:05", "-utc"],
       "2024-01-15T18:30:05Z"),
] + [unknown_offset(text) for text in [
    "+24:00", "+23:60", "+5:30", "+05:3", "+053", "+05:30:00", "05:30", "z", "+05:30 ",
    "UTC+05:30", "+05.30", "\u221205:00", "+\u0660\u0665",
]] + [
    # ISO 8601 durations, -shift:'s order: months, days, then elapsed time
    duration("P1D", "2024-02-01T10:30:05.000000000+00:00"),
    duration("P1M", "2024-02-29T10:30:05.000000000+00:00"),
    duration("P1M2DT3H", "2024-03-02T13:30:05.000000000+00:00"),
    duration("-P1M2DT3H", "2023-12-29T07:30:05.000000000+00:00"),
    duration("+P1Y", "2025-01-31T10:30:05.000000000+00:00"),
    duration("P1W", "2024-02-07T10:30:05.000000000+00:00"),
    duration("-P1W", "2024-01-24T10:30:05.000000000+00:00"),
    duration("PT1.5S", "2024-01-31T10:30:06.500000000+00:00"),
    duration("PT1,5S", "2024-01-31T10:30:06.500000000+00:00"),
    duration("-PT1.5S", "2024-01-31T10:30:03.500000000+00:00"),
    duration("PT0.000000001S", "2024-01-31T10:30:05.000000001+00:00"),
    duration("PT1.5H", "2024-01-31T12:00:05.000000000+00:00"),
    duration("PT1.5M", "2024-01-31T10:31:35.000000000+00:00"),
    duration("PT36H", "2024-02-01T22:30:05.000000000+00:00"),
    duration("P1Y2M3W4DT5H6M7.25S", "2025-04-25T15:36:12.250000000+00:00"),
    duration("p1dt2h", "2024-02-01T12:30:05.000000000+00:00"),
    duration("P1d", "2024-02-01T10:30:05.000000000+00:00"),
    duration("P0D", "2024-01-31T10:30:05.000000000+00:00"),
    duration("PT0S", "2024-01-31T10:30:05.000000000+00:00"),
    duration("-P0D", "2024-01-31T10:30:05.000000000+00:00"),
    duration("PT00000000000000000001S", "2024-01-31T10:30:06.000000000+00:00"),
    duration("P1D", "2024-03-31T03:30:00.000000000+02:00", "-at:2024-03-30T02:30:00",
             "Europe/Berlin"),
    duration("PT24H", "2024-03-31T03:30:00.000000000+02:00", "-at:2024-03-30T02:30:00",
             "Europe/Berlin"),
    duration("P1D", "2024-10-27T02:30:00.000000000+02:00", "-at:2024-10-26T02:30:00",
             "Europe/Berlin"),
    duration("-PT0.95S", "2024-01-15T10:30:04.950000000+00:00", "-at:2024-01-15T10:30:05.900Z"),
    at("-shift: a duration after -start:", ["-iso", "-tz:Europe/Berlin",
                                            "-at:2024-01-15T10:30:00", "-shift:P1D",
                                            "-start:month"], "2024-01-02T00:00:00+01:00"),
    at("-shift: a duration that leaves the years", ["-iso", "-at:9999-12-31T10:30:00Z",
                                                   "-shift:P1D", "-utc"],
       "Invalid shift P1D\r\n9999-12-31T10:30:00Z"),
    at("-span: written, -shift: reads it back",
       ["-date:", "-decor:", "-time:", "-at:2024-01-31T10:30:05Z", "-until:2025-03-01T00:00:01.5Z",
        "-span:%14:s"], "P1Y28DT13H29M56.5S"),
    duration("P1Y28DT13H29M56.5S", "2025-03-01T00:00:01.500000000+00:00"),
] + [invalid_duration(text) for text in [
    "P", "PT", "-P", "P1DT", "P1.5D", "PT1.5H30M", "PT1H1H", "P1D1M", "PT1M1H", "P1Y2M3D4H",
    "PT1.S", "PT.5S", "PT1.1234567891S", "P1000000000000000D", "P-1D", "P1D ", " P1D", "P1DX",
    "P1M-1D", "\u2212P1D", "P1M1Y",
]] + [
    # -iso:3, -iso:6, -iso:9: the fraction before the offset, wherever it stands
    at("-iso:3", [AT, "-iso:3"], "2024-01-15T10:30:05.123+00:00"),
    at("-iso:6", [AT, "-iso:6"], "2024-01-15T10:30:05.123456+00:00"),
    at("-iso:9", [AT, "-iso:9"], "2024-01-15T10:30:05.123456789+00:00"),
    at("-iso:3 first", ["-iso:3", AT], "2024-01-15T10:30:05.123+00:00"),
    at("-iso:3 under -utc", [AT, "-iso:3", "-utc"], "2024-01-15T10:30:05.123Z"),
    at("-iso:3 in a zone", [AT, "-iso:3", "-tz:Asia/Kolkata"], "2024-01-15T16:00:05.123+05:30"),
    at("-iso:6 after another option", ["-x", AT, "-iso:6"],
       "Unknown option -x\r\n2024-01-15T10:30:05.123456+00:00"),
    at("-iso:6 after -date:", [AT, "-date:%d", "-iso:6"], "2024-01-15T10:30:05.123456+00:00"),
    at("-iso:3 takes an earlier -frac:'s place", [AT, "-frac:!%d", "-iso:3"],
       "2024-01-15T10:30:05.123+00:00"),
    at("a later -frac: replaces -iso:3's", [AT, "-iso:3", "-frac:!%d"],
       "2024-01-15T10:30:05!123+00:00"),
    at("-iso:9 before another zone piece", [AT, "-tz:UTC", "-iso:9", "-zone:(%4:s)"],
       "2024-01-15T10:30:05.123456789(UTC)"),
    at("-iso:3 after -zone:", [AT, "-zone:(%4:s)", "-iso:3"], "2024-01-15T10:30:05.123+00:00"),
    at("-iso:9 then -iso:3", [AT, "-iso:9", "-iso:3"], "2024-01-15T10:30:05.123+00:00"),
    at("-iso after -iso:3 keeps the fraction, as it keeps a -frac:", [AT, "-iso:3", "-iso"],
       "2024-01-15T10:30:05.123+00:00"),
    at("-iso:3 under -lines", [AT, "-iso:3", "-lines"], b"2024-01-15T10:30:05.123+00:00 x\n",
       stdin=b"x\n"),
] + [
    at("-%s reads as -iso" % text, [AT, "-" + text], "2024-01-15T10:30:05+00:00")
    for text in ["iso:4", "iso:3x", "iso:", "iso:03", "iso:12"]
] + [
    at("-iso:4 first reads as -iso", ["-iso:4", AT], "2024-01-15T10:30:05+00:00"),
] + month_forms("pl-PL", "15 stycznia 2024|sty|styczeń|sty",
                ["15 stycznia 2024|15 sty", "styczeń|sty"]) \
  + month_forms("cs-CZ", "15 ledna 2024|led|leden|led", ["15 ledna 2024|15 led", "leden|led"]) \
  + month_forms("ru-RU", "15 января 2024|янв.|январь|янв.",
                ["15 января 2024|15 янв.", "январь|янв."]) \
  + month_forms("ca-ES", "15 de gener 2024|de gen.|gener|gen.",
                ["15 de gener 2024|15 de gen.", "gener|gen."])
