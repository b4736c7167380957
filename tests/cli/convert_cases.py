# Black-box cases of -convert: the date at a line's start (after blanks and an
# optional "[") replaced by the stamp of its moment, everything else passed
# as raw bytes. The lines name their own moments, so no case needs the clock
# but those that read it on purpose (-span: without an end).
import datetime
import random

EPOCH = datetime.datetime(1970, 1, 1)


def fields(t):
    """The date and time of a datetime, for a %04d-%02d-%02dT%02d:%02d:%02d text."""
    return t.year, t.month, t.day, t.hour, t.minute, t.second

ISO = ["-iso", "-convert"]
UTC = ISO + ["-utc"]
ALONE = ["-date:", "-decor:", "-time:"]


def convert(name, args, stdin, stdout, env=None, **extra):
    """A case whose input is a file and whose moments are the lines' own."""
    case = dict(name=name, args=args, stdin=stdin, stdout=stdout, clock=False,
                env=dict(env or {"TZ": "UTC"}))
    case.update(extra)
    return case


# Lines that hold no date where one is looked for: every byte passes.
UNDATED = (b"\n"
           b"   \n"
           b"[\n"
           b"[ 2024-01-15T10:30:05Z blank after the bracket\n"
           b"[[2024-01-15T10:30:05Z two brackets\n"
           b"x 2024-01-15T10:30:05Z mid-line\n"
           b"2024-13-01T00:00:00Z no month 13\n"
           b"2023-02-29 no 29 February in 2023\n"
           b"\t\r\n"
           b"\0\xff\xc3\x28\xed\xa0\x80\n" +
           "\u00e9t\u00e9 \u20ac\n".encode())

# Moments across Berlin's change to summer time, 2024-03-31T01:00:00Z, read
# in UTC and shown in Berlin.
SPRING = (b"2024-03-31T00:59:59Z before\n"
          b"2024-03-31T01:00:00Z after\n"
          b"2024-03-31 01:30:00 no offset: read in the stamp's zone\n")


# The lines nine hours east of UTC (Etc/GMT-9) of random dates with random bytes between
# them: what -iso -convert -tz:Etc/GMT-9 writes, computed here.
def mixed_log(seed, count):
    rng = random.Random(seed)
    given, expected = [], []
    for _ in range(count):
        kind = rng.randrange(4)
        if kind == 0:
            junk = bytes(b for b in rng.randbytes(rng.randrange(0, 200)) if b != 10) + b"\n"
            # random bytes that start with a digit or a bracket might read
            junk = b"#" + junk
            given.append(junk)
            expected.append(junk)
            continue
        # from the year 1 to the last day of 9999 less the nine hours
        moment = EPOCH + datetime.timedelta(seconds=rng.randrange(-62135596800, 253402268399))
        tail = rng.choice([b" x\n", b"\r\n", b"] rest\n", b"\n"])
        lead = rng.choice([b"", b" ", b"\t[", b"["])
        given.append(lead + b"%04d-%02d-%02dT%02d:%02d:%02dZ" % fields(moment) + tail)
        local = moment + datetime.timedelta(hours=9)
        expected.append(lead + b"%04d-%02d-%02dT%02d:%02d:%02d+09:00" % fields(local) + tail)
    return b"".join(given), b"".join(expected)


MIXED, MIXED_NINE = mixed_log(23, 20000)


def random_chunks(data, seed):
    """The data in chunks of random sizes, from one byte to 100 KiB."""
    rng = random.Random(seed)
    at = 0
    while at < len(data):
        size = rng.choice([1, 2, 7, 100, 4096, 65536, rng.randrange(1, 100000)])
        yield data[at:at + size]
        at += size


def mixed_pipe(session):
    session.feed(random_chunks(MIXED, 5))


# A producer that waits for each converted line before it writes the next.
def slow_producer(session):
    session.write(b"2024-01-15T10:30:05Z first\n")
    session.wait_for_output(b"2024-01-15T19:30:05+09:00 first\n")
    session.write(b"[2024-01-15T10:31:05Z] second\r\n")
    session.wait_for_output(b"[2024-01-15T19:31:05+09:00] second\r\n")
    session.close_input()


# A line's date split over two writes is still read whole.
def split_date(session):
    session.write(b"2024-01-15T10:3")
    session.write(b"0:05Z split\nnext\n")
    session.close_input()


def reader_goes_away(session):
    session.write(b"2024-01-15T10:30:05Z one\n")
    session.wait_for_output(b" one\n")
    session.close_output()
    session.write(b"2024-01-15T10:30:06Z two\n")


# A line of 200 MB that starts with a date, through a pipe, in a few MB of
# memory: its date is converted and the rest passes as it comes.
LONG_LINE = 200 * 1024 * 1024
CHUNK = b"y" * (1024 * 1024)


def long_line(session):
    session.feed([b"2024-01-15T10:30:05Z "] + [CHUNK] * (LONG_LINE // len(CHUNK)))
    seen = {"head": b"", "count": 0, "other": 0}

    def each(chunk):
        if len(seen["head"]) < 32:
            seen["head"] += chunk[:32]
        seen["count"] += len(chunk)
        seen["other"] += len(chunk) - chunk.count(b"y")

    session.read_to_end(each)
    stamp = b"2024-01-15T19:30:05+09:00 "
    if not seen["head"].startswith(stamp):
        raise DialogError("output begins %r" % seen["head"])
    if seen["count"] != len(stamp) + LONG_LINE or seen["other"] != len(stamp):
        raise DialogError("%d bytes out, %d other than y, for a line of %d" % (
            seen["count"], seen["other"], LONG_LINE))


TOKYO = ISO + ["-tz:Asia/Tokyo"]
NINE = ISO + ["-tz:Etc/GMT-9"]
BACK_AND_FORTH = (b"2024-01-15T10:30:05Z start\n"
                  b"no date: no durations\n"
                  b"2024-01-15T10:30:35.250Z later\n"
                  b"2024-01-15T10:29:00Z back in time\n"
                  b"2024-01-16T12:00:00Z a day on\n")

CASES = [
    # what is not converted passes as it stands
    convert("lines without a date pass byte for byte", UTC, UNDATED, UNDATED),
    convert("empty input gives no output", UTC, b"", b""),
    convert("a date at the start, the rest kept", UTC,
            b"2024-01-15T10:30:05+01:00 INFO started\n",
            b"2024-01-15T09:30:05Z INFO started\n"),
    convert("blanks and a bracket before the date are kept", UTC,
            b"  [2024-01-15T10:30:05+01:00] x\n\t2024-01-15T10:30:05+01:00\n",
            b"  [2024-01-15T09:30:05Z] x\n\t2024-01-15T09:30:05Z\n"),
    convert("CR LF stays, a CR alone ends no line", UTC,
            b"2024-01-15T10:30:05+01:00\r\n2024-01-15T11:30:05+01:00 a\rb 2024-01-15\r\n",
            b"2024-01-15T09:30:05Z\r\n2024-01-15T10:30:05Z a\rb 2024-01-15\r\n"),
    convert("a last line without line end stays without", UTC,
            b"2024-01-15T10:30:05+01:00 a\n2024-01-15T10:30:06+01:00 b",
            b"2024-01-15T09:30:05Z a\n2024-01-15T09:30:06Z b"),
    convert("a last line that is only a date", UTC, b"2024-01-15T10:30:05+01:00",
            b"2024-01-15T09:30:05Z"),
    convert("NUL and invalid UTF-8 after a date pass", UTC,
            b"2024-01-15T10:30:05+01:00\0\xff\xc3\n\0 2024-01-15T10:30:05+01:00\n",
            b"2024-01-15T09:30:05Z\0\xff\xc3\n\0 2024-01-15T10:30:05+01:00\n"),
    convert("the longest text that reads is the date", UTC,
            b"2024-01-15 10:30:05.5Z x\n2024-01-15 x\n2024-01-15T10:30:05+01:00x\n",
            b"2024-01-15T10:30:05Z x\n2024-01-15T00:00:00Z x\n2024-01-15T09:30:05Zx\n"),
    convert("a typed date in the language's order", UTC + ["-lang:de-DE"],
            b"15.01.2024 10:30 x\n", b"2024-01-15T10:30:00Z x\n"),
    convert("epoch seconds", UTC, b"@1705314605 x\n", b"2024-01-15T10:30:05Z x\n"),
    convert("a line of more than 4 KiB after its date", UTC,
            b"2024-01-15T10:30:05+01:00 " + b"z" * 10000 + b"\n2024-01-15T10:30:05Z\n",
            b"2024-01-15T09:30:05Z " + b"z" * 10000 + b"\n2024-01-15T10:30:05Z\n"),
    convert("a random log nine hours east", NINE, MIXED, MIXED_NINE),

    # the stamp: every piece and setting on each line's moment
    convert("in Berlin across the change to summer time", ISO + ["-tz:Europe/Berlin"], SPRING,
            b"2024-03-31T01:59:59+01:00 before\n"
            b"2024-03-31T03:00:00+02:00 after\n"
            b"2024-03-31T01:30:00+01:00 no offset: read in the stamp's zone\n"),
    convert("in the local zone", ISO, SPRING,
            b"2024-03-31T01:59:59+01:00 before\n"
            b"2024-03-31T03:00:00+02:00 after\n"
            b"2024-03-31T01:30:00+01:00 no offset: read in the stamp's zone\n",
            env={"TZ": "Europe/Berlin"}),
    convert("names, fractions and the zone's abbreviation",
            ["-lang:de-DE", "-date:%3:d. %2:Month %1:d", "-decor:, ", "-time:%02d:%02d:%02d",
             "-frac:.%03d", "-zone: %4:s", "-convert", "-tz:Europe/Berlin"],
            b"2024-07-01T10:30:05.25Z a\n2024-12-01T10:30:05.5Z b\n",
            "1. Juli 2024, 12:30:05.250 CEST a\n1. Dezember 2024, 11:30:05.500 CET b\n"
            .encode()),
    convert("-start: and -shift: on each line", TOKYO + ["-start:day", "-shift:+1mo"],
            b"2024-01-31T20:00:00Z a\n2024-01-15T10:30:05Z b\n",
            b"2024-03-01T00:00:00+09:00 a\n2024-02-15T00:00:00+09:00 b\n"),
    convert("-at: does not replace the lines' moments", UTC + ["-at:2020-01-01"],
            b"2024-01-15T10:30:05Z a\n", b"2024-01-15T10:30:05Z a\n"),
    convert("-epoch: and -week:", ALONE + ["-epoch:%lld", "-week: %04d-W%02d-%d", "-convert"],
            b"2024-12-30T00:00:00Z a\n", b"1735516800 2025-W01-1 a\n"),

    # durations: from the first and the previous converted line's moment
    convert("-elapsed: and -delta: across lines, back in time too",
            ALONE + ["-elapsed:%6:lld.%4:03d", "-delta:/%6:lld/%7:lld/%1:d:%02d:%02d", "-convert"],
            BACK_AND_FORTH,
            b"0.000/0/0/0:00:00 start\n"
            b"no date: no durations\n"
            b"30.250/30/30250/0:00:30 later\n"
            b"-65.000/-95/-95250/0:01:35 back in time\n"
            b"91795.000/91860/91860000/25:31:00 a day on\n"),
    # -span: runs from each line's moment
    convert("-span: from each line's moment to -until:",
            ALONE + ["-span:%14:s", "-until:2024-01-16T00:00:00Z", "-convert", "-utc"],
            b"2024-01-15T10:30:05Z a\n2024-01-17T00:00:00Z b\n",
            b"PT13H29M55S a\n-P1D b\n"),
    dict(name="-span: from each line's moment to the clock",
         args=ALONE + ["-span:%14:s", "-convert", "-utc"],
         stdin=b"2024-01-15T10:30:05Z a\n2024-01-15T10:00:00Z b\n",
         stdout=b"PT0S a\nPT30M5S b\n", env={"TZ": "UTC"},
         fixed_clock="the span reaches the fixed clock's moment, 2024-01-15T10:30:05Z"),

    # the mode and the options
    convert("-lines after -convert wins", ISO + ["-lines", "-at:2024-01-15T10:30:05Z", "-utc"],
            b"2024-01-15T11:30:05+01:00 a\n",
            b"2024-01-15T10:30:05Z 2024-01-15T11:30:05+01:00 a\n"),
    convert("-convert after -lines wins", ["-iso", "-lines:|", "-convert", "-utc"],
            b"2024-01-15T11:30:05+01:00 a\n", b"2024-01-15T10:30:05Z a\n"),
    convert("-convertx is -convert", ["-iso", "-convertx", "-utc"],
            b"2024-01-15T11:30:05+01:00 a\n", b"2024-01-15T10:30:05Z a\n"),
    convert("-c replaces -convert: one stamp, the input is not read",
            ["-iso", "-convert", "-c", "-utc", "-at:2024-01-15T10:30:05Z"],
            b"2024-01-15T11:30:05+01:00 a\n",
            b"Unknown option -c\r\n2024-01-15T10:30:05Z"),
    convert("messages come before the lines",
            ISO + ["-x", "-tz:Nowhere", "-at:nonsense", "-lang:xx"],
            b"2024-01-15T10:30:05Z a\n",
            b"Unknown time zone Nowhere\r\nInvalid moment nonsense\r\nUnknown language xx\r\n"
            b"Unknown option -x\r\n2024-01-15T10:30:05+00:00 a\n"),
    convert("a stamp's own line end is CR LF, the line's stays",
            ALONE + ["-decor:\n", "-convert"], b"2024-01-15T10:30:05Z a\n", b"\r\n a\n"),
    dict(name="a read error ends the run after what it has", args=["-x", "-convert"],
         stdin_folder=True, stdout=b"Unknown option -x\r\n", clock=False,
         posix_only="a folder as standard input"),

    # through pipes
    dict(name="a slow producer's line is out before its next is written", args=TOKYO,
         dialog=slow_producer,
         stdout=b"2024-01-15T19:30:05+09:00 first\n[2024-01-15T19:31:05+09:00] second\r\n",
         clock=False),
    dict(name="a date split over two writes", args=TOKYO, dialog=split_date,
         stdout=b"2024-01-15T19:30:05+09:00 split\nnext\n", clock=False),
    dict(name="the reader going away ends the run with the input open", args=TOKYO,
         dialog=reader_goes_away, clock=False),
    dict(name="a random log in random chunks through a pipe", args=NINE, dialog=mixed_pipe,
         stdout=MIXED_NINE, clock=False),
    dict(name="a line of 200 MB passes in 32 MB", args=TOKYO, dialog=long_line,
         memory_limit=32 * 1024 * 1024, clock=False),
]
