# Black-box cases of runs of stamps (-every:, -to:, -count:, -skip:), of
# business days (-shift:'s unit b, -span:'s argument 15) and of a run's
# messages, which go to standard error with the platform's line end.
import datetime

ALONE = ["-date:", "-decor:", "-time:"]
DAY = ["-date:%04d-%02d-%02d", "-decor:", "-time:"]
ISO = ["-iso"]


def lines(*texts):
    return b"".join(t.encode() + b"\n" for t in texts)


def run(name, args, out, env=None, **extra):
    """A run whose moments come from -at: (or that writes no stamp): its lines
    end in LF, on Windows in CR LF."""
    case = dict(name=name, args=args, stdout=out, clock=False,
                env=dict(env or {"TZ": "UTC"}), stdout_windows=out.replace(b"\n", b"\r\n"))
    case.update(extra)
    return case


def refused(name, args, message, **extra):
    """A run with a message: on standard error, nothing on standard output,
    exit 1."""
    err = message.encode() + b"\n"
    return run(name, args, b"", stderr=err, stderr_windows=err.replace(b"\n", b"\r\n"), exit=1,
               **extra)


def days(first, last, step=1, keep=lambda d: True):
    """The ISO dates from first to last (ISO texts), step days apart, that keep
    keeps."""
    d, end = datetime.date.fromisoformat(first), datetime.date.fromisoformat(last)
    out = []
    while (d <= end) if step > 0 else (d >= end):
        if keep(d):
            out.append(d.isoformat())
        d += datetime.timedelta(days=step)
    return lines(*out)


def weekday(d):
    return d.isoweekday() < 6


def month_ends(year):
    return [(datetime.date(year + m // 12, m % 12 + 1, 1) - datetime.timedelta(days=1)).isoformat()
            for m in range(1, 13)]


HOLIDAYS = (b"# public holidays\n\n2024-12-25\n2024-12-26   # Boxing Day\r\n"
            b"  2025-01-01\n2024-12-31..2024-12-31\n")

CASES = [
    # Runs and their ends.
    run("every day of a month", DAY + ["-at:2024-02-01", "-every:1d", "-to:2024-02-29"],
        days("2024-02-01", "2024-02-29")),
    run("month ends from January 31: one shift from the start, not a step from the last",
        DAY + ["-at:2024-01-31", "-every:1mo", "-count:12"], lines(*month_ends(2024))),
    run("a month and back a day from the first of the next month",
        DAY + ["-at:2024-02-01", "-every:+1mo", "-shift:-1d", "-count:3"],
        lines("2024-01-31", "2024-02-29", "2024-03-31")),
    run("-to: ends at the last element at or before it",
        DAY + ["-at:2024-01-01", "-every:1w", "-to:2024-01-28T23:00:00"],
        lines("2024-01-01", "2024-01-08", "2024-01-15", "2024-01-22")),
    run("a run back, -to: at or after it", DAY + ["-at:2024-03-03", "-every:-1d", "-to:2024-02-27"],
        days("2024-03-03", "2024-02-27", -1)),
    run("of -to: and -count: the first ends the run",
        DAY + ["-at:2024-01-01", "-every:1d", "-to:2024-01-10", "-count:3"],
        days("2024-01-01", "2024-01-03")),
    run("-to: before the start of a forward run: nothing",
        DAY + ["-at:2024-01-10", "-every:1d", "-to:2024-01-01"], b""),
    run("the run ends at the year 9999", DAY + ["-at:9999-12-29", "-every:1d"],
        lines("9999-12-29", "9999-12-30", "9999-12-31")),
    run("-every: after -at:, -start: and -shift:",
        ISO + ["-at:2024-05-15T10:30:05", "-start:month", "-shift:+1d", "-every:1d", "-count:2"],
        lines("2024-05-02T00:00:00+00:00", "2024-05-03T00:00:00+00:00")),
    run("hours across a daylight saving change differ from days",
        ISO + ["-tz:Europe/Berlin", "-at:2024-03-30T20:00:00", "-every:6h", "-count:5"],
        lines("2024-03-30T20:00:00+01:00", "2024-03-31T03:00:00+02:00",
              "2024-03-31T09:00:00+02:00", "2024-03-31T15:00:00+02:00",
              "2024-03-31T21:00:00+02:00")),
    run("days across a daylight saving change keep the wall clock",
        ISO + ["-tz:Europe/Berlin", "-at:2024-03-30T20:00:00", "-every:1d", "-count:3"],
        lines("2024-03-30T20:00:00+01:00", "2024-03-31T20:00:00+02:00",
              "2024-04-01T20:00:00+02:00")),
    run("a day's wall-clock time that the clocks skip moves on by the skip",
        ISO + ["-tz:Europe/Berlin", "-at:2024-03-30T02:30:00", "-every:1d", "-count:3"],
        lines("2024-03-30T02:30:00+01:00", "2024-03-31T03:30:00+02:00",
              "2024-04-01T02:30:00+02:00")),
    run("-span: to -until: for each element",
        ALONE + ["-date:%04d-%02d-%02d ", "-span:%9:d", "-at:2024-12-20", "-every:2d",
                 "-until:2024-12-24", "-count:3"],
        lines("2024-12-20 4", "2024-12-22 2", "2024-12-24 0")),
    # Skipped days.
    run("every working day: weekdays skipped",
        DAY + ["-at:2024-01-01", "-every:1d", "-to:2024-01-31", "-skip:sat,sun"],
        days("2024-01-01", "2024-01-31", keep=weekday)),
    run("every Monday of a quarter",
        DAY + ["-at:2024-01-01", "-every:1d", "-to:2024-03-31",
               "-skip:Tue,wed,THU,friday,sat,sun"],
        days("2024-01-01", "2024-03-31", keep=lambda d: d.isoweekday() == 1)),
    run("-count: counts the elements written, not the skipped ones",
        DAY + ["-at:2024-01-05", "-every:1d", "-count:3", "-skip:sat,sun"],
        lines("2024-01-05", "2024-01-08", "2024-01-09")),
    run("skipped elements still count as steps",
        DAY + ["-at:2024-01-05", "-every:2d", "-count:3", "-skip:sun"],
        lines("2024-01-05", "2024-01-09", "2024-01-11")),
    run("weekday names in the -lang: language",
        DAY + ["-lang:de-DE", "-at:2024-01-05", "-every:1d", "-count:3", "-skip:Sa,so"],
        lines("2024-01-05", "2024-01-08", "2024-01-09")),
    run("weekday names of CLDR, as the language abbreviates them",
        DAY + ["-lang:zh-CN", "-at:2024-01-05", "-every:1d", "-count:4", "-skip:周一,周六"],
        lines("2024-01-05", "2024-01-07", "2024-01-09", "2024-01-10")),
    run("dates and ranges",
        DAY + ["-at:2024-12-23", "-every:1d", "-to:2025-01-02",
               "-skip:2024-12-25, 2024-12-27..2024-12-31,sat,sun"],
        lines("2024-12-23", "2024-12-24", "2024-12-26", "2025-01-01", "2025-01-02")),
    run("@FILE with blank lines and comments, the weekend skipped beside it",
        DAY + ["-at:2024-12-23", "-every:1d", "-count:6", "-skip:sat,sun,@holidays.txt"],
        lines("2024-12-23", "2024-12-24", "2024-12-27", "2024-12-30", "2025-01-02",
              "2025-01-03"),
        files={"holidays.txt": HOLIDAYS}, in_folder=True),
    run("a date's day in the stamp's zone decides",
        DAY + ["-tz:Asia/Tokyo", "-at:2024-01-05T20:00:00Z", "-every:1d", "-count:2", "-skip:sat"],
        lines("2024-01-07", "2024-01-08")),
    # Business days.
    run("the due date 10 business days on", DAY + ["-at:2024-12-20", "-shift:+10b"],
        b"2025-01-03", stdout_windows=b"2025-01-03"),
    run("business days over a holiday file keep the weekend",
        DAY + ["-at:2024-12-20", "-shift:+5b", "-skip:@holidays.txt"], b"2025-01-02",
        stdout_windows=b"2025-01-02", files={"holidays.txt": HOLIDAYS}, in_folder=True),
    run("a weekday named makes the weekend", DAY + ["-at:2024-01-04", "-shift:+1b", "-skip:fri,sat"],
        b"2024-01-07", stdout_windows=b"2024-01-07"),
    run("from a Saturday +1b is Monday", DAY + ["-at:2024-01-06", "-shift:+1b"], b"2024-01-08",
        stdout_windows=b"2024-01-08"),
    run("from a Saturday -1b is Friday", DAY + ["-at:2024-01-06", "-shift:-1b"], b"2024-01-05",
        stdout_windows=b"2024-01-05"),
    run("b after days and before hours", ISO + ["-at:2024-01-05T22:00:00", "-shift:+1d1b3h"],
        b"2024-01-09T01:00:00+00:00", stdout_windows=b"2024-01-09T01:00:00+00:00"),
    run("a large count jumps whole weeks", DAY + ["-at:2024-01-01", "-shift:+2610b"],
        b"2034-01-02", stdout_windows=b"2034-01-02"),
    run("the next 10 working days with a holiday file",
        DAY + ["-at:2024-12-20", "-shift:+1b", "-every:1b", "-count:10", "-skip:@holidays.txt"],
        lines("2024-12-23", "2024-12-24", "2024-12-27", "2024-12-30", "2025-01-02",
              "2025-01-03", "2025-01-06", "2025-01-07", "2025-01-08", "2025-01-09"),
        files={"holidays.txt": HOLIDAYS}, in_folder=True),
    run("-span:'s argument 15 counts business days", ALONE + ["-span:%15:d|%9:d", "-at:2024-01-05",
                                                            "-until:2024-01-15"],
        b"6|10", stdout_windows=b"6|10"),
    run("-span:'s argument 15 back", ALONE + ["-span:%15:d", "-at:2024-01-15", "-until:2024-01-05"],
        b"-6", stdout_windows=b"-6"),
    run("-span:'s argument 15 since", ALONE + ["-span:%15:d", "-at:2024-01-05", "-since:2024-01-15"],
        b"-6", stdout_windows=b"-6"),
    # A step that leaves the calendar at once: the run is its start alone.
    run("a run whose second element lies past the year 9999", DAY + ["-at:9999-12-31",
                                                                      "-every:1d"],
        lines("9999-12-31")),
    # Messages of a run: on standard error, nothing else, exit 1.
    refused("a malformed step", DAY + ["-at:2024-01-01", "-every:1x"], "Invalid step 1x"),
    refused("a zero step", DAY + ["-at:2024-01-01", "-every:0d"], "Invalid step 0d"),
    refused("a step that moves no element", DAY + ["-at:2024-01-01", "-every:+1d-1d"],
            "Invalid step +1d-1d"),
    refused("an empty step", DAY + ["-at:2024-01-01", "-every:"], "Invalid step "),
    refused("a count of 0", DAY + ["-at:2024-01-01", "-every:1d", "-count:0"], "Invalid count 0"),
    refused("a count that is no number", DAY + ["-at:2024-01-01", "-every:1d", "-count:3x"],
            "Invalid count 3x"),
    refused("an unknown skip", DAY + ["-at:2024-01-01", "-every:1d", "-skip:mon,holiday"],
            "Invalid skip holiday"),
    refused("a range the wrong way", DAY + ["-at:2024-01-01", "-every:1d",
                                            "-skip:2024-12-31..2024-12-24"],
            "Invalid skip 2024-12-31..2024-12-24"),
    refused("all seven weekdays", DAY + ["-at:2024-01-01", "-every:1d",
                                         "-skip:mon,tue,wed,thu,fri,sat,sun"],
            "Invalid skip mon,tue,wed,thu,fri,sat,sun"),
    refused("a file that cannot be read", DAY + ["-at:2024-01-01", "-every:1d",
                                                 "-skip:@missing.txt"],
            "Cannot read file missing.txt", in_folder=True),
    refused("a bad item in a file", DAY + ["-at:2024-01-01", "-every:1d", "-skip:@bad.txt"],
            "Invalid skip 2024-02-30", files={"bad.txt": b"mon\n2024-02-30\n"}, in_folder=True),
    refused("an invalid -to:", DAY + ["-at:2024-01-01", "-every:1d", "-to:soon"],
            "Invalid moment soon"),
    refused("an unknown option", DAY + ["-at:2024-01-01", "-every:1d", "-x"], "Unknown option -x"),
    refused("with -lines", DAY + ["-at:2024-01-01", "-every:1d", "-lines"],
            "Cannot combine -every: with -lines"),
    refused("with -convert", DAY + ["-at:2024-01-01", "-every:1d", "-convert"],
            "Cannot combine -every: with -convert"),
    refused("with -filter", DAY + ["-at:2024-01-01", "-every:1d", "-filter"],
            "Cannot combine -every: with -filter"),
    # Outside a run, -skip: and b report as other settings do.
    dict(name="an unknown skip outside a run", args=DAY + ["-at:2024-01-01", "-skip:x"],
         stdout=b"Invalid skip x\r\n2024-01-01", clock=False, env={"TZ": "UTC"}),
    dict(name="b that leaves the years", args=DAY + ["-at:9999-12-31", "-shift:+1b"],
         stdout=b"Invalid shift +1b\r\n9999-12-31", clock=False, env={"TZ": "UTC"}),
    # An endless run ends quietly when its reader goes away.
    # (Under Wine the wrapper passes the output on as it comes, as for a dialog: its retry would
    # keep the pipe open for ever.)
    dict(name="an endless run with its reader gone", args=["-every:1d"], reader_gone=True,
         clock=False, env={"TZ": "UTC", "BREZZET_WINE_STREAM": "1"}),
    # A batch file's loop over a run (Windows only): each element one pass, its CR LF gone.
    dict(name="a batch file's for /f over a run", clock=False, env={"TZ": "UTC"},
         batch="@echo off\n"
               "for /f %%s in ('brezzet.exe -at:2024-02-27 -every:1d -to:2024-03-02') do "
               "echo [%%s]\n"
               "for /f %%s in ('brezzet.exe -every:0d') do echo not here\n"
               "brezzet.exe -every:0d >nul 2>nul\n"
               "if errorlevel 1 echo refused\n"
               "exit /b 0\n",
         stdout=b"", stdout_windows=b"[20240227-000000]\r\n[20240228-000000]\r\n"
                b"[20240229-000000]\r\n[20240301-000000]\r\n[20240302-000000]\r\n"
                b"refused\r\n"),
]
