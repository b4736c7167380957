# Black-box cases of -lines, -elapsed: and -delta:. Most fix their moment
# with -at:, so every line's stamp is known and the output is exact bytes: the
# input with "20240115-103005 " (or another stamp and separator) before each
# line. The input comes from a file (stdin) or, where timing matters, from a
# dialog through pipes that synchronises on the program's output.
import random
import re
import time

AT = "-at:2024-01-15T10:30:05"
STAMP = b"20240115-103005"
ALONE = ["-date:", "-decor:", "-time:"]

USAGE = (b"Usage:\r\nbrezzet\r\n-help this screen\r\n-date:%02d-%02d-%02d where format=yyyymmdd\r\n"
         b"-time(same as above)\r\n-decor:string must be inbetween,used as decor string between "
         b"date/time,eg --\r\n\r\nEx: brezzet -date:%02d%02d%02d -decor:-- -time:%d:%d:%d\r\n"
         b"  brezzet -default2")


def split_lines(data):
    """The lines of the input: each up to and including its LF; a last line
    without one as it stands."""
    pieces = data.split(b"\n")
    return [p + b"\n" for p in pieces[:-1]] + ([pieces[-1]] if pieces[-1] else [])


def stamped(data, prefix=STAMP + b" "):
    """The input with the prefix before each line: what -lines writes for a
    fixed stamp."""
    return b"".join(prefix + line for line in split_lines(data))


def unstamped(output, pattern):
    """The output with the stamp that the pattern matches taken off the start
    of each line; None when a line does not start with one."""
    lines = []
    for line in split_lines(output):
        m = re.match(pattern, line, re.S)
        if not m:
            return None
        lines.append(line[m.end():])
    return b"".join(lines)


def lines(name, args, stdin, stdout, **extra):
    """A case at the fixed moment, its input from a file."""
    case = dict(name=name, args=args + [AT], stdin=stdin, stdout=stdout, clock=False)
    case.update(extra)
    return case


def random_input(seed, size):
    """Bytes of every kind: LF, CR LF and lone CR, NUL, invalid UTF-8, UTF-8
    characters, random runs; lines of random length up to a few thousand
    bytes, and a last line without line end."""
    rng = random.Random(seed)
    tokens = [b"\n", b"\r\n", b"\r", b"\0", b"\xff", b"\xc3", b"\xed\xa0\x80", "é€😀".encode(),
              b"\x1a"]
    parts, length = [], 0
    while length < size:
        part = rng.choice(tokens) if rng.random() < 0.5 else rng.randbytes(rng.randrange(1, 3000))
        parts.append(part)
        length += len(part)
    return b"".join(parts).rstrip(b"\n") + b"tail"


def random_chunks(data, seed):
    """The data in chunks of random sizes, from one byte to 100 KiB."""
    rng = random.Random(seed)
    at = 0
    while at < len(data):
        size = rng.choice([1, 2, 7, 100, 4096, 65536, 100000, rng.randrange(1, 200000)])
        yield data[at:at + size]
        at += size


MANY = b"".join(b"2024-01-15 INFO worker-%d processed request %08x in %d ms\n" % (i % 7, i, i % 997)
                for i in range(100000))
LONG = b"x" * 1000000 + b"\r\nend\n"
RANDOM = random_input(18, 512 * 1024)


# A producer that waits for each line's stamp before it writes the next: the
# first line must be out while the second is still to come.
def slow_producer(session):
    session.write(b"first\n")
    session.wait_for_output(STAMP + b" first\n")
    session.write(b"second\r\n")
    session.wait_for_output(STAMP + b" second\r\n")
    session.close_input()


# A line in progress is shown with its stamp while the producer waits.
def partial_line(session):
    session.write(b"Compiling...")
    session.wait_for_output(STAMP + b" Compiling...")
    session.write(b" done\n")
    session.close_input()


# The reader goes away while the input stays open: the next write fails and
# the program must end by itself (the run's guard catches one that waits for
# more input instead).
def reader_goes_away(session):
    session.write(b"one\n")
    session.wait_for_output(STAMP + b" one\n")
    session.close_output()
    session.write(b"two\n")


def random_pipe(session):
    session.feed(random_chunks(RANDOM, 7))


# The pause is a lower bound that the monotonic clock must show, not a guess
# at how long the program takes: the delta of the second line is at least it.
PAUSE = 0.3
DELTA_PATTERN = rb"(\d+)\.(\d{3}) "


def after_a_pause(session):
    session.write(b"a\n")
    session.wait_for_output(b" a\n")
    time.sleep(PAUSE)
    session.write(b"b\n")
    session.wait_for_output(b" b\n")
    session.close_input()


def check_pause(output):
    found = re.findall(rb"(?m)^(\d+)\.(\d{3}) ([ab])\n", output)
    if [f[2] for f in found] != [b"a", b"b"]:
        return "lines %r" % output
    delta = int(found[1][0]) * 1000 + int(found[1][1])
    if delta < PAUSE * 1000:
        return "delta of the second line %d ms, less than the pause" % delta
    return None


# -elapsed: and -delta: of lines that arrive in one read: they share the
# elapsed time, and every line after the first has a delta of 0.
def check_one_read(output):
    found = re.findall(rb"(?m)^(\d+\.\d{6})/(\d+) (\w)\n", output)
    if [f[2] for f in found] != [b"a", b"b", b"c"] or len(output) != sum(
            len(b"%s/%s %s\n" % f) for f in found):
        return "lines %r" % output
    if len({f[0] for f in found}) != 1:
        return "elapsed times differ within one read: %r" % output
    if [f[1] for f in found[1:]] != [b"0", b"0"]:
        return "later lines of a read have a delta: %r" % output
    return None


# Every line's stamp taken off gives the input back, whatever the stamp.
def check_round_trip(output):
    back = unstamped(output, rb"\d+:\d\d:\d\d\.\d{6}\|\d+ ")
    if back is None:
        return "a line without its stamp in %r" % output[:200]
    if back != RANDOM:
        at = next((i for i, (a, b) in enumerate(zip(back, RANDOM)) if a != b), min(len(back),
                                                                                   len(RANDOM)))
        return "the input differs at byte %d of %d (%d given)" % (at, len(back), len(RANDOM))
    return None


# A line of 300 MB without a line end, through a pipe, in a few MB of memory.
LONG_LINE = 300 * 1024 * 1024
CHUNK = b"y" * (1024 * 1024)


def long_line(session):
    session.feed(CHUNK for _ in range(LONG_LINE // len(CHUNK)))
    seen = {"head": b"", "count": 0, "other": 0}

    def each(chunk):
        if len(seen["head"]) < 16:
            seen["head"] += chunk[:16]
        seen["count"] += len(chunk)
        seen["other"] += len(chunk) - chunk.count(b"y")

    session.read_to_end(each)
    prefix = STAMP + b" "
    if not seen["head"].startswith(prefix):
        raise DialogError("output begins %r" % seen["head"])
    if seen["count"] != len(prefix) + LONG_LINE or seen["other"] != len(prefix):
        raise DialogError("%d bytes out, %d other than y, for a line of %d" % (
            seen["count"], seen["other"], LONG_LINE))


CASES = [
    # the output is the input with a stamp and a blank before each line
    lines("two lines", ["-lines"], b"first\nsecond\n", STAMP + b" first\n" + STAMP + b" second\n"),
    lines("CR LF line ends stay", ["-lines"], b"a\r\nb\r\n", stamped(b"a\r\nb\r\n")),
    lines("a CR alone is no line end", ["-lines"], b"a\rb\n\r", stamped(b"a\rb\n\r")),
    lines("mixed line ends", ["-lines"], b"a\nb\r\nc\rd\n", stamped(b"a\nb\r\nc\rd\n")),
    lines("a last line without line end stays without", ["-lines"], b"a\nb",
          STAMP + b" a\n" + STAMP + b" b"),
    lines("empty input gives no output", ["-lines"], b"", b""),
    lines("empty lines", ["-lines"], b"\n\n", STAMP + b" \n" + STAMP + b" \n"),
    lines("NUL, invalid UTF-8 and a surrogate pass as they are", ["-lines"],
          b"\0\xff\xc3(\xed\xa0\x80\n", STAMP + b" \0\xff\xc3(\xed\xa0\x80\n"),
    lines("a line of a megabyte", ["-lines"], LONG, stamped(LONG)),
    lines("a hundred thousand log lines", ["-lines"], MANY, stamped(MANY)),
    lines("random bytes", ["-lines"], RANDOM, stamped(RANDOM)),
    # the separator
    lines("-lines: without separator", ["-lines:"], b"a\nb\n", stamped(b"a\nb\n", STAMP)),
    lines("-lines: with a separator as it stands", ["-lines: | "], b"a\n",
          STAMP + b" | a\n"),
    lines("-linesx is -lines", ["-linesx"], b"a\n", stamped(b"a\n")),
    lines("a later -lines: replaces -lines", ["-lines", "-lines:|"], b"a\n", STAMP + b"|a\n"),
    lines("a line end in the separator is CR LF", ["-lines:\n"], b"a\n", STAMP + b"\r\na\n"),
    # The stamp goes through the console's code page, the lines do not.
    lines("the stamp is converted, the line is not", ["-lines:\u00e9"], "\u00e9\n".encode(),
          STAMP + b"\x82\xc3\xa9\n", env={"TZ": "UTC", "LANG": "en_US.CP850"},
          posix_only="the code page from LANG; under Wine LANG changes the arguments too"),
    # stamps made of the pieces, options and settings of the single stamp
    lines("ISO stamps", ["-iso", "-lines"], b"a\n", b"2024-01-15T10:30:05+00:00 a\n"),
    dict(name="ISO stamps in UTC with milliseconds",
         args=["-date:%04d-%02d-%02d", "-decor:T", "-time:%02d:%02d:%02d", "-frac:.%03d",
               "-zone:%5:s", "-utc", "-lines", "-at:2024-01-15T10:30:05.123Z"],
         stdin=b"a\nb\n", stdout=b"2024-01-15T10:30:05.123Z a\n2024-01-15T10:30:05.123Z b\n",
         clock=False),
    lines("German names and a separator", ["-lang:de-DE", "-date:%3:d. %2:Month", "-decor: ",
                                           "-time:%02d:%02d", "-lines: | "], b"a\n",
          b"15. Januar 10:30 | a\n"),
    dict(name="-lines in Berlin", args=["-iso", "-lines", AT], stdin=b"a\n",
         stdout=b"2024-01-15T10:30:05+01:00 a\n", env={"TZ": "Europe/Berlin"}, clock=False),
    dict(name="-lines on the clock", args=["-lines"], stdin=b"a\nb\n", stdout=stamped(b"a\nb\n")),
    # with the computed moments: every line shows the moment after -start: and -shift:
    dict(name="-lines in another zone, started and shifted",
         args=["-iso", "-lines", "-tz:Asia/Tokyo", "-start:day", "-shift:-1d",
               "-at:2024-01-15T10:30:05Z"], stdin=b"a\nb\n",
         stdout=b"2024-01-14T00:00:00+09:00 a\n2024-01-14T00:00:00+09:00 b\n", clock=False),
    dict(name="-lines with a file's time", args=["-iso", "-lines", "-file:stamped.log"],
         stdin=b"a\n", stdout=b"2023-01-02T03:04:05+00:00 a\n", clock=False, in_folder=True,
         files={"stamped.log": b"x"}, mtimes={"stamped.log": 1672628645 * 10**9}),
    dict(name="-lines: the computed moments' messages first",
         args=["-lines", "-tz:Nowhere", "-shift:1m", "-x", AT], stdin=b"a\n",
         stdout=b"Unknown time zone Nowhere\r\nInvalid shift 1m\r\nUnknown option -x\r\n"
                + stamped(b"a\n"), clock=False),
    # messages come first
    lines("messages before the lines", ["-x", "-lang:xx", "-lines"], b"a\n",
          b"Unknown language xx\r\nUnknown option -x\r\n" + stamped(b"a\n")),
    dict(name="messages without input", args=["-x", "-lines"], stdout=b"Unknown option -x\r\n",
         clock=False),
    lines("the usage text before the lines", ["-help", "-lines"], b"a\n", USAGE + stamped(b"a\n")),
    lines("-l replaces -lines: one stamp, the input is not read", ["-lines", "-l"], b"a\n",
          b"Unknown option -l\r\n" + STAMP),
    dict(name="a read error ends the run after what it has", args=["-x", "-lines"],
         stdin_folder=True, stdout=b"Unknown option -x\r\n", clock=False,
         posix_only="a folder as standard input"),
    dict(name="the reader gone before the start", args=["-lines", AT], stdin=MANY,
         reader_gone=True, clock=False),

    # -elapsed: and -delta:
    dict(name="-elapsed: and -delta: of a single stamp count from the start",
         args=ALONE + ["-elapsed:%d:%02d:%02d", "-delta:|%d:%02d"], stdout=b"0:00:00|0:00",
         clock=False),
    dict(name="-elapsed and -delta without colon are unknown",
         args=ALONE + ["-elapsed", "-delta"],
         stdout=b"Unknown option -elapsed\r\nUnknown option -delta\r\n", clock=False),
    dict(name="-elapsed: and -delta: of the lines of one read",
         args=ALONE + ["-elapsed:%2:d", "-elapsed:%6:lld.%5:06d/", "-delta:%5:d", "-lines"],
         stdin=b"a\nb\nc\n", check=check_one_read, clock=False),  # the later -elapsed: counts
    dict(name="-delta: after a pause is at least the pause",
         args=ALONE + ["-delta:%6:lld.%4:03d", "-lines", AT], dialog=after_a_pause,
         check=check_pause, clock=False),

    # through pipes: output waits for nothing but the input
    dict(name="a slow producer's first line comes before its second is written",
         args=["-lines", AT], dialog=slow_producer,
         stdout=STAMP + b" first\n" + STAMP + b" second\r\n", clock=False),
    dict(name="a line in progress shows while the producer waits",
         args=["-lines", AT], dialog=partial_line, stdout=STAMP + b" Compiling... done\n",
         clock=False),
    dict(name="the reader going away ends the run with the input open", args=["-lines", AT],
         dialog=reader_goes_away, clock=False),
    dict(name="random bytes in random chunks through a pipe", args=["-lines", AT],
         dialog=random_pipe, stdout=stamped(RANDOM), clock=False),
    dict(name="random bytes with stamps that change come back when the stamps are taken off",
         args=ALONE + ["-elapsed:%d:%02d:%02d.%5:06d|", "-delta:%5:d", "-lines"],
         dialog=random_pipe, check=check_round_trip, clock=False),
    dict(name="a line of 300 MB passes in 32 MB", args=["-lines", AT], dialog=long_line,
         memory_limit=32 * 1024 * 1024, clock=False),
]
