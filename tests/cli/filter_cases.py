# Black-box cases of -filter: the records of standard input in a time window
# (a record: a line whose date -convert finds, with the undated lines after
# it), copied byte for byte; -convert under a window; -sorted on files; and
# the errors of a window that is not the one asked for, which go to standard
# error alone, with status 1, before any input is read.


def window(name, args, stdin, stdout, **extra):
    """A case whose moments are the lines' own and the bounds'."""
    case = dict(name=name, args=["-filter"] + args, stdin=stdin, stdout=stdout, clock=False)
    case.update(extra)
    return case


def error(name, args, message, **extra):
    """A request that fails: the message on standard error, nothing else."""
    case = dict(name=name, args=args, stdin=b"2024-01-15T08:30:00Z a line\n", stdout=b"",
                stderr=message + b"\n", stderr_windows=message.replace(b"\n", b"\r\n") + b"\r\n",
                exit=1, stdin_unread=True, clock=False)
    case.update(extra)
    return case


HOUR = ["-after:2024-01-15T08:00:00Z", "-before:2024-01-15T09:00:00Z"]

# An application's log: lines before the first date, records with a stack
# trace under their dated line, CR LF ends, a NUL byte, a time alone at a
# line's start (no date), and a last line without end.
APP = (b"starting up\n"
       b"2024-01-15T07:59:59Z INFO early\n"
       b"    at early.frame\n"
       b"2024-01-15T08:00:00Z ERROR boom\r\n"
       b"java.lang.IllegalStateException: boom\r\n"
       b"\tat App.main(App.java:7)\x00\r\n"
       b"08:15:00 a time alone is no date\n"
       b"[2024-01-15T08:59:59.999Z] WARN late\n"
       b"2024-01-15T09:00:00Z INFO the end is out\n"
       b"    at later.frame")
APP_HOUR = (b"2024-01-15T08:00:00Z ERROR boom\r\n"
            b"java.lang.IllegalStateException: boom\r\n"
            b"\tat App.main(App.java:7)\x00\r\n"
            b"08:15:00 a time alone is no date\n"
            b"[2024-01-15T08:59:59.999Z] WARN late\n")

# Offsets that differ from line to line (RFC 3339): the moments are in order,
# the texts are not.
OFFSETS = (b"2024-01-15T09:10:00+01:00 a 08:10Z\n"
           b"2024-01-15T03:20:00-05:00 b 08:20Z\n"
           b"2024-01-15T17:45:00+09:00 c 08:45Z\n"
           b"2024-01-15T09:05:00Z d\n")

# Without offsets: the lines' local time in Berlin, the bounds' as well.
LOCAL = (b"2024-01-15 08:59:00 a\n"
         b"2024-01-15 09:00:00 b\n"
         b"2024-01-15 09:59:59 c\n"
         b"2024-01-15 10:00:00 d\n")

# A classic syslog across a new year: no year (the clock's, or the year
# before for a date later in the year than the clock's) and no zone.
SYSLOG = (b"Dec 31 23:59:58 web1 cron[1]: last of the year\n"
          b"Jan  1 00:00:01 web1 cron[2]: first of the year\n"
          b"  continued\n"
          b"Jan 15 10:00:00 web1 sshd[3]: today\n")

# A web server's log in the Common Log Format: its dates in mid-line.
CLF = (b'203.0.113.7 - - [14/Jan/2024:23:59:59 +0000] "GET / HTTP/1.1" 200 5120\n'
       b'198.51.100.23 - - [15/Jan/2024:01:00:00 +0100] "GET /a HTTP/1.1" 200 10\n'
       b'198.51.100.23 - - [15/Jan/2024:12:00:00 +0000] "GET /b HTTP/1.1" 404 312\n'
       b'203.0.113.9 - - [16/Jan/2024:00:00:00 +0000] "GET /c HTTP/1.1" 200 1\n')
CLF_LINES = CLF.splitlines(keepends=True)
CLF_LAYOUT = "-in:%3:d/%2:Mon/%1:d:%4:d:%5:d:%6:d %8:s"


def sorted_log(lines):
    """A sorted log of a line every 7 seconds from 2024-01-15T00:00:00Z, every
    fifth with a continuation line."""
    out = []
    for i in range(lines):
        s = i * 7
        out.append(b"2024-01-%02dT%02d:%02d:%02dZ line %d\n"
                   % (15 + s // 86400, s // 3600 % 24, s // 60 % 60, s % 60, i))
        if i % 5 == 0:
            out.append(b"  continued %d\n" % i)
    return b"".join(out)


def kept(log, after, before):
    """The records of the sorted log from after to before (seconds of the day)."""
    out, keep = [], False
    for line in log.splitlines(keepends=True):
        if line.startswith(b"2024"):
            day, clock = int(line[8:10]) - 15, line[11:19].split(b":")
            s = day * 86400 + int(clock[0]) * 3600 + int(clock[1]) * 60 + int(clock[2])
            keep = after <= s < before
        if keep:
            out.append(line)
    return b"".join(out)


SORTED = sorted_log(40000)  # about 1.4 MB over 3 days

LONG_LINE = 200 * 1024 * 1024
CHUNK = b"y" * (1024 * 1024)


def long_record(session):
    """A dated line of 200 MB in the window, then one out of it: the first
    passes whole, in a bounded memory, the second not at all."""
    session.feed([b"2024-01-15T08:30:00Z "] + [CHUNK] * (LONG_LINE // len(CHUNK)) +
                 [b"\n2024-01-15T09:30:00Z out\n"])
    seen = {"head": b"", "count": 0, "tail": b""}

    def each(chunk):
        if len(seen["head"]) < 32:
            seen["head"] += chunk[:32]
        seen["count"] += len(chunk)
        seen["tail"] = (seen["tail"] + chunk)[-8:]

    session.read_to_end(each)
    if not seen["head"].startswith(b"2024-01-15T08:30:00Z yyy"):
        raise DialogError("output begins %r" % seen["head"])
    if seen["count"] != 21 + LONG_LINE + 1 or seen["tail"] != b"yyyyyyy\n":
        raise DialogError("%d bytes out, ending %r" % (seen["count"], seen["tail"]))

def sorted_pipe(session):
    """A pipe that stays open after a record past the window's end: the run
    ends by itself."""
    session.write(APP[:APP.index(b"    at later")])
    session.read_to_end()


CASES = [
    window("no bound keeps every byte", [], APP, APP),
    window("an hour: the start in, the end out", HOUR, APP, APP_HOUR),
    window("after alone", ["-after:2024-01-15T08:59:59.999Z"], APP,
           b"[2024-01-15T08:59:59.999Z] WARN late\n"
           b"2024-01-15T09:00:00Z INFO the end is out\n"
           b"    at later.frame"),
    window("before alone drops the lines before any date", ["-before:2024-01-15T08:00:00Z"], APP,
           b"2024-01-15T07:59:59Z INFO early\n    at early.frame\n"),
    window("an empty window", ["-after:2024-01-15T08:00:00Z", "-before:2024-01-15T08:00:00Z"],
           APP, b""),
    window("a window past the end", ["-after:2025-01-01"], APP, b""),
    window("an empty input", HOUR, b"", b""),
    window("offsets that differ from line to line",
           ["-after:2024-01-15T08:15:00Z", "-before:2024-01-15T09:00:00+00:00"], OFFSETS,
           b"2024-01-15T03:20:00-05:00 b 08:20Z\n2024-01-15T17:45:00+09:00 c 08:45Z\n"),
    window("dates without offset and bounds in -from:'s zone",
           ["-from:Europe/Berlin", "-after:2024-01-15 09:00", "-before:2024-01-15T10:00:00"],
           LOCAL, b"2024-01-15 09:00:00 b\n2024-01-15 09:59:59 c\n"),
    window("bounds with an offset, the lines in -from:'s zone",
           ["-from:Europe/Berlin", "-after:2024-01-15T08:00:00Z", "-before:2024-01-15T09:00:00Z"],
           LOCAL, b"2024-01-15 09:00:00 b\n2024-01-15 09:59:59 c\n"),
    window("a syslog across the new year",
           ["-after:2023-12-31T23:59:59Z", "-before:2024-01-15T10:00:00Z"], SYSLOG,
           b"Jan  1 00:00:01 web1 cron[2]: first of the year\n  continued\n",
           clock=True, fixed_clock="a date without a year is of the clock's year"),
    window("a relative bound, against the clock", ["-after:1 hour ago"],
           b"2024-01-15T09:30:04Z out\n2024-01-15T09:30:05Z in\n  continued\n",
           b"2024-01-15T09:30:05Z in\n  continued\n",
           clock=True, fixed_clock="the bound is an hour before the clock"),
    window("the Common Log Format, its dates found by -in:",
           [CLF_LAYOUT, "-after:2024-01-15", "-before:2024-01-16"], CLF, b"".join(CLF_LINES[1:3])),
    window("a day of a web server's log by its own dates (-in:) and the bound's in -from:'s zone",
           [CLF_LAYOUT, "-from:Europe/Berlin", "-after:2024-01-15", "-before:2024-01-16"], CLF,
           b"".join(CLF_LINES[:3])),
    window("-sorted on a file: an hour of three days", ["-sorted", "-after:2024-01-16T12:00:00Z",
                                                        "-before:2024-01-16T13:00:00Z"],
           SORTED, kept(SORTED, 86400 + 12 * 3600, 86400 + 13 * 3600)),
    window("-sorted: the last hour", ["-sorted", "-after:2024-01-18T04:45:00Z"], SORTED,
           kept(SORTED, 3 * 86400 + 4 * 3600 + 45 * 60, 10 ** 9)),
    window("-sorted: before the first record", ["-sorted", "-before:2024-01-14"], SORTED, b""),
    window("-sorted: after the last record", ["-sorted", "-after:2024-02-01"], SORTED, b""),
    window("-sorted without a bound keeps every byte", ["-sorted"], APP, APP),
    dict(name="a record of 200 MB passes in 32 MB", args=["-filter"] + HOUR, dialog=long_record,
         memory_limit=32 * 1024 * 1024, clock=False),
    dict(name="-sorted on a pipe stops at the end", args=["-filter", "-sorted"] + HOUR,
         dialog=lambda session: sorted_pipe(session), stdout=APP_HOUR, clock=False),
    dict(name="-convert under a window converts the records it keeps",
         args=["-iso", "-convert", "-tz:Asia/Tokyo"] + HOUR, stdin=APP, clock=False,
         stdout=b"2024-01-15T17:00:00+09:00 ERROR boom\r\n"
                b"java.lang.IllegalStateException: boom\r\n"
                b"\tat App.main(App.java:7)\x00\r\n"
                b"08:15:00 a time alone is no date\n"
                b"[2024-01-15T17:59:59+09:00] WARN late\n"),
    dict(name="-convert -sorted on a file", clock=False,
         args=["-date:", "-decor:", "-time:%02d%02d%02d", "-convert", "-utc", "-sorted",
               "-after:2024-01-17T23:59:00Z", "-before:2024-01-18T00:00:10Z"],
         stdin=SORTED, stdout=kept(SORTED, 2 * 86400 + 86340, 3 * 86400 + 10)
         .replace(b"2024-01-17T", b"").replace(b"2024-01-18T", b"").replace(b":", b"")
         .replace(b"Z", b"")),
    # The errors: nothing on standard output, the input left unread.
    error("a bound that does not read", ["-filter", "-after:yesterday-ish"],
          b"Invalid moment yesterday-ish"),
    error("every message, in order", ["-filter", "-before:x", "-y", "-from:Mars/Base"],
          b"Invalid moment x\nUnknown time zone Mars/Base\nUnknown option -y"),
    error("an unknown zone of -tz:", ["-filter", "-tz:Nowhere"], b"Unknown time zone Nowhere"),
    error("-until: under -filter is not the window's end", ["-filter", "-until:2024-01-15"],
          b"The window is -after: and -before:, not -until:2024-01-15"),
    error("nor -since:", ["-filter", "-after:2024-01-15", "-since:2024-01-14"],
          b"The window is -after: and -before:, not -since:2024-01-14"),
    error("-sorted without -filter or -convert", ["-sorted"],
          b"Needs -filter or -convert: -sorted"),
    error("a bound under -lines", ["-lines", "-after:2024-01-15"],
          b"Needs -filter or -convert: -after:2024-01-15"),
    error("-convert with a bound that does not read", ["-iso", "-convert", "-before:soon"],
          b"Invalid moment soon"),
    error("-convert with a bound and an unknown option", ["-convert", "-x", "-after:2024-01-15"],
          b"Unknown option -x"),
    dict(name="-convert without a window writes its messages as it did", clock=False,
         args=["-iso", "-convert", "-utc", "-x"], stdin=b"2024-01-15T08:30:00+01:00 a\n",
         stdout=b"Unknown option -x\r\n2024-01-15T07:30:00Z a\n"),
    dict(name="-until: keeps its meaning under -convert", clock=False,
         args=["-date:", "-decor:", "-time:", "-span:%10:lldh", "-convert",
               "-until:2024-01-15T12:00:00Z", "-after:2024-01-15T10:00:00Z"],
         stdin=b"2024-01-15T09:00:00Z a\n2024-01-15T10:00:00Z b\n", stdout=b"2h b\n"),
]
